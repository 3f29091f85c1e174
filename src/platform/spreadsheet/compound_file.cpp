#include "platform/spreadsheet/compound_file.h"
#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <unistd.h>
#include <vector>

namespace q40::spreadsheet {

namespace {

constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr qint64 kHeaderSize = 512;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kHeaderDifatEntries = 109;
constexpr int kEntrySize = 128;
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

quint16 word16(const char* at) { return qFromLittleEndian<quint16>(at); }
quint32 word32(const char* at) { return qFromLittleEndian<quint32>(at); }

class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& bytes) : bytes_(bytes) {}

    std::optional<QByteArray> workbookStream()
    {
        if (bytes_.size() < kHeaderSize || !bytes_.startsWith(QByteArray(kSignature, 8)))
            return std::nullopt;
        const char* header = bytes_.constData();
        const quint16 shift = word16(header + kSectorShiftAt);
        if (shift != 9 && shift != 12)
            return std::nullopt;
        sectorSize_ = 1u << shift;
        miniSectorSize_ = 1u << word16(header + kMiniShiftAt);
        if (miniSectorSize_ < 16 || miniSectorSize_ > sectorSize_)
            return std::nullopt;
        sectors_ = quint32((bytes_.size() - qint64(sectorSize_)) / qint64(sectorSize_));
        if (!readFat(header))
            return std::nullopt;
        const std::optional<QByteArray> directory = chain(word32(header + kDirectoryStartAt), std::nullopt);
        if (!directory)
            return std::nullopt;
        const qsizetype entries = directory->size() / kEntrySize;
        if (entries < 1 || quint8(directory->at(kTypeAt)) != kRootEntry)
            return std::nullopt;
        for (qsizetype i = 1; i < entries; ++i) {
            const char* entry = directory->constData() + i * kEntrySize;
            if (quint8(entry[kTypeAt]) != kStreamEntry)
                continue;
            const QString name = entryName(entry);
            if (name != QLatin1String("Workbook") && name != QLatin1String("Book"))
                continue;
            const quint64 size = qFromLittleEndian<quint64>(entry + kSizeAt) & (shift == 9 ? 0xFFFFFFFFu : ~quint64(0));
            if (size > quint64(bytes_.size()))
                return std::nullopt;
            if (size < word32(header + kMiniCutoffAt))
                return miniStream(header, directory->constData(), word32(entry + kStartAt), qsizetype(size));
            return chain(word32(entry + kStartAt), qsizetype(size));
        }
        return std::nullopt;
    }

private:
    static QString entryName(const char* entry)
    {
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

    const char* sector(quint32 number) const
    {
        if (number >= sectors_)
            return nullptr;
        return bytes_.constData() + (qint64(number) + 1) * qint64(sectorSize_);
    }

    // The allocation table, from the sectors the header and the extension chain list.
    bool readFat(const char* header)
    {
        std::vector<quint32> fatSectors;
        for (int i = 0; i < kHeaderDifatEntries; ++i)
            fatSectors.push_back(word32(header + kDifatAt + 4 * i));
        quint32 next = word32(header + kDifatStartAt);
        const quint32 perSector = sectorSize_ / 4;
        for (quint32 seen = 0; next != kEndOfChain && next != kFreeSector; ++seen) {
            const char* difat = sector(next);
            if (!difat || seen > word32(header + kDifatSectorsAt) || seen > sectors_)
                return false;
            for (quint32 i = 0; i + 1 < perSector; ++i)
                fatSectors.push_back(word32(difat + 4 * i));
            next = word32(difat + 4 * (perSector - 1));
        }
        const quint32 count = word32(header + kFatSectorsAt);
        for (quint32 i = 0; i < count && i < fatSectors.size(); ++i) {
            const char* fat = sector(fatSectors[i]);
            if (!fat)
                return false;
            for (quint32 e = 0; e < perSector; ++e)
                fat_.push_back(word32(fat + 4 * e));
        }
        return !fat_.empty();
    }

    // The bytes of a chain of sectors; `size` cuts them to a stream's length. Every sector is
    // visited at most once, so a chain that loops or leaves the file ends the read.
    std::optional<QByteArray> chain(quint32 start, std::optional<qsizetype> size) const
    {
        QByteArray out;
        if (size)
            out.reserve(*size);
        for (quint32 number = start, steps = 0; number != kEndOfChain; ++steps) {
            const char* at = sector(number);
            if (!at || number >= fat_.size() || steps > sectors_)
                return std::nullopt;
            out.append(at, qsizetype(sectorSize_));
            if (size && out.size() >= *size)
                break;
            number = fat_[number];
        }
        if (size) {
            if (out.size() < *size)
                return std::nullopt;
            out.truncate(*size);
        }
        return out;
    }

    // A stream shorter than the cutoff lies in mini sectors of the root's stream.
    std::optional<QByteArray> miniStream(const char* header, const char* root, quint32 start, qsizetype size) const
    {
        const std::optional<QByteArray> miniFatBytes = chain(word32(header + kMiniFatStartAt), std::nullopt);
        const std::optional<QByteArray> container =
            chain(word32(root + kStartAt), qsizetype(qMin<quint64>(qFromLittleEndian<quint64>(root + kSizeAt), quint64(bytes_.size()))));
        if (!miniFatBytes || !container || word32(header + kMiniFatSectorsAt) == 0)
            return std::nullopt;
        const qsizetype miniSectors = container->size() / qsizetype(miniSectorSize_);
        QByteArray out;
        for (quint32 number = start, steps = 0; number != kEndOfChain && out.size() < size; ++steps) {
            if (qsizetype(number) >= miniSectors || qsizetype(number) * 4 + 4 > miniFatBytes->size()
                || qsizetype(steps) > miniSectors)
                return std::nullopt;
            out.append(container->constData() + qsizetype(number) * qsizetype(miniSectorSize_), qsizetype(miniSectorSize_));
            number = word32(miniFatBytes->constData() + qsizetype(number) * 4);
        }
        if (out.size() < size)
            return std::nullopt;
        out.truncate(size);
        return out;
    }

    const QByteArray& bytes_;
    quint32 sectorSize_ = 512;
    quint32 miniSectorSize_ = 64;
    quint32 sectors_ = 0;
    std::vector<quint32> fat_;
};

// The file's bytes as one block, without copying when the system can map the file.
class FileBytes {
public:
    explicit FileBytes(const QString& path) : file_(path)
    {
        if (!file_.open(QIODevice::ReadOnly))
            return;
        if (uchar* mapped = file_.map(0, file_.size()))
            bytes_ = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file_.size());
        else
            bytes_ = file_.readAll();
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QFile file_;
    QByteArray bytes_;
};

void put16(QByteArray& bytes, int at, quint16 value) { qToLittleEndian<quint16>(value, bytes.data() + at); }
void put32(QByteArray& bytes, int at, quint32 value) { qToLittleEndian<quint32>(value, bytes.data() + at); }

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

} // namespace

