/*
 * Runs one TCP connection at a time and turns its Qt signals into the link's own events and state
 * numbers. connectTo drops the earlier connection and starts a fresh one; what is read from it
 * passes through received into pending_, a queued deliverArrival announces it, and the handler
 * collects it with takeData. detach raises generation_, so handlers and queued calls that captured
 * an older number do nothing. A small port map lets connectTo dial another port than the one asked
 * for.
 */
#include "link/link_socket.h"

#include <QMap>
#include <QStringList>
#include <QTcpSocket>

namespace q40::link {

namespace {

QMap<int, int>& redirects()
{
    static QMap<int, int> map;
    return map;
}

} // namespace

int RedirectedPort(int port)
{
    // A port without an entry maps to itself.
    return redirects().value(port, port);
}

void SetPortRedirect(int port, int actualPort)
{
    redirects().insert(port, actualPort);
}

void ClearPortRedirects()
{
    redirects().clear();
}

LinkSocket::LinkSocket(QObject* parent) : QObject(parent) {}

LinkSocket::~LinkSocket()
{
    detach();
}

std::optional<QHostAddress> LinkSocket::parseDottedDecimal(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 address = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        const int value = part.toInt();
        if (value > 255)
            return std::nullopt;
        // Parts 1, 2, 3, 4 build up 0x01, 0x0102, 0x010203 and 0x01020304, the host byte order
        // that QHostAddress takes.
        address = (address << 8) | quint32(value);
    }
    return QHostAddress(address);
}

// Lets go of the current connection and discards unread bytes. state_ is left as it was, so a
// caller that goes on using the object sets it afterwards.
void LinkSocket::detach()
{
    ++generation_;
    arrivalPosted_ = false;
    pending_.clear();
    if (!socket_)
        return;
    QTcpSocket* old = socket_;
    socket_ = nullptr;
    old->disconnect(this);
    // An unconnected socket will emit no further disconnected signal, so it has to be deleted
    // here.
    if (old->state() == QAbstractSocket::UnconnectedState) {
        old->deleteLater();
        return;
    }
    // What was written goes out before the connection ends; the socket goes once it has.
    connect(old, &QTcpSocket::disconnected, old, &QObject::deleteLater);
    old->flush();
    old->disconnectFromHost();
    // The connection may have ended within the call above; a second deleteLater on the same object
    // does no harm.
    if (old->state() == QAbstractSocket::UnconnectedState)
        old->deleteLater();
}

void LinkSocket::connectTo(const QString& host, int port)
{
    detach();
    state_ = StateConnecting;
    auto* socket = new QTcpSocket(this);
    socket_ = socket;
    const quint64 generation = generation_;
    connect(socket, &QTcpSocket::connected, this, [this, generation] {
        if (generation != generation_)
            return;
        // Frames are small and each waits for its answer: send them at once.
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        state_ = StateConnected;
        emit connected();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, generation] {
        if (generation != generation_)
            return;
        // Bytes that came with the close are still delivered.
        onReadyRead();
        state_ = StateClosing;
        emit closed();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, generation](QAbstractSocket::SocketError error) {
        if (generation != generation_ || error == QAbstractSocket::RemoteHostClosedError)
            return;  // a close by the peer is reported as Close
        state_ = StateError;
        emit errorOccurred(error == QAbstractSocket::ConnectionRefusedError ? ErrorRefused : ErrorOther,
                           socket_ ? socket_->errorString() : QString());
    });
    connect(socket, &QTcpSocket::readyRead, this, &LinkSocket::onReadyRead);

    const std::optional<QHostAddress> address = parseDottedDecimal(host);
    if (!address) {
        // Queued, so that connectTo has returned before the error is raised; a later connectTo or
        // close changes the generation and drops it.
        QMetaObject::invokeMethod(this, [this, generation, host] {
            if (generation != generation_)
                return;
            state_ = StateError;
            emit errorOccurred(ErrorHostNotFound, QStringLiteral("%1 is not an IPv4 address").arg(host)); }, Qt::QueuedConnection);
        return;
    }
    socket->connectToHost(*address, quint16(RedirectedPort(port)));
}

void LinkSocket::close()
{
    detach();
    state_ = StateClosed;
}

bool LinkSocket::send(const QByteArray& bytes)
{
    if (!canSend() || !socket_)
        return false;
    socket_->write(bytes);
    socket_->flush();
    return true;
}

QByteArray LinkSocket::takeData()
{
    QByteArray data;
    data.swap(pending_);
    return data;
}

void LinkSocket::onReadyRead()
{
    if (!socket_)
        return;
    received(socket_->readAll());
}

void LinkSocket::received(const QByteArray& incoming)
{
    if (incoming.isEmpty())
        return;
    // Tested before appending: exactly 2,621,360 waiting bytes (32767 * 80) are still kept, one
    // more cuts the peer off.
    if (pending_.size() + incoming.size() > kMaxPendingBytes) {
        // A peer that sends more than any reply may hold is cut off.
        const quint64 generation = generation_;
        detach();
        state_ = StateError;
        QMetaObject::invokeMethod(this, [this, generation] {
            // detach has raised the number by one: noted as 7, it must now be 8. A connectTo or
            // close made before this runs makes it 9, and the report is dropped.
            if (generation + 1 == generation_)
                emit errorOccurred(ErrorOverflow, QStringLiteral("the peer sent more than a reply may hold")); }, Qt::QueuedConnection);
        return;
    }
    pending_ += incoming;
    // Reads that come before the queued call has run share its one event.
    if (arrivalPosted_)
        return;
    arrivalPosted_ = true;
    const quint64 generation = generation_;
    QMetaObject::invokeMethod(this, [this, generation] { deliverArrival(generation); }, Qt::QueuedConnection);
}

void LinkSocket::deliverArrival(quint64 generation)
{
    if (generation != generation_)
        return;
    // Cleared before the event is raised, so that bytes read while the handler waits in a nested
    // event loop post an event of their own.
    arrivalPosted_ = false;
    if (pending_.isEmpty())
        return;
    emit dataArrival(pending_.size());
}

} // namespace q40::link
