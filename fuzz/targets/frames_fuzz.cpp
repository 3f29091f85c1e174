// The receiver of the main link: any bytes from the peer, cut into reads anywhere, while an item
// is awaited.
#include "fuzz_targets.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "core/link_request.h"
#include "link/awaited_answer.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "link/link_state.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace q40::fuzz {

namespace {

// The working copy the received items are stored into; made again when a run closed it.
void ensureWorkingCopy()
{
    if (gDbConfig)
        return;
    const QString path = QDir(ScratchFolder()).filePath(QStringLiteral("frames_work.mdb"));
    QFile::remove(path);
    QFile::copy(paths::templateDbPath(), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    gDbConfig = db::Database::open(path);
}

void resetReceiver()
{
    gReceiving = false;
    gRecvBuffer.clear();
    link::Socket().takeData();
    link::DisableReplyTimer();
    gCurrentItemId = link::NoItemId;
}

QByteArray frame(int item, int sub, int sequence, int kind, const QByteArray& payload)
{
    QByteArray f(link::kFrameSize, '\0');
    link::MakeFrameHeader(f, item, std::uint8_t(sub), link::OpRequest, sequence, std::uint8_t(payload.size()),
                          std::uint8_t(kind));
    f.replace(link::kHeaderSize, payload.size(), payload);
    return f;
}

} // namespace

// Input: the awaited item id, the transfer mode (low bit: a download), the count n of read
// sizes (at most 7), n read sizes (0 reads 80 bytes), then the bytes the peer sends.
int FuzzFrames(const std::uint8_t* data, std::size_t size)
{
    InitOnce();
    if (size < 3)
        return 0;
    ensureWorkingCopy();
    resetReceiver();
    Answers().clear();
    gOnLine = false;
    gTransferMode = (data[1] & 1) ? 2 : 0;
    gCurrentItemId = data[0];
    const link::AwaitScope awaiting(link::AnswerKind::ItemReply, gCurrentItemId);
    // The request the reply is for, as a wait would hold it.
    LinkRequest request;
    const AwaitedRequest awaited(request);
    const std::size_t cuts = data[2] % 8;
    if (size < 3 + cuts)
        return 0;
    std::vector<int> sizes;
    for (std::size_t i = 0; i < cuts; ++i)
        sizes.push_back(data[3 + i] == 0 ? link::kFrameSize : data[3 + i]);
    if (sizes.empty())
        sizes.push_back(int(size));
    const QByteArray stream(reinterpret_cast<const char*>(data + 3 + cuts), qsizetype(size - 3 - cuts));
    qsizetype offset = 0;
    for (std::size_t i = 0; offset < stream.size(); ++i) {
        const qsizetype length = std::min<qsizetype>(sizes[i % sizes.size()], stream.size() - offset);
        link::Socket().received(stream.mid(offset, length));
        offset += length;
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    resetReceiver();
    gTransferMode = 0;
    return 0;
}

void WriteFrameSeeds(const QString& folder)
{
    // Item 5 (station names, 14-byte records): six names in two frames, read in one piece and
    // cut at 37 bytes; a refusal; the identity record on item 254.
    QByteArray names;
    for (int i = 0; i < 6; ++i)
        names += QByteArray(1, '\0') + char(i + 1) + QByteArray("ST").append(QByteArray::number(i)).leftJustified(12, ' ');
    const QByteArray reply = frame(5, 255, 1, link::FrameKindMore, names.left(72)) + frame(5, 255, 2, link::FrameKindLast, names.mid(72));
    WriteSeed(folder, QStringLiteral("names_whole"), QByteArray("\x05\x00\x00", 3) + reply);
    WriteSeed(folder, QStringLiteral("names_cut"), QByteArray("\x05\x01\x01\x25", 4) + reply);
    WriteSeed(folder, QStringLiteral("refused"),
              QByteArray("\x05\x00\x00", 3) + frame(5, 255, 1, link::FrameKindError, QByteArray()));
    const QByteArray identity("\x80\x04\x0b\x01"
                              "1234"
                              "\x00\x04\x0b\x01\x00\x00",
                              14);
    WriteSeed(folder, QStringLiteral("identity"),
              QByteArray("\xfe\x00\x00", 3) + frame(254, 1, 1, link::FrameKindLast, identity));
}

} // namespace q40::fuzz
