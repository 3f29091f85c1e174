#include "fileupload/file_channel.h"
#include "core/lang.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "link/link_socket.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/timing.h"
#include <QCoreApplication>
#include <QFile>
#include <climits>

namespace q40::fileupload {

using dialogs::MsgButtons;
using dialogs::MsgIcon;

namespace {

constexpr int kFilePort = 5003;

constexpr int kTextNoAddress = 2150;
constexpr int kTitleInputError = 2024;
constexpr int kTextUploadFailed = 2155;
constexpr int kTitleUploadFailed = 2156;
constexpr int kTextNoConnection = 2157;
constexpr int kTitleNoConnection = 2158;
constexpr int kTextWriteFinished = 2159;
constexpr int kTitleWrite = 2160;
constexpr int kTextWriting = 9172;
constexpr int kTextWriteError0 = 9174;   // 9174 + status 0..8
constexpr int kTextSending = 9184;
constexpr int kTextPleaseWait = 343;
constexpr int kLastErrorStatus = 8;

QString text(int id)
{
    return LoadTitleString(id);
}

} // namespace

ProgramFileChannel::ProgramFileChannel(QObject* parent) : QObject(parent), socket_(std::make_unique<link::LinkSocket>())
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ProgramFileChannel::onTimeout);
    connect(socket_.get(), &link::LinkSocket::connected, this, [this] { finishWait(true); });
    connect(socket_.get(), &link::LinkSocket::dataArrival, this, &ProgramFileChannel::onArrival);
    // A connection the system closes (or one that cannot be made) ends a wait at once: there is
    // nothing more to wait for.
    connect(socket_.get(), &link::LinkSocket::closed, this, [this] {
        if (waiting_)
            finishWait(false);
    });
    connect(socket_.get(), &link::LinkSocket::errorOccurred, this, [this](int, const QString&) {
        if (waiting_)
            finishWait(false);
    });
}

ProgramFileChannel::~ProgramFileChannel()
{
    // A wait still running ends as failed before the socket goes.
    if (waiting_)
        finishWait(false);
    timer_.stop();
    socket_->close();
}

bool ProgramFileChannel::connected() const
{
    return socket_->canSend();
}

void ProgramFileChannel::close()
{
    socket_->close();
}

void ProgramFileChannel::finishWait(bool ok)
{
    timer_.stop();
    replyOk_ = ok;
    replyReceived_ = true;
}

void ProgramFileChannel::onTimeout()
{
    finishWait(false);
}

void ProgramFileChannel::onArrival()
{
    const QByteArray arrived = socket_->takeData();
    if (arrived.isEmpty())
        return;
    switch (assembler_.add(arrived)) {
    case ReplyAssembler::Outcome::Complete:
        // A reply may be complete before its wait starts (the answer to the last block can
        // come during the pause after it): it is kept for that wait rather than lost.
        if (!waiting_) {
            earlyReplies_.append({assembler_.reply(), assembler_.accepted()});
            break;
        }
        reply_ = assembler_.reply();
        finishWait(assembler_.accepted());
        break;
    case ReplyAssembler::Outcome::TooLong:
        replyTooLong_ = true;
        if (waiting_)
            finishWait(false);
        break;
    case ReplyAssembler::Outcome::Incomplete:
    case ReplyAssembler::Outcome::Ignored:
        // The time-out runs on from the request: bytes that trickle in cannot hold a wait.
        break;
    }
}

bool ProgramFileChannel::wait(int timeoutMs)
{
    if (!earlyReplies_.isEmpty()) {
        const EarlyReply early = earlyReplies_.takeFirst();
        reply_ = early.bytes;
        return early.ok;
    }
    reply_.clear();
    timer_.setInterval(timing::scaledMs(timeoutMs));
    timer_.start();
    replyReceived_ = false;
    replyOk_ = true;
    waiting_ = true;
    timing::waitUntil([this] { return replyReceived_; }, INT_MAX);
    waiting_ = false;
    return replyOk_;
}

void ProgramFileChannel::resetReceiving()
{
    assembler_.reset();
    earlyReplies_.clear();
    reply_.clear();
    replyTooLong_ = false;
}

bool ProgramFileChannel::request(const QByteArray& frame, int timeoutMs)
{
    resetReceiving();
    if (!connected() || !socket_->send(frame))
        return false;
    return wait(timeoutMs);
}

void ProgramFileChannel::tellFailure(int promptId, int titleId)
{
    dialogs::dialogs().messageBox(text(promptId), text(titleId), MsgIcon::Critical, MsgButtons::OK);
}

