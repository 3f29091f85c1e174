#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstdint>

// The frames of the program-file channel (port 5003), declared once as field tables, with the
// builders of the requests and the readers of the replies. Every multi-byte number is
// big-endian.
namespace q40::fileupload {

struct Field {
    int offset;
    int width;
};

// The eight bytes that open every frame but the raw file blocks.
namespace FrameHeader {
constexpr int Size = 8;
constexpr Field Marker{0, 1};      // 0xFA
constexpr Field Command{1, 1};
constexpr Field First{2, 1};       // the target, or 0xFF
constexpr Field Second{3, 1};
constexpr Field Value{4, 2};
constexpr Field Length{6, 1};      // 0xFF in requests; data length in list frames
constexpr Field Kind{7, 1};        // the kind of a request; the status of a reply
} // namespace FrameHeader

constexpr std::uint8_t kMarker = 0xFA;
constexpr std::uint8_t kCommandList = 0x12;
constexpr std::uint8_t kCommandUploadInfo = 0x13;
constexpr std::uint8_t kCommandProgress = 0x14;
constexpr std::uint8_t kCommandDelete = 0x15;
constexpr std::uint8_t kKindRequest = 0xEF;    // list and delete requests
constexpr std::uint8_t kKindFileFollows = 0xFF;
constexpr std::uint8_t kStatusLast = 0xEF;     // last list frame; a finished write

namespace UploadInfoFrame {
constexpr int Size = 48;
constexpr Field Passed{8, 2};      // header bytes 64 and 65, unchanged
constexpr Field Name{10, 14};
constexpr Field FileLength{24, 4};
constexpr Field Version{28, 10};
constexpr Field Date{38, 10};
} // namespace UploadInfoFrame

namespace DeleteFrame {
constexpr int Size = 20;
constexpr Field Name{8, 12};
} // namespace DeleteFrame

namespace ListFrame {
constexpr int Size = 172;
constexpr Field Total{8, 4};
constexpr Field Used{12, 4};
constexpr int EntriesAt = 28;
constexpr int EntryBytesMax = 144;
constexpr int DataLengthBase = 20;   // the data length counts 20 bytes before the entries
} // namespace ListFrame

namespace ListEntry {
constexpr int Size = 36;
constexpr Field Name{0, 12};
constexpr Field FileSize{12, 4};
constexpr Field Date{16, 20};
} // namespace ListEntry

namespace ProgressFrame {
constexpr int Size = 12;
constexpr Field Written{8, 4};
} // namespace ProgressFrame

namespace ProgramHeader {
constexpr int Size = 512;
constexpr Field Name{0, 14};
constexpr Field Version{16, 10};
constexpr Field Date{32, 10};
constexpr Field Passed{64, 2};
} // namespace ProgramHeader

// A file is sent in blocks of this size, the last one shorter.
constexpr int kBlockBytes = 1024;
// The sizes of the blocks a file of `length` bytes is sent in.
QVector<int> BlockSizes(qint64 length);
// The progress maximum of a file's transfer: one more than its whole blocks.
qint64 ProgressMaximum(qint64 length);
// Block numbers are counted in 16 bits: no longer file can be sent.
constexpr qint64 kMaxFileBytes = 32766LL * kBlockBytes;
// Replies are indexed in 16 bits: no longer reply is taken.
constexpr int kMaxReplyBytes = 32767;

// ---- numbers and texts in fields
quint32 ReadNumber(const QByteArray& bytes, Field field);
void WriteNumber(QByteArray& bytes, Field field, quint32 value);
// The field's characters, each 0xFF a blank, without leading and trailing blanks.
QString ReadListText(const QByteArray& bytes, Field field);
// The field's characters with NUL bytes left out.
QString ReadHeaderText(const QByteArray& bytes, Field field);
// True when the field holds text as a program file's header does: printable ASCII characters,
// NUL bytes for padding.
bool IsHeaderText(const QByteArray& bytes, Field field);

// ---- requests
QByteArray FileListRequest();
// Writes bytes 0 to 7 of a frame (grown to 8 bytes when shorter).
void MakeUploadFrameHeader(QByteArray& frame, std::uint8_t command, std::uint8_t first, std::uint8_t second,
                           quint16 value, std::uint8_t kind);
// The 48-byte description of a program file: its target, its header, its name (upper case,
// without folder) and its length.
QByteArray BuildUploadInfo(std::uint8_t target, const QByteArray& header, const QString& name, quint32 length);
QByteArray BuildDeleteRequest(std::uint8_t target, const QString& listedName);

// ---- replies
struct ListedFile {
    QString name;
    quint32 size = 0;
    QString date;
};
struct StorageList {
    quint32 total = 0;
    quint32 used = 0;
    QVector<ListedFile> files;
};
// Reads a complete list reply: the sizes of the first frame, then the entries of every frame in
// order (an entry may be split between two frames). A reply shorter than its frames announce is
// read as far as it goes.
StorageList ReadStorageList(const QByteArray& reply);

struct WriteReport {
    std::uint8_t status = 0;   // 0xEF finished; 0 to 8 an error code; others a progress report
    quint32 written = 0;
};
QVector<WriteReport> ReadWriteReports(const QByteArray& reply);

// The first 512 bytes of a program file, padded with zero bytes when it is shorter.
QByteArray PaddedHeader(const QByteArray& fileStart);

} // namespace q40::fileupload
