#pragma once
#include <QElapsedTimer>
#include <QTimer>

// What the busy box says while a reply comes in: the bytes received so far and the whole
// seconds since the request went out, told again at every arrival and every second. A reply
// that trickles in too slowly to move the progress bar is thus seen to stall.
namespace q40::link {

// Shows the progress of the request whose wait it spans. Requests nest (a re-login runs a whole
// session start inside an outer wait); the innermost is the one shown, and the outer one takes
// the line back when the inner has ended.
class ReceiveProgress {
public:
    ReceiveProgress();
    ~ReceiveProgress();
    ReceiveProgress(const ReceiveProgress&) = delete;
    ReceiveProgress& operator=(const ReceiveProgress&) = delete;

    // Bytes of a reply have arrived (the arrival handler). Nothing happens outside a request.
    static void bytesArrived(qsizetype count);

private:
    void show();

    QElapsedTimer clock_;
    qint64 bytes_ = 0;
    QTimer ticker_;
    ReceiveProgress* outer_;
};

} // namespace q40::link
