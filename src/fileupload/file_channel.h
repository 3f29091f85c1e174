#pragma once
#include "fileupload/file_frames.h"
#include "fileupload/reply_assembler.h"
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>
#include <memory>

namespace q40::link {
class LinkSocket;
}

// The program-file channel: a second TCP connection to the telephone system (port 5003, the
// host of the link settings) over which the program files in the system's storage are listed,
// deleted and uploaded. One request and one reply at a time; every wait yields to the event
// loop until the reply is complete or its time-out, counted from the request however the
// reply's bytes trickle in, runs out. The channel tells the user what went wrong itself, in the
// messages of each operation.
namespace q40::fileupload {

class ProgramFileChannel : public QObject {
    Q_OBJECT
public:
    // The time-outs of the waits, before scaling.
    static constexpr int kConnectMs = 3000;
    static constexpr int kUploadInfoMs = 5000;
    static constexpr int kLastBlockMs = 30000;
    static constexpr int kListMs = 60000;   // a list, a delete, each write report
    static constexpr int kBlockPauseMs = 40;

    explicit ProgramFileChannel(QObject* parent = nullptr);
    ~ProgramFileChannel() override;

    // Connects to the system (closing an earlier connection first) and asks for the file list.
    // True when a complete list came; otherwise the busy box is taken down and the user told.
    bool connectAndList();
    // Asks for the file list again; true when a complete list came (otherwise the user is told).
    bool refreshList();
    // The last complete list reply.
    StorageList storageList() const { return ReadStorageList(listReply_); }

    // Sends the description of the file to upload; true when the system acknowledged it.
    bool sendUploadInfo(const QByteArray& info);
    // Sends the file in blocks, with the busy box showing what went, then waits for the
    // system's first answer; true when every block went out and an answer came in time.
    bool sendFile(const QString& path);
    // Follows the system's writing of the file, report after report, until it is finished, an
    // error code comes or a report is overdue; tells the user the outcome and takes the busy box
    // down. Reports that already came with the answer to the last block are taken first.
    void followWrite(qint64 fileLength);
    // Deletes a listed file; true when the system acknowledged it. `target` is the target of
    // the file chosen last for upload, as the system expects it in the request.
    bool deleteFile(std::uint8_t target, const QString& listedName);

    // A wait is running: a second operation must not start.
    bool busy() const { return waiting_; }
    bool connected() const;
    void close();

private:
    enum class WaitOutcome { Reply,
                             TimedOut,
                             Closed };
    // Sends a request (the reply state reset first) and waits for its reply.
    bool request(const QByteArray& frame, int timeoutMs);
    // Before each request: the reply is assembled from its own bytes only.
    void resetReceiving();
    bool wait(int timeoutMs);
    void onArrival();
    void onTimeout();
    void finishWait(bool ok);
    void tellFailure(int promptId, int titleId);

    // A reply that was complete while no wait ran, kept for the next wait.
    struct EarlyReply {
        QByteArray bytes;
        bool ok = false;
    };
    int replyCommand() const { return reply_.size() >= 2 ? quint8(reply_.at(1)) : 0; }

    std::unique_ptr<link::LinkSocket> socket_;
    QTimer timer_;
    ReplyAssembler assembler_;
    QByteArray reply_;   // the reply that ended the last wait
    QVector<EarlyReply> earlyReplies_;
    QByteArray listReply_;
    QVector<WriteReport> earlyReports_;
    bool waiting_ = false;
    bool replyReceived_ = false;
    bool replyOk_ = false;
    bool replyTooLong_ = false;
};

// The elapsed-time report after an upload: transfer and writing in whole seconds as
// "[ m : ss ]".
QString ElapsedReport(qint64 transferMs, qint64 writingMs);

} // namespace q40::fileupload
