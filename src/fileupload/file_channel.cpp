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
    timer_.stop();
    switch (assembler_.add(arrived)) {
    case ReplyAssembler::Outcome::Complete:
        finishWait(assembler_.accepted());
        break;
    case ReplyAssembler::Outcome::TooLong:
        replyTooLong_ = true;
        finishWait(false);
        break;
    case ReplyAssembler::Outcome::Incomplete:
    case ReplyAssembler::Outcome::Ignored:
        if (waiting_)
            timer_.start();   // counted again from this arrival
        break;
    }
}

bool ProgramFileChannel::wait(int timeoutMs)
{
    timer_.setInterval(timing::scaledMs(timeoutMs));
    timer_.start();
    replyReceived_ = false;
    replyOk_ = true;
    waiting_ = true;
    timing::waitUntil([this] { return replyReceived_; }, INT_MAX);
    waiting_ = false;
    return replyOk_;
}

bool ProgramFileChannel::request(const QByteArray& frame, int timeoutMs)
{
    assembler_.reset();
    replyTooLong_ = false;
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
    assembler_.reset();
    socket_->connectTo(gIpAddr, link::RedirectedPort(kFilePort));
    const bool madeIt = wait(kConnectMs) && connected();
    const bool listed = madeIt && request(FileListRequest(), kListMs) && assembler_.command() == kCommandList;
    HideWaitMessage();
    if (!listed) {
        tellFailure(kTextNoConnection, kTitleNoConnection);
        return false;
    }
    listReply_ = assembler_.reply();
    return true;
}

bool ProgramFileChannel::refreshList()
{
    if (!request(FileListRequest(), kListMs) || assembler_.command() != kCommandList) {
        tellFailure(kTextNoConnection, kTitleNoConnection);
        return false;
    }
    listReply_ = assembler_.reply();
    return true;
}

bool ProgramFileChannel::sendUploadInfo(const QByteArray& info)
{
    // Only the acknowledgement of the description itself accepts it.
    return request(info, kUploadInfoMs) && assembler_.command() == kCommandUploadInfo;
}

bool ProgramFileChannel::sendFile(const QString& path)
{
    earlyReports_.clear();
    QFile file(path.trimmed());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 length = file.size();
    const qint64 blocks = ProgressMaximum(length);
    SetWaitProgressMax(double(blocks));
    assembler_.reset();
    replyTooLong_ = false;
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
    if (assembler_.command() == kCommandProgress)
        earlyReports_ = ReadWriteReports(assembler_.reply());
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
        assembler_.reset();
        if (!wait(kListMs) || assembler_.command() != kCommandProgress) {
            HideWaitMessage();
            tellFailure(kTextUploadFailed, kTitleUploadFailed);
            return;
        }
        reports = ReadWriteReports(assembler_.reply());
        QCoreApplication::processEvents();
    }
}

bool ProgramFileChannel::deleteFile(std::uint8_t target, const QString& listedName)
{
    return request(BuildDeleteRequest(target, listedName), kListMs) && assembler_.command() == kCommandDelete;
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
