#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QTcpSocket;

namespace q40::link {

// The TCP client of the main link (cltSocket). It reports Connect, Close (by the peer only),
// Error and DataArrival as events, and tells its state with the numbers the link tests
// (0 closed, 1 open, 7 connected, 6 connecting, 8 closing, 9 error).
//
// Arriving bytes are read at once into the socket's own bounded buffer, and DataArrival is
// raised from a queued call, so a handler may wait in a nested event loop (a re-login, a
// forced log-out) and still get the next arrival. Every Connect makes a fresh socket; events of
// an earlier one are dropped.
class LinkSocket : public QObject {
    Q_OBJECT
public:
    enum State {
        StateClosed = 0,
        StateOpen = 1,
        StateConnecting = 6,
        StateConnected = 7,
        StateClosing = 8,
        StateError = 9,
    };
    // At most this many bytes wait unread; a peer that sends more is cut off (Overflow).
    static constexpr qsizetype kMaxPendingBytes = 32767LL * 80;

    explicit LinkSocket(QObject* parent = nullptr);
    ~LinkSocket() override;

    int state() const { return state_; }
    bool canSend() const { return state_ == StateOpen || state_ == StateConnected; }

    // Connects to a dotted-decimal IPv4 address (leading zeros are decimal: 010 is 10). A
    // host that is no such address raises Error.
    void connectTo(const QString& host, int port);
    // Closes without raising Close; data already sent goes out before the connection ends.
    void close();
    // False when the socket is neither open nor connected.
    bool send(const QByteArray& bytes);
    // Takes every byte waiting.
    QByteArray takeData();
    qsizetype bytesWaiting() const { return pending_.size(); }
    // Bytes read from the connection: kept, and DataArrival raised from a queued call. The
    // connection's reader hands every read here; the fuzzer of the receiver feeds it directly.
    void received(const QByteArray& incoming);

    // The address a dotted text names, each part read as decimal; none for anything else.
    static std::optional<QHostAddress> parseDottedDecimal(const QString& text);

    // Error codes of errorOccurred.
    enum ErrorCode { ErrorRefused = 10061,
                     ErrorHostNotFound = 11001,
                     ErrorOverflow = 10055,
                     ErrorOther = 10053 };

signals:
    void connected();
    void closed();
    void errorOccurred(int code, const QString& description);
    void dataArrival(qsizetype bytesTotal);

private:
    void detach();
    void onReadyRead();
    void deliverArrival(quint64 generation);

    QPointer<QTcpSocket> socket_;
    int state_ = StateClosed;
    QByteArray pending_;
    bool arrivalPosted_ = false;
    quint64 generation_ = 0;
};

// The ports the link asks for (5000, 5200) can be redirected, so that tests run a simulator on
// free loopback ports side by side. Nothing is redirected unless a test asks.
int RedirectedPort(int port);
void SetPortRedirect(int port, int actualPort);
void ClearPortRedirects();

} // namespace q40::link
