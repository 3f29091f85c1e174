#include "platform/spreadsheet/reader_answer.h"
#include <QtEndian>

namespace q40::spreadsheet {

namespace {

constexpr int kWordBytes = 4;
// A row of 256 cells of the longest text a cell can hold (65,535 characters of 2 bytes) with
// room to spare; a longer frame is damage, not a row.
constexpr quint32 kLongestFrame = 40u << 20;

enum FrameKind : char { kNamesFrame = 1,
                        kRowFrame = 2,
                        kEndFrame = 3,
                        kErrorFrame = 4 };

void appendWord(QByteArray& bytes, quint32 word)
{
    char big[kWordBytes];
    qToBigEndian<quint32>(word, big);
    bytes.append(big, kWordBytes);
}

// A text goes as its UTF-16 code units, so that it arrives as the workbook holds it, a
// surrogate standing alone included (UTF-8 has no form for one).
void appendText(QByteArray& bytes, const QString& text)
{
    appendWord(bytes, quint32(text.size() * 2));
    const qsizetype at = bytes.size();
    bytes.resize(at + text.size() * 2);
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + at);
}

// The frame's length is written over its first word once its content is in.
QByteArray frameOf(FrameKind kind)
{
    QByteArray bytes(kWordBytes, '\0');
    bytes.append(kind);
    return bytes;
}

QByteArray finished(QByteArray frame)
{
    qToBigEndian<quint32>(quint32(frame.size() - kWordBytes), frame.data());
    return frame;
}

QByteArray textsFrame(FrameKind kind, const QStringList& texts)
{
    QByteArray frame = frameOf(kind);
    appendWord(frame, quint32(texts.size()));
    for (const QString& text : texts)
        appendText(frame, text);
    return finished(std::move(frame));
}

[[noreturn]] void damaged()
{
    throw SpreadsheetError(SpreadsheetError::CannotOpen,
                           QStringLiteral("The workbook reader gave an answer that is damaged."));
}

// Reads the content of one frame, every read held to the frame's end.
class FrameContent {
public:
    FrameContent(const char* at, qsizetype size) : at_(at), end_(at + size) {}
    quint32 word()
    {
        if (end_ - at_ < kWordBytes)
            damaged();
        const quint32 word = qFromBigEndian<quint32>(at_);
        at_ += kWordBytes;
        return word;
    }
    QString text()
    {
        const quint32 size = word();
        if (quint64(end_ - at_) < size || size % 2 != 0)
            damaged();
        QString text(qsizetype(size / 2), Qt::Uninitialized);
        qFromLittleEndian<char16_t>(at_, text.size(), text.data());
        at_ += size;
        return text;
    }
    // A count of texts: each takes at least its length word, so a damaged count reserves nothing.
    QStringList texts()
    {
        const quint32 count = word();
        if (count > quint64(end_ - at_) / kWordBytes)
            damaged();
        QStringList texts;
        texts.reserve(count);
        for (quint32 i = 0; i < count; ++i)
            texts.append(text());
        return texts;
    }
    bool atEnd() const { return at_ == end_; }

private:
    const char* at_;
    const char* end_;
};

} // namespace

QByteArray SheetNamesFrame(const QStringList& names) { return textsFrame(kNamesFrame, names); }

QByteArray RowFrame(const QStringList& cells) { return textsFrame(kRowFrame, cells); }

QByteArray EndFrame() { return finished(frameOf(kEndFrame)); }

QByteArray ErrorFrame(const SpreadsheetError& error)
{
    QByteArray frame = frameOf(kErrorFrame);
    appendWord(frame, quint32(qint32(error.number())));
    appendText(frame, QString::fromUtf8(error.what()));
    return finished(std::move(frame));
}

AnswerReader::AnswerReader(const ReaderRequest& request) : request_(request)
{
    if (request_.kind == ReaderRequest::Kind::Range)
        rows_.reserve(size_t(request_.range.rows()));
}

void AnswerReader::append(const QByteArray& bytes)
{
    if (complete_ && !bytes.isEmpty())
        damaged();
    pending_.append(bytes);
    qsizetype at = 0;
    while (pending_.size() - at >= kWordBytes) {
        const quint32 length = qFromBigEndian<quint32>(pending_.constData() + at);
        if (length < 1 || length > kLongestFrame)
            damaged();
        if (pending_.size() - at - kWordBytes < qsizetype(length))
            break;
        takeFrame(pending_.constData() + at + kWordBytes, length);
        at += kWordBytes + length;
    }
    pending_.remove(0, at);
    if (complete_ && !pending_.isEmpty())
        damaged();
}

void AnswerReader::takeFrame(const char* frame, qsizetype size)
{
    if (complete_)
        damaged();
    FrameContent in(frame + 1, size - 1);
    const bool range = request_.kind == ReaderRequest::Kind::Range;
    switch (frame[0]) {
    case kNamesFrame:
        if (range || namesRead_)
            damaged();
        names_ = in.texts();
        namesRead_ = true;
        break;
    case kRowFrame: {
        if (!range || rowsRead() >= request_.range.rows())
            damaged();
        QStringList cells = in.texts();
        if (cells.size() != request_.range.cols())
            damaged();
        rows_.push_back(std::move(cells));
        break;
    }
    case kEndFrame:
        if (range ? rowsRead() != request_.range.rows() : !namesRead_)
            damaged();
        complete_ = true;
        break;
    case kErrorFrame: {
        const int number = int(qint32(in.word()));
        error_.emplace(number, in.text());
        complete_ = true;
        break;
    }
    default:
        damaged();
    }
    if (!in.atEnd())
        damaged();
}

} // namespace q40::spreadsheet
