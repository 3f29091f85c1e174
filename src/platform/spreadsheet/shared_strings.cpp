#include "platform/spreadsheet/shared_strings.h"
#include "platform/spreadsheet/compound_file.h"
#include <QtEndian>
#include <vector>

namespace q40::spreadsheet {

namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kExtSst = 0x00FF;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kBiff8 = 0x0600;
constexpr int kRecordHeader = 4;
constexpr int kLongestRecord = 8224;   // the data of one record, as BIFF8 allows it
constexpr int kSstHeader = 8;          // references in all, then the count of texts

struct Record {
    quint16 type;
    QByteArray data;
};

// The records of the globals, from the first up to and with its end record. Nothing when the
// stream ends before it.
std::optional<std::vector<Record>> globalsOf(const WorkbookStream& stream)
{
    std::vector<Record> records;
    for (qint64 at = 0; at + kRecordHeader <= stream.size();) {
        const QByteArray head = stream.read(at, kRecordHeader);
        if (head.size() < kRecordHeader)
            return std::nullopt;
        const quint16 type = qFromLittleEndian<quint16>(head.constData());
        const quint16 size = qFromLittleEndian<quint16>(head.constData() + 2);
        QByteArray data = stream.read(at + kRecordHeader, size);
        if (data.size() < size)
            return std::nullopt;
        records.push_back({type, std::move(data)});
        at += kRecordHeader + size;
        if (type == kEof)
            return records;
    }
    return std::nullopt;
}

qsizetype sizeOf(const std::vector<Record>& records)
{
    qsizetype size = 0;
    for (const Record& record : records)
        size += kRecordHeader + record.data.size();
    return size;
}

// Reads the table's bytes across its records as one run, but for the characters of a text: where
// they go on in the next record, that record begins with a byte saying whether they are stored
// one or two bytes each.
class TableReader {
public:
    explicit TableReader(std::vector<QByteArray> pieces) : pieces_(std::move(pieces)) {}

    bool bytes(qsizetype count, QByteArray* out = nullptr)
    {
        while (count > 0) {
            if (!nextPieceIfAtEnd())
                return false;
            const qsizetype take = qMin(count, left());
            if (out)
                out->append(pieces_[piece_].constData() + at_, take);
            at_ += take;
            count -= take;
        }
        return true;
    }
    std::optional<quint32> number(int width)
    {
        QByteArray raw;
        if (!bytes(width, &raw))
            return std::nullopt;
        return width == 2 ? quint32(qFromLittleEndian<quint16>(raw.constData())) : qFromLittleEndian<quint32>(raw.constData());
    }
    // `switches`: how many times the characters went on in a next record.
    bool characters(quint32 count, bool wide, QString& out, int& switches)
    {
        switches = 0;
        while (count > 0) {
            if (left() == 0) {
                // The characters go on in the next record: its first byte says how they are stored.
                QByteArray flags;
                if (!nextPiece() || !bytes(1, &flags))
                    return false;
                wide = flags.at(0) & 0x01;
                ++switches;
            }
            const qsizetype fits = wide ? left() / 2 : left();
            if (fits == 0)
                return false;   // half a character at a record's end
            const quint32 take = quint32(qMin<qsizetype>(count, fits));
            const char* at = pieces_[piece_].constData() + at_;
            for (quint32 i = 0; i < take; ++i)
                out.append(wide ? QChar(qFromLittleEndian<quint16>(at + 2 * i)) : QChar(uchar(at[i])));
            at_ += wide ? 2 * qsizetype(take) : qsizetype(take);
            count -= take;
        }
        return true;
    }

    // The record the next byte lies in.
    size_t nextPieceAt() const
    {
        size_t piece = piece_;
        while (piece < pieces_.size() && pieces_[piece].size() - (piece == piece_ ? at_ : 0) == 0)
            ++piece;
        return piece;
    }
    size_t piece() const { return piece_; }

private:
    qsizetype left() const { return piece_ < pieces_.size() ? pieces_[piece_].size() - at_ : 0; }
    bool nextPiece()
    {
        if (piece_ + 1 >= pieces_.size())
            return false;
        ++piece_;
        at_ = 0;
        return true;
    }
    bool nextPieceIfAtEnd()
    {
        while (left() == 0) {
            if (!nextPiece())
                return false;
        }
        return true;
    }

