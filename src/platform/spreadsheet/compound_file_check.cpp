#include "platform/spreadsheet/compound_file_check.h"
#include <QFile>
#include <QtEndian>

namespace q40::spreadsheet {

namespace {

constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr qint64 kHeaderSize = 512;
constexpr int kSectorShiftAt = 30;
constexpr int kDirectoryStartAt = 48;
constexpr int kEntrySize = 128;
constexpr int kNameField = 64;   // UTF-16, with its terminating zero
constexpr int kNameLengthAt = 64;

quint16 Word16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Word32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The entry's name up to its terminating zero, as freexl compares it.
QString EntryName(const QByteArray& sector, int entry, int nameLength)
{
    QString name;
    for (int at = entry; at + 1 < entry + nameLength; at += 2) {
        const char16_t unit = Word16(sector, at);
        if (unit == 0)
            break;
        name.append(QChar(unit));
    }
    return name;
}

} // namespace

bool DirectoryNamesFitTheirField(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize || !header.startsWith(QByteArray(kSignature, 8)))
        return true;
    const quint16 shift = Word16(header, kSectorShiftAt);
    if (shift != 9 && shift != 12)
        return true;
    const quint32 sectorSize = 1u << shift;
    // The first directory sector, where freexl reads it: sectors are numbered from the end of
    // the header, and the offset is taken modulo 2^32 as freexl takes it.
    const quint32 offset = (Word32(header, kDirectoryStartAt) + 1u) * sectorSize;
    if (!file.seek(offset))
        return true;
    const QByteArray sector = file.read(sectorSize);
    if (sector.size() < qint64(sectorSize))
        return true;
    // freexl walks the entries of that one sector in order and stops at the workbook stream.
    const int entries = int(sectorSize) / kEntrySize;
    for (int i = 0; i < entries; ++i) {
        const int entry = i * kEntrySize;
        const int nameLength = Word16(sector, entry + kNameLengthAt);
        if (nameLength > kNameField)
            return false;
        const QString name = EntryName(sector, entry, nameLength);
        if (name == QLatin1String("Workbook") || name == QLatin1String("Book"))
            return true;
    }
    return true;
}

} // namespace q40::spreadsheet
