/*
 * Builds the request frames of the program-file channel and decodes its replies, taking positions
 * from the field tables in the header. The builders with a body start from a zero-filled frame,
 * write the eight opening bytes through MakeUploadFrameHeader and then fill fixed-width fields.
 * The readers cut a reply into fixed-size frames and turn their fields into numbers and text. No
 * state is kept between calls. ReadNumber and WriteNumber do not check bounds, so the buffer must
 * already cover the field.
 */
#include "fileupload/file_frames.h"
#include "platform/text/codec.h"
#include <algorithm>

namespace q40::fileupload {

namespace {

constexpr char kListBlank = char(0xFF);

// The text in the system's code page, cut or padded with blanks to `width` bytes.
QByteArray paddedText(const QString& text, int width)
{
    // The width counts bytes after conversion, not characters. The cut also keeps the padding
    // count below from going negative.
    QByteArray bytes = codec::toAnsi(text).left(width);
    return bytes + QByteArray(width - bytes.size(), ' ');
}

void put(QByteArray& frame, Field field, const QByteArray& bytes)
{
    // Cut and then padded with NUL to exactly the field's width, so the replacement has the same
    // length and the later fields do not move.
    frame.replace(field.offset, field.width, bytes.left(field.width).leftJustified(field.width, '\0'));
}

// Header bytes with leading and trailing blanks removed (NUL and every other byte kept).
QByteArray trimmedBlanks(QByteArray bytes)
{
    while (!bytes.isEmpty() && bytes.front() == ' ')
        bytes.remove(0, 1);
    while (!bytes.isEmpty() && bytes.back() == ' ')
        bytes.chop(1);
    return bytes;
}

} // namespace

quint32 ReadNumber(const QByteArray& bytes, Field field)
{
    quint32 value = 0;
    // The first byte ends up highest: 00 00 04 00 reads as 1024. Four bytes are the most that fit
    // the result.
    for (int i = 0; i < field.width; ++i)
        value = (value << 8) | quint8(bytes.at(field.offset + i));
    return value;
}

void WriteNumber(QByteArray& bytes, Field field, quint32 value)
{
    // Filled from the last byte backwards; bits beyond the width are dropped, so 0x0102 in a
    // one-byte field leaves 02.
    for (int i = field.width - 1; i >= 0; --i) {
        bytes[field.offset + i] = char(value & 0xFF);
        value >>= 8;
    }
}

QString ReadListText(const QByteArray& bytes, Field field)
{
    QByteArray text = bytes.mid(field.offset, field.width);
    // Done before conversion, since afterwards 0xFF would no longer be a byte to look for and
    // trimmed() would not take it for a blank.
    text.replace(kListBlank, ' ');
    return codec::fromAnsi(text).trimmed();
}

QString ReadHeaderText(const QByteArray& bytes, Field field)
{
    QByteArray text = bytes.mid(field.offset, field.width);
    text.replace('\0', QByteArray());
    return codec::fromAnsi(text);
}

bool IsHeaderText(const QByteArray& bytes, Field field)
{
    for (const char byte : bytes.mid(field.offset, field.width)) {
        // Bytes from 0x80 up fail either way: they are negative where char is signed, and above
        // '~' where it is not.
        if (byte != '\0' && (byte < ' ' || byte > '~'))
            return false;
    }
    return true;
}

QByteArray FileListRequest()
{
    QByteArray frame;
    MakeUploadFrameHeader(frame, kCommandList, 0xFF, 0xFF, 1, kKindRequest);
    return frame;
}

void MakeUploadFrameHeader(QByteArray& frame, std::uint8_t command, std::uint8_t first, std::uint8_t second,
                           quint16 value, std::uint8_t kind)
{
    // The bytes added by resize are not initialised; the seven writes below cover all eight of
    // them. A longer frame keeps its body.
    if (frame.size() < FrameHeader::Size)
        frame.resize(FrameHeader::Size);
    WriteNumber(frame, FrameHeader::Marker, kMarker);
    WriteNumber(frame, FrameHeader::Command, command);
    WriteNumber(frame, FrameHeader::First, first);
    WriteNumber(frame, FrameHeader::Second, second);
    WriteNumber(frame, FrameHeader::Value, value);
    WriteNumber(frame, FrameHeader::Length, 0xFF);
    WriteNumber(frame, FrameHeader::Kind, kind);
}

QByteArray BuildUploadInfo(std::uint8_t target, const QByteArray& header, const QString& name, quint32 length)
{
    // Padding first gives the field cuts below their full width even when the header passed in is
    // short.
    const QByteArray padded = PaddedHeader(header);
    QByteArray frame(UploadInfoFrame::Size, '\0');
    MakeUploadFrameHeader(frame, kCommandUploadInfo, target, 0x02, 0, kKindFileFollows);
    put(frame, UploadInfoFrame::Passed, padded.mid(ProgramHeader::Passed.offset, ProgramHeader::Passed.width));
    put(frame, UploadInfoFrame::Name, paddedText(name.toUpper().trimmed(), UploadInfoFrame::Name.width));
    WriteNumber(frame, UploadInfoFrame::FileLength, length);
    // Moves the text to the left edge of its field: "  1.20" becomes "1.20" followed by six
    // blanks. Both pairs of fields are 10 wide, so the padding count cannot be negative.
    const auto headerText = [&](Field from, Field to) {
        QByteArray text = trimmedBlanks(padded.mid(from.offset, from.width));
        return text + QByteArray(to.width - text.size(), ' ');
    };
    put(frame, UploadInfoFrame::Version, headerText(ProgramHeader::Version, UploadInfoFrame::Version));
    put(frame, UploadInfoFrame::Date, headerText(ProgramHeader::Date, UploadInfoFrame::Date));
    return frame;
}

QByteArray BuildDeleteRequest(std::uint8_t target, const QString& listedName)
{
    QByteArray frame(DeleteFrame::Size, '\0');
    MakeUploadFrameHeader(frame, kCommandDelete, target, 0xFF, 1, kKindRequest);
    put(frame, DeleteFrame::Name, paddedText(listedName.trimmed(), DeleteFrame::Name.width));
    return frame;
}

StorageList ReadStorageList(const QByteArray& reply)
{
    StorageList list;
    // Under 16 bytes the two sizes cannot be read, and the list stays empty with both at zero.
    if (reply.size() < ListFrame::Used.offset + ListFrame::Used.width)
        return list;
    list.total = ReadNumber(reply, ListFrame::Total);
    list.used = ReadNumber(reply, ListFrame::Used);
    QByteArray entryBytes;
    // The division drops a partial frame at the end, so a reply of 16 to 171 bytes gives the sizes
    // but no files.
    const int frames = int(reply.size() / ListFrame::Size);
    for (int f = 0; f < frames; ++f) {
        const int at = f * ListFrame::Size;
        const int dataLength = quint8(reply.at(at + FrameHeader::Length.offset));
        // A frame never holds more entry bytes than it has room for, whatever it announces.
        const int count = std::clamp(dataLength - ListFrame::DataLengthBase, 0, ListFrame::EntryBytesMax);
        // An announced 164 gives 164 - 20 = 144 bytes, four entries of 36; anything up to 20 gives
        // none.
        entryBytes += reply.mid(at + ListFrame::EntriesAt, count);
    }
    // Entries are cut only after all frames are joined, because one may cross a frame boundary. A
    // rest shorter than an entry is dropped: 100 bytes give two entries and leave 28.
    for (int at = 0; at + ListEntry::Size <= entryBytes.size(); at += ListEntry::Size) {
        const QByteArray entry = entryBytes.mid(at, ListEntry::Size);
        list.files.append({ReadListText(entry, ListEntry::Name), ReadNumber(entry, ListEntry::FileSize),
                           ReadListText(entry, ListEntry::Date)});
    }
    return list;
}

QVector<WriteReport> ReadWriteReports(const QByteArray& reply)
{
    QVector<WriteReport> reports;
    for (int at = 0; at + ProgressFrame::Size <= reply.size(); at += ProgressFrame::Size) {
        const QByteArray frame = reply.mid(at, ProgressFrame::Size);
        reports.append({std::uint8_t(ReadNumber(frame, FrameHeader::Kind)), ReadNumber(frame, ProgressFrame::Written)});
    }
    return reports;
}

QVector<int> BlockSizes(qint64 length)
{
    QVector<int> sizes;
    // 2500 bytes give 1024, 1024 and 452; 2048 give two full blocks; zero gives no block.
    for (qint64 left = length; left > 0; left -= kBlockBytes)
        sizes.append(int(std::min<qint64>(left, kBlockBytes)));
    return sizes;
}

qint64 ProgressMaximum(qint64 length)
{
    // 2500 and 2048 bytes both give 3, and an empty file gives 1, so the maximum is not zero.
    return length / kBlockBytes + 1;
}

QByteArray PaddedHeader(const QByteArray& fileStart)
{
    QByteArray header = fileStart.left(ProgramHeader::Size);
    return header + QByteArray(ProgramHeader::Size - header.size(), '\0');
}

} // namespace q40::fileupload
