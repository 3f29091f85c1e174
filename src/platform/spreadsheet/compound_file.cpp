/*
 * Finds the workbook stream inside a compound file, serves its bytes by offset, and writes a new
 * compound file around such a stream. Opening goes in a fixed order: the header gives the sector
 * sizes, these make the allocation table readable, and the table then leads through the directory
 * to the stream's sectors. After that a WorkbookStream needs only its open file and a list of
 * sector offsets, or the bytes themselves when the stream lies in the small-sector area. Writing
 * works out the whole layout first and then sends it to the descriptor front to back, without
 * seeking.
 */
#include "platform/spreadsheet/compound_file.h"
#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <unistd.h>
#include <vector>

namespace q40::spreadsheet {

namespace {

// The array also has a closing zero byte, so its users pass the length 8 themselves.
constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr qint64 kHeaderSize = 512;
// The markers from here to kFatSector stand where a sector number could stand. kNoStream has the
// same value as kFreeSector but belongs to directory links, not to the allocation table.
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kNoStream = 0xFFFFFFFF;
// The list fills the header to its end: 76 + 109 * 4 = 512.
constexpr int kHeaderDifatEntries = 109;
constexpr int kEntrySize = 128;
// The length stored here counts bytes and includes the closing zero unit, so "Workbook" has 18.
constexpr int kNameLengthAt = 64;
constexpr int kNameField = 64;
constexpr int kTypeAt = 66;
constexpr int kStartAt = 116;
constexpr int kSizeAt = 120;
constexpr quint8 kStreamEntry = 2;
constexpr quint8 kRootEntry = 5;

// Header fields.
constexpr int kMajorVersionAt = 26;
constexpr int kSectorShiftAt = 30;
constexpr int kMiniShiftAt = 32;
constexpr int kDirectorySectorsAt = 40;
constexpr int kFatSectorsAt = 44;
constexpr int kDirectoryStartAt = 48;
constexpr int kMiniCutoffAt = 56;
constexpr int kMiniFatStartAt = 60;
constexpr int kMiniFatSectorsAt = 64;
constexpr int kDifatStartAt = 68;
constexpr int kDifatSectorsAt = 72;
constexpr int kDifatAt = 76;

// Reads from any byte address, aligned or not. The caller makes sure the bytes are there.
quint16 word16(const char* at) { return qFromLittleEndian<quint16>(at); }
quint32 word32(const char* at) { return qFromLittleEndian<quint32>(at); }

void put16(QByteArray& bytes, int at, quint16 value) { qToLittleEndian<quint16>(value, bytes.data() + at); }
void put32(QByteArray& bytes, int at, quint32 value) { qToLittleEndian<quint32>(value, bytes.data() + at); }

// One write() may take only part of the data, so the loop goes on from where it stopped, and a
// call interrupted by a signal is tried again. A size of zero succeeds without a write, which
// covers an empty head or no padding.
bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Reads the structures of a compound file (its allocation table, directory and small-stream
// area) from the file, sector by sector.
class CompoundFile {
public:
    // Keeps a reference, so the QFile must outlive this object and be open before readHeader() is
    // called.
    explicit CompoundFile(QFile& file) : file_(file) {}

    bool readHeader()
    {
        header_ = readAt(0, kHeaderSize);
        if (header_.size() < kHeaderSize || !header_.startsWith(QByteArray(kSignature, 8)))
            return false;
        const quint16 shift = word16(header_.constData() + kSectorShiftAt);
        // Only 512-byte (1 << 9) and 4096-byte (1 << 12) sectors are followed.
        if (shift != 9 && shift != 12)
            return false;
        sectorSize_ = 1u << shift;
        miniSectorSize_ = 1u << word16(header_.constData() + kMiniShiftAt);
        if (miniSectorSize_ < 16 || miniSectorSize_ > sectorSize_)
            return false;
        // The header takes the room of one sector and is not numbered. A 2048-byte file with
        // 512-byte sectors has three, numbered 0 to 2. A partial sector at the end is not counted,
        // so a chain that leads there is refused.
        sectors_ = quint32(qMax<qint64>(0, (file_.size() - qint64(sectorSize_)) / qint64(sectorSize_)));
        return readFat();
    }
    const char* header() const { return header_.constData(); }
    quint32 sectorSize() const { return sectorSize_; }
    quint32 miniSectorSize() const { return miniSectorSize_; }
    bool largeSectors() const { return sectorSize_ == 4096; }
    // Sector 0 comes after the header's own sector, hence the + 1. The product is taken in 64
    // bits, as offsets can pass 4 GB.
    qint64 offsetOf(quint32 sector) const { return (qint64(sector) + 1) * qint64(sectorSize_); }

    // The sectors of a chain in order. Every sector is visited at most once, so a chain that loops
    // or leaves the file ends the read; `count` stops it after so many sectors.
    std::optional<std::vector<quint32>> chain(quint32 start, std::optional<quint64> count) const
    {
        std::vector<quint32> sectors;
        for (quint32 number = start; number != kEndOfChain;) {
            // Without a loop a chain cannot be longer than the number of sectors in the file, so a
            // longer list means that it repeats. The free and table markers are refused here too,
            // being larger than the sector numbers in use.
            if (number >= sectors_ || number >= fat_.size() || sectors.size() > sectors_)
                return std::nullopt;
            sectors.push_back(number);
            // Stops before following the next link, so a chain with more sectors than the stream
            // needs is accepted; one that ends too early fails below.
            if (count && sectors.size() >= *count)
                break;
            number = fat_[number];
        }
        if (count && sectors.size() < *count)
            return std::nullopt;
        return sectors;
    }
    // The bytes of a whole chain (the directory, the small-stream area and its table).
    std::optional<QByteArray> chainBytes(quint32 start, std::optional<qint64> size) const
    {
        // Rounds up to whole sectors: 513 bytes in 512-byte sectors need two. Without a size the
        // chain is followed to its end marker.
        const std::optional<quint64> count =
            size ? std::optional<quint64>((quint64(*size) + sectorSize_ - 1) / sectorSize_) : std::nullopt;
        const auto sectors = chain(start, count);
        if (!sectors)
            return std::nullopt;
        QByteArray out;
        for (const quint32 sector : *sectors) {
            const QByteArray bytes = readAt(offsetOf(sector), sectorSize_);
            if (bytes.size() < qsizetype(sectorSize_))
                return std::nullopt;
            out += bytes;
        }
        if (size)
            out.truncate(*size);
        return out;
    }
    QByteArray readAt(qint64 offset, qint64 length) const
    {
        // Each read sets the position itself, because the file is shared and its position is left
        // wherever the last read ended. A failure gives fewer bytes than asked for, which callers
        // detect by the length.
        if (!file_.seek(offset))
            return {};
        return file_.read(length);
    }

private:
    // The allocation table, from the sectors the header and the extension chain list.
    bool readFat()
    {
        std::vector<quint32> fatSectors;
        // All 109 slots are taken, unused ones included; the sector count from the header later
        // decides how many are looked at.
        for (int i = 0; i < kHeaderDifatEntries; ++i)
            fatSectors.push_back(word32(header() + kDifatAt + 4 * i));
        quint32 next = word32(header() + kDifatStartAt);
        const quint32 perSector = sectorSize_ / 4;
        for (quint32 seen = 0; next != kEndOfChain && next != kFreeSector; ++seen) {
            // Both limits on `seen` end a list that links back to itself.
            if (next >= sectors_ || seen > word32(header() + kDifatSectorsAt) || seen > sectors_)
                return false;
            const QByteArray difat = readAt(offsetOf(next), sectorSize_);
            if (difat.size() < qsizetype(sectorSize_))
                return false;
            // The last word of an extension sector is the number of the next one, not an entry: a
            // 512-byte sector has 128 words and so lists 127 table sectors.
            for (quint32 i = 0; i + 1 < perSector; ++i)
                fatSectors.push_back(word32(difat.constData() + 4 * i));
            next = word32(difat.constData() + 4 * (perSector - 1));
        }
        const quint32 count = word32(header() + kFatSectorsAt);
        for (quint32 i = 0; i < count && i < fatSectors.size(); ++i) {
            if (fatSectors[i] >= sectors_)
                return false;
            const QByteArray fat = readAt(offsetOf(fatSectors[i]), sectorSize_);
            if (fat.size() < qsizetype(sectorSize_))
                return false;
            // Position in fat_ is the sector number, so the table sectors must be appended in
            // listed order. With 512-byte sectors, the second one describes sectors 128 to 255.
            for (quint32 e = 0; e < perSector; ++e)
                fat_.push_back(word32(fat.constData() + 4 * e));
        }
        return !fat_.empty();
    }

    QFile& file_;
    QByteArray header_;
    quint32 sectorSize_ = 512;
    quint32 miniSectorSize_ = 64;
    quint32 sectors_ = 0;
    // fat_[n] is the number of the sector that follows sector n in its chain, or a marker.
    std::vector<quint32> fat_;
};

QString entryName(const char* entry)
{
    // The stored length comes from the file, so it is held to the 64-byte field, and the loop
    // takes only whole two-byte units. The closing zero ends the name.
    const int length = qMin<int>(word16(entry + kNameLengthAt), kNameField);
    QString name;
    for (int at = 0; at + 1 < length; at += 2) {
        const char16_t unit = word16(entry + at);
        if (unit == 0)
            break;
        name.append(QChar(unit));
    }
    return name;
}

// A stream shorter than the cutoff lies in small sectors of the root's stream.
std::optional<QByteArray> smallStream(const CompoundFile& file, const char* root, quint32 start, qint64 size)
{
    const char* header = file.header();
    // The small sectors have their own table, with one four-byte link for each, stored in an
    // ordinary chain. `root` is the first directory entry, whose start and size describe the area
    // the small sectors are cut from.
    const std::optional<QByteArray> table = file.chainBytes(word32(header + kMiniFatStartAt), std::nullopt);
    const quint64 areaSize = qFromLittleEndian<quint64>(root + kSizeAt) & 0xFFFFFFFFu;
    const std::optional<QByteArray> area = file.chainBytes(word32(root + kStartAt), qint64(areaSize));
    if (!table || !area || word32(header + kMiniFatSectorsAt) == 0)
        return std::nullopt;
    const qsizetype sector = qsizetype(file.miniSectorSize());
    const qsizetype sectors = area->size() / sector;
    QByteArray out;
    for (quint32 number = start, steps = 0; number != kEndOfChain && out.size() < size; ++steps) {
        // A number must have both its bytes in the area and its link in the table. The step limit
        // ends a chain that loops.
        if (qsizetype(number) >= sectors || qsizetype(number) * 4 + 4 > table->size() || qsizetype(steps) > sectors)
            return std::nullopt;
        // Small sectors are counted from the start of the area with no header before them: number
        // 3 of 64 bytes begins at byte 192.
        out.append(area->constData() + qsizetype(number) * sector, sector);
        number = word32(table->constData() + qsizetype(number) * 4);
    }
    // The chain ended before it delivered the size in the directory entry.
    if (out.size() < size)
        return std::nullopt;
    out.truncate(size);
    return out;
}

} // namespace

std::unique_ptr<WorkbookStream> WorkbookStream::Open(const QString& path)
{
    std::unique_ptr<WorkbookStream> stream(new WorkbookStream);
    stream->file_.setFileName(path);
    if (!stream->file_.open(QIODevice::ReadOnly))
        return nullptr;
    CompoundFile compound(stream->file_);
    if (!compound.readHeader())
        return nullptr;
    // No size is passed for the directory, so its chain is read to the end marker.
    const std::optional<QByteArray> directory = compound.chainBytes(word32(compound.header() + kDirectoryStartAt), std::nullopt);
    // The length is checked before at() reads the type. The first entry must be the root, since
    // smallStream() takes the area's place from it.
    if (!directory || directory->size() < kEntrySize || quint8(directory->at(kTypeAt)) != kRootEntry)
        return nullptr;
    // Goes through the entries in stored order and does not follow the directory's tree links. The
    // first stream with either name is used, and names must match in case.
    for (qsizetype i = 1; i < directory->size() / kEntrySize; ++i) {
        const char* entry = directory->constData() + i * kEntrySize;
        const QString name = entryName(entry);
        if (quint8(entry[kTypeAt]) != kStreamEntry || (name != QLatin1String("Workbook") && name != QLatin1String("Book")))
            continue;
        // Files of 512-byte sectors keep only the low half of a stream's size.
        const quint64 size = qFromLittleEndian<quint64>(entry + kSizeAt) & (compound.largeSectors() ? ~quint64(0) : 0xFFFFFFFFu);
        // A stream cannot be larger than its file. Checking here also keeps the conversion to a
        // signed size and the rounding up below in range.
        if (size > quint64(stream->file_.size()))
            return nullptr;
        stream->size_ = qint64(size);
        stream->sectorSize_ = compound.sectorSize();
        if (size < word32(compound.header() + kMiniCutoffAt)) {
            std::optional<QByteArray> small = smallStream(compound, directory->constData(), word32(entry + kStartAt), qint64(size));
            if (!small)
                return nullptr;
            stream->small_ = std::move(*small);
            stream->inSmall_ = true;
            return stream;
        }
        // Only the sector positions are gathered here; the contents stay on disk until read() asks
        // for them.
        const auto sectors = compound.chain(word32(entry + kStartAt), (size + compound.sectorSize() - 1) / compound.sectorSize());
        if (!sectors)
            return nullptr;
        for (const quint32 sector : *sectors)
            stream->sectorAt_.push_back(compound.offsetOf(sector));
        return stream;
    }
    return nullptr;
}

QByteArray WorkbookStream::read(qint64 offset, qint64 length) const
{
    // Cuts the length at the stream's end, so the zero filling or leftover bytes in the last
    // sector are not returned.
    length = qBound<qint64>(0, length, size_ - offset);
    if (offset < 0 || length <= 0)
        return {};
    if (inSmall_)
        return small_.mid(offset, length);
    QByteArray out;
    out.reserve(length);
    while (length > 0) {
        const qint64 sector = offset / sectorSize_;
        const qint64 within = offset % sectorSize_;
        // A piece ends at its sector's edge, because the next sector may lie anywhere in the file.
        // At offset 1000 with 512-byte sectors, that is sector 1, byte 488, and at most 24 bytes.
        const qint64 take = qMin(length, sectorSize_ - within);
        if (sector >= qint64(sectorAt_.size()) || !file_.seek(sectorAt_[size_t(sector)] + within))
            break;
        const QByteArray piece = file_.read(take);
        out += piece;
        // A short read ends the loop, as going on would join bytes that are not neighbours in the
        // stream.
        if (piece.size() < take)
            break;
        offset += take;
        length -= take;
    }
    return out;
}

bool WorkbookStream::copyTo(int fd, qint64 offset) const
{
    // A megabyte at a time: the stream is never held whole.
    constexpr qint64 kBlock = 1 << 20;
    for (qint64 at = offset; at < size_; at += kBlock) {
        const QByteArray block = read(at, kBlock);
        // read() reports failure only by returning less, so the block is compared with what should
        // be left; the last one may be shorter than a megabyte.
        if (block.size() < qMin(kBlock, size_ - at) || !writeAll(fd, block.constData(), block.size()))
            return false;
    }
    return true;
}

bool WriteWorkbookFile(int fd, QByteArrayView head, const WorkbookStream& rest, qint64 restAt)
{
    const qint64 streamSize = head.size() + qMax<qint64>(0, rest.size() - restAt);
    constexpr quint32 kSector = 4096;
    constexpr quint32 kPerFatSector = kSector / 4;
    // Rounds up, with at least one sector: 5000 bytes take two, and an empty stream still takes
    // one.
    const quint32 dataSectors = quint32((qMax<qint64>(streamSize, kSector) + kSector - 1) / kSector);
    // The allocation sectors cover the data, the directory and themselves.
    quint32 fatSectors = 1;
    // Each added table sector needs an entry of its own, so the count is raised until it fits.
    // With 1022 data sectors one table sector is exactly full (1022 + 1 + 1 = 1024); with 1023 two
    // are needed.
    while (quint64(fatSectors) * kPerFatSector < quint64(dataSectors) + 1 + fatSectors)
        ++fatSectors;
    // No extension list is written, so the table sectors must fit in the header's 109 slots.
    if (fatSectors > quint32(kHeaderDifatEntries))
        return false;
    // Data sectors are numbered from 0, so the directory's number equals their count, and the
    // table follows directly. The write order at the end must match these numbers.
    const quint32 directorySector = dataSectors;
    const quint32 firstFatSector = dataSectors + 1;

    // A whole 4096-byte sector, although the fields end at byte 512, so that sector 0 starts where
    // offsetOf() looks for it.
    QByteArray header(kSector, '\0');
    header.replace(0, 8, QByteArray(kSignature, 8));
    put16(header, 24, 0x003E);              // minor version
    put16(header, kMajorVersionAt, 4);      // 4096-byte sectors
    put16(header, 28, 0xFFFE);              // little-endian
    put16(header, kSectorShiftAt, 12);
    put16(header, kMiniShiftAt, 6);
    put32(header, kDirectorySectorsAt, 1);
    put32(header, kFatSectorsAt, fatSectors);
    put32(header, kDirectoryStartAt, directorySector);
    // The stream's recorded size is at least 4096 and so never below this cutoff, which lets the
    // file do without small sectors and their table.
    put32(header, kMiniCutoffAt, kSector);
    put32(header, kMiniFatStartAt, kEndOfChain);
    put32(header, kMiniFatSectorsAt, 0);
    put32(header, kDifatStartAt, kEndOfChain);
    put32(header, kDifatSectorsAt, 0);
    for (int i = 0; i < kHeaderDifatEntries; ++i)
        put32(header, kDifatAt + 4 * i, quint32(i) < fatSectors ? firstFatSector + quint32(i) : kFreeSector);

    QByteArray directory(kSector, '\0');
    // Fills one 128-byte entry. The name's closing zero comes from the zero-filled array and is
    // counted in the length. Both sibling links are empty, as the root has a single child.
    const auto entry = [&directory](int index, const QString& name, quint8 type, quint32 child, quint32 start, quint64 size) {
        const int at = index * kEntrySize;
        for (int i = 0; i < name.size(); ++i)
            put16(directory, at + 2 * i, name.at(i).unicode());
        put16(directory, at + kNameLengthAt, quint16((name.size() + 1) * 2));
        directory[at + kTypeAt] = char(type);
        directory[at + 67] = 1;   // black
        put32(directory, at + 68, kNoStream);
        put32(directory, at + 72, kNoStream);
        put32(directory, at + 76, child);
        put32(directory, at + kStartAt, start);
        qToLittleEndian<quint64>(size, directory.data() + at + kSizeAt);
    };
    // Unused entries need the marker too: a link left at zero would point to entry 0, the root.
    for (int i = 0; i < int(kSector) / kEntrySize; ++i) {
        put32(directory, i * kEntrySize + 68, kNoStream);
        put32(directory, i * kEntrySize + 72, kNoStream);
        put32(directory, i * kEntrySize + 76, kNoStream);
    }
    entry(0, QStringLiteral("Root Entry"), kRootEntry, 1, kEndOfChain, 0);
    // The recorded size includes the padding, so a reader sees zero bytes after the last record.
    entry(1, QStringLiteral("Workbook"), kStreamEntry, kNoStream, 0, quint64(dataSectors) * kSector);

    QByteArray fat(qsizetype(fatSectors) * kSector, '\0');
    // The data sectors lie in a row, so each links to the next. With three data sectors and one
    // table sector, the entries are 1, 2, end, end for the directory, the table marker, and then
    // free.
    for (quint32 i = 0; i < fatSectors * kPerFatSector; ++i) {
        quint32 value = kFreeSector;
        if (i < dataSectors)
            value = i + 1 < dataSectors ? i + 1 : kEndOfChain;
        else if (i == directorySector)
            value = kEndOfChain;
        else if (i >= firstFatSector && i < firstFatSector + fatSectors)
            value = kFatSector;
        put32(fat, int(i * 4), value);
    }

    const QByteArray padding(qsizetype(dataSectors) * kSector - streamSize, '\0');
    // The parts go out in the order of their sector numbers, with the padding filling up the last
    // data sector. The first failure stops the rest, and what was already written stays in the
    // file.
    return writeAll(fd, header.constData(), header.size()) && writeAll(fd, head.data(), head.size())
           && rest.copyTo(fd, restAt) && writeAll(fd, padding.constData(), padding.size()) && writeAll(fd, directory.constData(), directory.size())
           && writeAll(fd, fat.constData(), fat.size());
}

} // namespace q40::spreadsheet