std::optional<QByteArray> ReadWorkbookStream(const QString& path)
{
    const FileBytes file(path);
    CompoundFile compound(file.bytes());
    return compound.workbookStream();   // copied out of the mapped file, sector by sector
}

bool WriteWorkbookFile(int fd, QByteArrayView head, QByteArrayView tail)
{
    const qsizetype streamSize = head.size() + tail.size();
    constexpr quint32 kSector = 4096;
    constexpr quint32 kPerFatSector = kSector / 4;
    const quint32 dataSectors = quint32((qMax<qsizetype>(streamSize, kSector) + kSector - 1) / kSector);
    // The allocation sectors cover the data, the directory and themselves.
    quint32 fatSectors = 1;
    while (quint64(fatSectors) * kPerFatSector < quint64(dataSectors) + 1 + fatSectors)
        ++fatSectors;
    if (fatSectors > quint32(kHeaderDifatEntries))
        return false;
    const quint32 directorySector = dataSectors;
    const quint32 firstFatSector = dataSectors + 1;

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
    put32(header, kMiniCutoffAt, kSector);
    put32(header, kMiniFatStartAt, kEndOfChain);
    put32(header, kMiniFatSectorsAt, 0);
    put32(header, kDifatStartAt, kEndOfChain);
    put32(header, kDifatSectorsAt, 0);
    for (int i = 0; i < kHeaderDifatEntries; ++i)
        put32(header, kDifatAt + 4 * i, quint32(i) < fatSectors ? firstFatSector + quint32(i) : kFreeSector);

    QByteArray directory(kSector, '\0');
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
    for (int i = 0; i < int(kSector) / kEntrySize; ++i) {
        put32(directory, i * kEntrySize + 68, kNoStream);
        put32(directory, i * kEntrySize + 72, kNoStream);
        put32(directory, i * kEntrySize + 76, kNoStream);
    }
    entry(0, QStringLiteral("Root Entry"), kRootEntry, 1, kEndOfChain, 0);
    entry(1, QStringLiteral("Workbook"), kStreamEntry, kNoStream, 0, quint64(dataSectors) * kSector);

    QByteArray fat(qsizetype(fatSectors) * kSector, '\0');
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
    return writeAll(fd, header.constData(), header.size()) && writeAll(fd, head.data(), head.size())
           && writeAll(fd, tail.data(), tail.size()) && writeAll(fd, padding.constData(), padding.size()) && writeAll(fd, directory.constData(), directory.size())
           && writeAll(fd, fat.constData(), fat.size());
}

} // namespace q40::spreadsheet