bool ProgramFileChannel::connectAndList()
{
    if (gIpAddr.trimmed().isEmpty()) {
        HideWaitMessage();
        tellFailure(kTextNoAddress, kTitleInputError);
        return false;
    }
    socket_->close();
    resetReceiving();
    socket_->connectTo(gIpAddr, link::RedirectedPort(kFilePort));
    const bool madeIt = wait(kConnectMs) && connected();
    const bool listed = madeIt && request(FileListRequest(), kListMs) && replyCommand() == kCommandList;
    HideWaitMessage();
    if (!listed) {
        tellFailure(kTextNoConnection, kTitleNoConnection);
        return false;
    }
    listReply_ = reply_;
    return true;
}

bool ProgramFileChannel::refreshList()
{
    if (!request(FileListRequest(), kListMs) || replyCommand() != kCommandList) {
        tellFailure(kTextNoConnection, kTitleNoConnection);
        return false;
    }
    listReply_ = reply_;
    return true;
}

bool ProgramFileChannel::sendUploadInfo(const QByteArray& info)
{
    // Only the acknowledgement of the description itself accepts it.
    return request(info, kUploadInfoMs) && replyCommand() == kCommandUploadInfo;
}

bool ProgramFileChannel::sendFile(const QString& path)
{
    earlyReports_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 length = file.size();
    const qint64 blocks = ProgressMaximum(length);
    SetWaitProgressMax(double(blocks));
    // The receive state is left as the description's request set it: whatever the system says
    // from here on answers this upload (with an empty file it may answer at once).
    const auto sendingLine = [&](qint64 sent) {
        return text(kTextSending) + QStringLiteral("    [%1/%2]").arg(sent).arg(length);
    };
    ShowWaitMessage(sendingLine(0), text(kTextPleaseWait));

    qint64 sent = 0;
    qint64 block = 0;
    for (const int size : BlockSizes(length)) {
        ++block;
        const QByteArray bytes = file.read(size);
        if (bytes.size() != size)
            return false;   // the file shrank or could not be read: nothing more is sent
        sent += size;
        SetWaitFirstLine(sendingLine(sent));
        SetWaitProgress(double(block));
        if (!connected() || !socket_->send(bytes))
            return false;
        timing::pause(timing::scaledMs(kBlockPauseMs));
        QCoreApplication::processEvents();
    }
    file.close();
    SetWaitProgress(double(blocks));
    if (!wait(kLastBlockMs))
        return false;
    // Write reports that came as the answer are the first of the write's progress: keep them.
    if (replyCommand() == kCommandProgress)
        earlyReports_ = ReadWriteReports(reply_);
    return true;
}

void ProgramFileChannel::followWrite(qint64 fileLength)
{
    const auto writingLine = [&](qint64 written) {
        return text(kTextWriting) + QStringLiteral("     [%1/%2]").arg(written).arg(fileLength);
    };
    ShowWaitMessage(writingLine(0), text(kTextPleaseWait));
    SetWaitProgress(0);
    QVector<WriteReport> reports = earlyReports_;
    earlyReports_.clear();
    for (;;) {
        for (const WriteReport& report : reports) {
            if (report.status == kStatusLast) {
                SetWaitProgress(CurrentWaitMessage().progressMax);
                HideWaitMessage();
                dialogs::dialogs().messageBox(text(kTextWriteFinished), text(kTitleWrite), MsgIcon::Information,
                                              MsgButtons::OK);
                return;
            }
            if (report.status <= kLastErrorStatus) {
                HideWaitMessage();
                dialogs::dialogs().messageBox(text(kTextWriteError0 + report.status), text(kTitleWrite),
                                              MsgIcon::Information, MsgButtons::OK);
                return;
            }
            if (fileLength > 0 && report.written < quint64(fileLength)) {
                SetWaitFirstLine(writingLine(report.written));
                SetWaitProgress(CurrentWaitMessage().progressMax * double(report.written) / double(fileLength));
            }
        }
        // Reports that came since the last wait are taken first; then each must come in time.
        if (!wait(kListMs) || replyCommand() != kCommandProgress) {
            HideWaitMessage();
            tellFailure(kTextUploadFailed, kTitleUploadFailed);
            return;
        }
        reports = ReadWriteReports(reply_);
        QCoreApplication::processEvents();
    }
}

bool ProgramFileChannel::deleteFile(std::uint8_t target, const QString& listedName)
{
    return request(BuildDeleteRequest(target, listedName), kListMs) && replyCommand() == kCommandDelete;
}

QString ElapsedReport(qint64 transferMs, qint64 writingMs)
{
    const auto minutesAndSeconds = [](qint64 ms) {
        const qint64 seconds = ms / 1000;
        return QStringLiteral("[ %1 : %2 ]").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    };
    return QStringLiteral("Elapsed time for file transmission ") + minutesAndSeconds(transferMs) + QLatin1Char('\n')
           + QStringLiteral("Elapsed time for file writting ") + minutesAndSeconds(writingMs);
}

} // namespace q40::fileupload