    std::vector<QByteArray> pieces_;
    size_t piece_ = 0;
    qsizetype at_ = 0;
};

// Whether freexl reads a text of the table whole: it holds no NUL (freexl ends the text there)
// and no half of a surrogate pair (freexl refuses the workbook), and its characters go on into a
// next record at most once, with nothing else of it crossing into another record (freexl follows
// no more, and loses its place in the table).
bool freexlReadsWhole(const QString& text, int switches, size_t firstPiece, size_t lastPiece)
{
    if (switches > 1 || lastPiece != firstPiece + size_t(switches))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() == 0)
            return false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

// One text of the table: its length, its option byte, then the counts of what follows the
// characters (formatting runs, phonetic data), the characters, and that data. `whole`: whether
// freexl reads it whole.
bool readText(TableReader& table, QString& text, bool& whole)
{
    const size_t firstPiece = table.nextPieceAt();
    const std::optional<quint32> length = table.number(2);
    QByteArray options;
    if (!length || !table.bytes(1, &options))
        return false;
    const bool wide = options.at(0) & 0x01;
    quint32 runs = 0;
    quint32 phonetic = 0;
    if (options.at(0) & 0x08) {
        const auto count = table.number(2);
        if (!count)
            return false;
        runs = *count;
    }
    if (options.at(0) & 0x04) {
        const auto size = table.number(4);
        if (!size)
            return false;
        phonetic = *size;
    }
    int switches = 0;
    if (!table.characters(*length, wide, text, switches) || !table.bytes(qsizetype(runs) * 4)
        || !table.bytes(qsizetype(phonetic)))
        return false;
    whole = freexlReadsWhole(text, switches, firstPiece, table.piece());
    return true;
}

// The table again, each text now its number, in records no longer than BIFF8 allows: a number
// never runs from one record into the next.
std::vector<Record> numberedTable(const QByteArray& header, qsizetype count)
{
    std::vector<Record> records{{kSst, header}};
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray digits = QByteArray::number(i);
        QByteArray text(3, '\0');
        qToLittleEndian<quint16>(quint16(digits.size()), text.data());
        text += digits;   // one byte a character
        if (records.back().data.size() + text.size() > kLongestRecord)
            records.push_back({kContinue, {}});
        records.back().data += text;
    }
    return records;
}

QByteArray serialised(const std::vector<Record>& records)
{
    QByteArray out;
    out.reserve(sizeOf(records));
    for (const Record& record : records) {
        char head[kRecordHeader];
        qToLittleEndian<quint16>(record.type, head);
        qToLittleEndian<quint16>(quint16(record.data.size()), head + 2);
        out.append(head, kRecordHeader);
        out.append(record.data);
    }
    return out;
}

} // namespace

std::optional<NumberedStrings> NumberSharedStrings(const WorkbookStream& stream)
{
    const std::optional<std::vector<Record>> globals = globalsOf(stream);
    if (!globals || globals->front().type != kBof || globals->front().data.size() < 2
        || qFromLittleEndian<quint16>(globals->front().data.constData()) != kBiff8)
        return std::nullopt;
    size_t sst = 0;
    while (sst < globals->size() && (*globals)[sst].type != kSst)
        ++sst;
    if (sst == globals->size() || (*globals)[sst].data.size() < kSstHeader)
        return std::nullopt;

    std::vector<QByteArray> pieces{(*globals)[sst].data.mid(kSstHeader)};
    size_t after = sst + 1;
    for (; after < globals->size() && (*globals)[after].type == kContinue; ++after)
        pieces.push_back((*globals)[after].data);
    const QByteArray header = (*globals)[sst].data.left(kSstHeader);
    const quint32 count = qFromLittleEndian<quint32>(header.constData() + 4);
    // Each text takes three bytes at least: a count beyond that is damage.
    qsizetype tableBytes = 0;
    for (const QByteArray& piece : pieces)
        tableBytes += piece.size();
    if (qsizetype(count) > tableBytes / 3 + 1)
        return std::nullopt;

    NumberedStrings numbered;
    numbered.strings.reserve(count);
    TableReader table(std::move(pieces));
    bool whole = true;
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        bool thisWhole = true;
        if (!readText(table, text, thisWhole))
            return std::nullopt;
        whole = whole && thisWhole;
        numbered.strings << text;
    }
    numbered.freexlReadsWhole = whole;

    std::vector<Record> rewritten(globals->begin(), globals->begin() + qsizetype(sst));
    for (Record& record : numberedTable(header, count))
        rewritten.push_back(std::move(record));
    for (size_t i = after; i < globals->size(); ++i) {
        if ((*globals)[i].type != kExtSst)   // its offsets were those of the old table
            rewritten.push_back((*globals)[i]);
    }
    // Every worksheet begins after the globals, which are now longer or shorter by this much.
    const qsizetype oldSize = sizeOf(*globals);
    const qint64 shift = qint64(sizeOf(rewritten)) - qint64(oldSize);
    for (Record& record : rewritten) {
        if (record.type != kBoundSheet || record.data.size() < 4)
            continue;
        const quint32 offset = qFromLittleEndian<quint32>(record.data.constData());
        if (qint64(offset) >= qint64(oldSize))
            qToLittleEndian<quint32>(quint32(qint64(offset) + shift), record.data.data());
    }
    numbered.globals = serialised(rewritten);
    numbered.restAt = oldSize;
    return numbered;
}

std::optional<int> SharedStringNumber(const char* cellText)
{
    if (!cellText || !*cellText)
        return std::nullopt;
    qint64 number = 0;
    for (const char* c = cellText; *c; ++c) {
        if (*c < '0' || *c > '9' || number > (qint64(1) << 32))
            return std::nullopt;
        number = number * 10 + (*c - '0');
    }
    return int(number);
}

} // namespace q40::spreadsheet
