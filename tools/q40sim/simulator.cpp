/*
 * Plays the system's side of the link over TCP, answering item requests and uploads as a test has
 * scripted. The work runs on a thread of its own: bytes come in through onReadyRead(), are cut
 * into frames, and onFrame() sends them to the session, item or upload answer, which goes out
 * through sendReply() and write(). The public methods run on the caller's thread and either change
 * shared state under the worker's mutex or post a call to its thread. They need a running worker,
 * so they belong between a successful start() and stop(). The file port bypasses the frames and
 * hands its bytes to the program storage.
 */
#include "q40sim/simulator.h"
#include "q40sim/sim_frame.h"
#include "q40sim/program_storage.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace q40sim {

namespace {

constexpr int kUploadFirstOp = 0xF1;
constexpr int kUploadLastOp = 0xF4;
// At 80 bytes a frame this makes 320,000 bytes per write.
constexpr int kFloodFramesPerWrite = 4000;

QByteArray logoutFrame(int sub)
{
    return makeFrame(kSystemItem, sub, kOpRequest, 1, {}, kKindLast);
}

// Takes the frame by value, so a frame passed from a list stays as it was until the result is
// assigned back.
QByteArray withKind(QByteArray frame, int kind)
{
    frame[7] = char(kind);
    return frame;
}

QByteArray withSequence(QByteArray frame, int sequence)
{
    frame[4] = char((sequence >> 8) & 0xFF);
    frame[5] = char(sequence & 0xFF);
    return frame;
}

} // namespace

const char* reactionName(Reaction reaction)
{
    // There is no default case, so a compiler can warn when a new enumerator has no name here; "?"
    // is for a value outside the enumeration.
    switch (reaction) {
    case Reaction::Normal: return "normal";
    case Reaction::Refuse: return "refuse";
    case Reaction::RefuseAfterData: return "refuse after data";
    case Reaction::Silence: return "silence";
    case Reaction::Close: return "close";
    case Reaction::Notice226: return "notice 226";
    case Reaction::Notice229: return "notice 229";
    case Reaction::AddressNotice: return "address notice";
    case Reaction::EmptyIdentity: return "empty identity";
    case Reaction::LogoutMidReply: return "log-out mid reply";
    case Reaction::LogoutAfterReply: return "log-out after reply";
    case Reaction::CloseMidReply: return "close mid reply";
    case Reaction::ForeignFrameMidReply: return "foreign frame mid reply";
    case Reaction::NoLastFrame: return "no last frame";
    case Reaction::Flood: return "flood";
    case Reaction::Trickle: return "trickle";
    case Reaction::Late: return "late";
    }
    return "?";
}

const char* uploadAnswerName(UploadAnswer answer)
{
    switch (answer) {
    case UploadAnswer::Accept: return "accept";
    case UploadAnswer::Refuse: return "refuse";
    case UploadAnswer::Silence: return "silence";
    case UploadAnswer::Close: return "close";
    case UploadAnswer::Trickle: return "trickle";
    case UploadAnswer::Garbage: return "garbage";
    case UploadAnswer::Late: return "late";
    }
    return "?";
}

namespace {

// Noise in place of an answer: always the same bytes, and the eighth of them, where the kind of
// a frame would be, is never one that ends a message, so the program cannot take it for one.
QByteArray garbageAnswer()
{
    QByteArray noise(100, '\0');
    // The fixed seed makes the noise repeatable. It must not be zero, because these shift and xor
    // steps would then give zero for ever.
    quint32 x = 0x9E3779B9u;
    for (char& byte : noise) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = char(x & 0xFF);
    }
    noise[7] = char(0x5A);
    return noise;
}

} // namespace

// Lives on the simulator's thread; everything it touches there is its own, and what the
// scripting side shares is behind `mutex`.
class Simulator::Worker : public QObject {
public:
    // ---- shared with the scripting side
    mutable QMutex mutex;
    Identity identity;
    // Set by an identity from the options or from setIdentity(); while it is false, listen() takes
    // the identity from the configuration file.
    bool identitySet = false;
    // A queue of reactions per item, used up from the front, one for each request; an item with
    // none left is answered normally.
    std::map<int, std::deque<Reaction>> scripts;
    QHostAddress addressNotice{QStringLiteral("10.1.2.3")};
    // Payloads that take the place of the configuration's tables, set by a test or by a completed
    // upload. An item found here is not encoded from its rows.
    std::map<int, QByteArray> payloads;
    // Waits for an upload of its item, so that the fetches made on going on-line, before any
    // upload, read the item as it is; `times` counts the read-backs it spoils after that.
    struct ScriptedReadBack {
        ReadBackFault fault;
        int times;
        // Used when a byte is altered, and clamped there to the payload; dropping a record ignores
        // it.
        int offset;
        bool armed = false;
    };
    std::map<int, ScriptedReadBack> readBackFaults;
    int chunk = kPayloadBytes;
    WritePlan plan;
    int trickleMs = 500;
    // A negative value sets no timer: the answer then waits for releaseLateAnswers().
    int lateMs = 1000;
    int heldGapMs = 0;
    // Keyed by item and by the count of its upload frames, starting at 1. An entry is removed when
    // it is used.
    std::map<std::pair<int, int>, UploadAnswer> uploadAnswers;
    QList<LogEntry> entries;
    std::map<int, QByteArray> uploaded;
    std::function<void(const LogEntry&)> sink;
    ProgramStorage storage;
    int openCount = 0;
    int linkPort = 0;
    int reloginPort = 0;
    int filePort = 0;

    // ---- the simulator's thread only
    struct Connection {
        // Null once the connection has ended. The Connection object itself stays in `connections`
        // until shutdown(), so the pointers captured by timers and slots remain valid, but they
        // must check this field first.
        QTcpSocket* socket = nullptr;
        int id = 0;
        int port = 0;
        // Bytes received but not yet a whole frame.
        QByteArray inbox;
        std::map<int, QByteArray> uploads;
        std::map<int, int> uploadFrames;
        // Frames of a grouped reply still to be written; an acknowledgement from the program lets
        // the next group out.
        QList<QByteArray> awaitingAck;
        // Keeps onDisconnected() from logging a close that the simulator began as one made by the
        // program.
        bool closedBySimulator = false;
        QTimer* flood = nullptr;
        // The timer is a child of the socket and goes with it; QPointer then turns null by itself.
        QPointer<QTimer> trickle;
        // While a late answer is held back, what would be written after it waits here: the
        // system answers in order.
        bool holding = false;
        QList<QByteArray> held;   // one entry per write
        QList<QByteArray> late;   // the late answer itself
        bool releasing = false;   // the held writes are going out one by one
    };
    QList<QTcpServer*> servers;
    std::vector<std::unique_ptr<Connection>> connections;
    SimConfig config;
    int nextConnectionId = 1;

    bool listen(const Simulator::Options& options, QString* error)
    {
        // An empty path is allowed: no configuration is opened, and items without a set payload
        // are answered empty.
        if (!options.configPath.isEmpty() && !config.open(options.configPath, options.referencePath, error))
            return false;
        {
            QMutexLocker lock(&mutex);
            if (options.identity) {
                identity = *options.identity;
                identitySet = true;
            } else if (!identitySet) {
                identity = config.identityFromFile();
            }
        }
        const QHostAddress address(options.address);
        const int wanted[3] = {options.linkPort, options.reloginPort, options.filePort};
        int bound[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            auto* server = new QTcpServer(this);
            if (!server->listen(address, quint16(wanted[i]))) {
                if (error)
                    *error = QStringLiteral("cannot listen on %1:%2: %3").arg(options.address).arg(wanted[i]).arg(server->errorString());
                return false;
            }
            // Port 0 lets the operating system choose, so the port really bound is read back here.
            // The index i is also the role: 0 link, 1 relogin, 2 program files.
            bound[i] = server->serverPort();
            const int role = i;
            connect(server, &QTcpServer::newConnection, this, [this, server, role] { accept(server, role); });
            servers.append(server);
        }
        QMutexLocker lock(&mutex);
        linkPort = bound[0];
        reloginPort = bound[1];
        filePort = bound[2];
        return true;
    }

    // Must run on the worker's thread, where the sockets, servers and timers live.
    void shutdown()
    {
        for (auto& c : connections) {
            if (c->socket) {
                // Cut off first, because abort() would otherwise call onDisconnected() for a
                // connection that is being torn down here. That is also why openCount is reset by
                // hand below.
                c->socket->disconnect(this);
                c->socket->abort();
                delete c->socket;
            }
        }
        connections.clear();
        qDeleteAll(servers);
        servers.clear();
        config.close();
        QMutexLocker lock(&mutex);
        openCount = 0;
    }

    // Takes the mutex itself, so callers must have released it: the mutex is not recursive.
    void record(LogEntry entry)
    {
        std::function<void(const LogEntry&)> out;
        {
            QMutexLocker lock(&mutex);
            entries.append(entry);
            // The sink is copied and called after the lock is gone, so it may use methods that
            // take the mutex. It runs on the simulator's thread, so it must not call stop(),
            // configRows() or releaseLateAnswers(), which wait for that same thread.
            out = sink;
        }
        if (out)
            out(entry);
    }

    void accept(QTcpServer* server, int role)
    {
        // One signal can stand for several waiting connections, hence the loop.
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            // Without this, small writes that the write plan keeps apart could be merged on their
            // way out.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            auto c = std::make_unique<Connection>();
            c->socket = socket;
            c->id = nextConnectionId++;
            c->port = server->serverPort();
            // The address stays the same after the move below and when the vector grows, since the
            // vector holds the owning pointers and not the objects.
            Connection* conn = c.get();
            connections.push_back(std::move(c));
            {
                QMutexLocker lock(&mutex);
                ++openCount;
            }
            record({LogEntry::Kind::Accepted, conn->id, conn->port, {}});
            if (role == 2) {
                QMutexLocker lock(&mutex);
                storage.connectionOpened();
            }
            connect(socket, &QTcpSocket::readyRead, this, [this, conn, role] { onReadyRead(*conn, role); });
            connect(socket, &QTcpSocket::disconnected, this, [this, conn] { onDisconnected(*conn); });
        }
    }

    void onDisconnected(Connection& c)
    {
        if (c.flood)
            c.flood->stop();
        if (c.trickle)
            c.trickle->stop();
        if (!c.closedBySimulator)
            record({LogEntry::Kind::ClosedByProgram, c.id, c.port, {}});
        {
            QMutexLocker lock(&mutex);
            --openCount;
        }
        QTcpSocket* socket = c.socket;
        c.socket = nullptr;
        // Deleted later because this runs inside a signal of that very socket.
        if (socket)
            socket->deleteLater();
    }

    void closeConnection(Connection& c)
    {
        if (!c.socket)
            return;
        c.closedBySimulator = true;
        record({LogEntry::Kind::ClosedBySimulator, c.id, c.port, {}});
        c.socket->flush();
        // May end the connection at once, in which case onDisconnected() has already cleared
        // c.socket on return. Callers that go on must look at it again.
        c.socket->disconnectFromHost();
    }

    Connection* newestLinkConnection()
    {
        // Searches from the newest back and skips connections whose socket is gone. Connections to
        // the relogin port count as link connections too.
        for (auto it = connections.rbegin(); it != connections.rend(); ++it)
            if ((*it)->socket && (*it)->port != filePort)
                return it->get();
        return nullptr;
    }

    void write(Connection& c, const QByteArray& bytes)
    {
        if (!c.socket)
            return;
        // While a late answer is pending, writes pile up here in order, whoever makes them:
        // replies, trickled bytes, flood batches or raw bytes.
        if (c.holding) {
            c.held.append(bytes);
            return;
        }
        c.socket->write(bytes);
        // Pushes the bytes out now, since the thread may sleep next and would not get back to its
        // event loop to send them.
        c.socket->flush();
    }

    // Logs the whole reply before it is written, including frames that are then held back or wait
    // for an acknowledgement. Trickled replies, floods, garbage and raw bytes do not pass through
    // here.
    void logSent(Connection& c, const QList<QByteArray>& frames)
    {
        for (const QByteArray& f : frames)
            record({LogEntry::Kind::ToProgram, c.id, c.port, f});
    }

    // Writes the frames of one reply as the write plan says.
    void sendReply(Connection& c, const QList<QByteArray>& frames)
    {
        logSent(c, frames);
        WritePlan p;
        {
            QMutexLocker lock(&mutex);
            // Copied so that the pauses below do not keep the mutex locked. The pauses do stop the
            // simulator's thread, so the other connections wait as well.
            p = plan;
        }
        QByteArray all;
        for (const QByteArray& f : frames)
            all += f;
        switch (p.mode) {
        case WritePlan::Mode::Whole:
            write(c, all);
            break;
        case WritePlan::Mode::FramePerWrite:
            for (int i = 0; i < frames.size(); ++i) {
                if (i > 0)
                    QThread::msleep(p.pauseMs);
                write(c, frames[i]);
            }
            break;
        case WritePlan::Mode::SplitAt: {
            std::vector<int> cuts = p.cuts;
            std::sort(cuts.begin(), cuts.end());
            int from = 0;
            for (int cut : cuts) {
                // Skips repeated cuts and those at or beyond either end, which would give empty
                // pieces. Cuts 100, 40, 40 on 160 bytes give pieces of 40, 60 and 60.
                if (cut <= from || cut >= all.size())
                    continue;
                write(c, all.mid(from, cut - from));
                QThread::msleep(p.pauseMs);
                from = cut;
            }
            write(c, all.mid(from));
            break;
        }
        case WritePlan::Mode::GroupsAwaitAck:
            c.awaitingAck = frames;
            // At least one frame per group; a group of none would bring no acknowledgement and
            // leave the reply stuck.
            writeGroup(c, std::max(1, p.groupFrames));
            break;
        }
    }

    void writeGroup(Connection& c, int groupFrames)
    {
        QByteArray group;
        for (int i = 0; i < groupFrames && !c.awaitingAck.isEmpty(); ++i)
            group += c.awaitingAck.takeFirst();
        write(c, group);
    }

    Reaction nextReaction(int itemId)
    {
        QMutexLocker lock(&mutex);
        auto it = scripts.find(itemId);
        if (it == scripts.end() || it->second.empty())
            return Reaction::Normal;
        const Reaction r = it->second.front();
        it->second.pop_front();
        return r;
    }

    void onReadyRead(Connection& c, int role)
    {
        if (!c.socket)
            return;
        if (role == 2) {
            onProgramFileBytes(c, c.socket->readAll());
            return;
        }
        c.inbox += c.socket->readAll();
        while (c.inbox.size() >= kFrameBytes) {
            // TCP keeps no frame borders: of 200 bytes received, two frames are handled and 40
            // bytes stay for the next call.
            const Frame f{c.inbox.left(kFrameBytes)};
            c.inbox.remove(0, kFrameBytes);
            record({LogEntry::Kind::FromProgram, c.id, c.port, f.bytes});
            onFrame(c, f);
            // Handling the frame may have closed the connection; frames still in the inbox are
            // then left alone.
            if (!c.socket)
                return;
        }
    }

    // The program-file port: whatever arrives goes to the storage, whose answers are written
    // one after the other, each after its pause.
    void onProgramFileBytes(Connection& c, const QByteArray& bytes)
    {
        record({LogEntry::Kind::FromProgram, c.id, c.port, bytes});
        ProgramStorage::Output out;
        {
            QMutexLocker lock(&mutex);
            out = storage.receive(bytes);
        }
        writeLater(c.id, out.writes, out.close);
    }

    // Delayed writes find their connection by id when they fire, and give up if its socket has
    // gone meanwhile.
    Connection* connectionById(int id)
    {
        for (auto& c : connections)
            if (c->id == id && c->socket)
                return c.get();
        return nullptr;
    }

    void writeLater(int id, QList<ProgramStorage::Write> writes, bool close)
    {
        if (writes.isEmpty()) {
            if (Connection* c = connectionById(id); c && close)
                closeConnection(*c);
            return;
        }
        const ProgramStorage::Write first = writes.takeFirst();
        // Sends the first write, then calls itself with the rest, so a delay counts from the write
        // before it: delays of 10 and 20 ms write after about 10 and 30 ms. The close, if asked
        // for, follows the last write.
        QTimer::singleShot(first.delayMs, this, [this, id, first, writes, close] {
            Connection* c = connectionById(id);
            if (!c)
                return;
            record({LogEntry::Kind::ToProgram, c->id, c->port, first.bytes});
            write(*c, first.bytes);
            writeLater(id, writes, close);
        });
    }

    void onFrame(Connection& c, const Frame& f)
    {
        if (f.op() >= kUploadFirstOp && f.op() <= kUploadLastOp) {
            onUploadFrame(c, f);
            return;
        }
        if (f.op() != kOpRequest)
            return;
        // Tested before the item number, because an acknowledgement uses the same op as a request
        // and would otherwise be answered as one.
        if (f.kind() == kKindAck) {
            if (!c.awaitingAck.isEmpty()) {
                int groupFrames = 24;
                {
                    QMutexLocker lock(&mutex);
                    groupFrames = plan.groupFrames;
                }
                writeGroup(c, std::max(1, groupFrames));
            }
            return;
        }
        const int item = f.itemId();
        if (item == kSystemItem) {
            if (f.sub() == 1)
                answerSessionStart(c);
            return;  // the session end, and anything else on item 254, gets no answer
        }
        answerItem(c, item);
    }

    QByteArray systemFrame(int kind, const QByteArray& payload = {})
    {
        return makeFrame(kSystemItem, 1, kOpRequest, 1, payload, kind);
    }

    QByteArray addressPayload()
    {
        QMutexLocker lock(&mutex);
        const quint32 a = addressNotice.toIPv4Address();
        QByteArray p;
        for (int shift = 24; shift >= 0; shift -= 8)
            p.append(char((a >> shift) & 0xFF));
        return p;
    }

    // A reaction that answers with a system message instead of the item; true when handled.
    bool answerWithSystemMessage(Connection& c, Reaction r)
    {
        switch (r) {
        case Reaction::Silence:
            // Handled by sending nothing.
            return true;
        case Reaction::Close:
            closeConnection(c);
            return true;
        case Reaction::Notice226:
            sendReply(c, {systemFrame(kKindNotice1)});
            return true;
        case Reaction::Notice229:
            sendReply(c, {systemFrame(kKindNotice2)});
            return true;
        case Reaction::AddressNotice:
            sendReply(c, {systemFrame(kKindAddress, addressPayload())});
            return true;
        case Reaction::EmptyIdentity:
            sendReply(c, {systemFrame(kKindLast)});
            return true;
        default:
            // The other reactions are left to the caller, which knows how to shape them for its
            // own reply.
            return false;
        }
    }

    void answerSessionStart(Connection& c)
    {
        Identity id;
        {
            QMutexLocker lock(&mutex);
            id = identity;
        }
        // Done before the answer, so that the items asked for next are encoded with layouts for
        // the version and country this identity announces. An identity set later takes effect at
        // the next session start.
        config.setSystem(id.dbVersion(), id.country);
        const Reaction r = nextReaction(kSystemItem);
        if (answerWithSystemMessage(c, r))
            return;
        if (r == Reaction::Refuse) {
            sendReply(c, {systemFrame(kKindRefused)});
            return;
        }
        if (r == Reaction::Trickle) {
            startTrickle(c, systemFrame(kKindLast, id.encode()));
            return;
        }
        if (r == Reaction::Late) {
            sendLate(c, {systemFrame(kKindLast, id.encode())});
            return;
        }
        // Reactions that need a reply of several parts, such as a log-out in the middle, have no
        // meaning here and end in the plain identity.
        sendReply(c, {systemFrame(kKindLast, id.encode())});
    }

    QByteArray itemPayload(int item)
    {
        std::optional<QByteArray> payload;
        std::optional<ScriptedReadBack> fault;
        {
            QMutexLocker lock(&mutex);
            const auto it = payloads.find(item);
            if (it != payloads.end())
                payload = it->second;
            const auto f = readBackFaults.find(item);
            if (f != readBackFaults.end() && f->second.armed) {
                fault = f->second;
                // The copy above is taken first because erasing ends the entry's life. A use is
                // counted per call, even if the payload turns out empty.
                if (--f->second.times <= 0)
                    readBackFaults.erase(f);
            }
        }
        QByteArray bytes = payload ? *payload : config.encodeItem(item).value_or(QByteArray());
        if (fault && !bytes.isEmpty()) {
            if (fault->fault == ReadBackFault::AlterByte) {
                // An offset beyond the end alters the last byte and a negative one the first.
                // Adding 1 ensures a different value; 0xFF wraps to 0.
                const int at = std::clamp(fault->offset, 0, int(bytes.size()) - 1);
                bytes[at] = char(static_cast<unsigned char>(bytes.at(at)) + 1);
            } else {
                const int length = config.recordLength(item);
                // Drops the last record: 100 bytes with records of 40 leave 60. Without a known
                // record length nothing is left.
                bytes.chop(length > 0 ? std::min<qsizetype>(length, bytes.size()) : bytes.size());
            }
        }
        return bytes;
    }

    // The first part of a reply, ending on a frame that announces more.
    static QList<QByteArray> firstPart(const QList<QByteArray>& frames)
    {
        // Half the frames, rounded down, but at least one: five frames give two, and a single
        // frame is sent with its kind changed.
        QList<QByteArray> part = frames.mid(0, std::max<qsizetype>(1, frames.size() / 2));
        part.last() = withKind(part.last(), kKindMore);
        return part;
    }

    void answerItem(Connection& c, int item)
    {
        // Taken before the payload is built, so a request answered by a system message does not
        // use up a scripted read-back.
        const Reaction r = nextReaction(item);
        if (answerWithSystemMessage(c, r))
            return;
        int replyChunk = kPayloadBytes;
        {
            QMutexLocker lock(&mutex);
            replyChunk = chunk;
        }
        QList<QByteArray> frames = itemReplyFrames(item, itemPayload(item), replyChunk);
        const QByteArray refusal = makeFrame(item, itemSubByte(item), kOpRequest, 1, {}, kKindRefused);
        switch (r) {
        case Reaction::Refuse:
            sendReply(c, {refusal});
            break;
        case Reaction::RefuseAfterData:
            // The data goes out, and the refusal comes where the last frame would.
            if (frames.size() == 1)
                frames.prepend(withKind(frames.first(), kKindMore));
            // The refusal takes the last frame's place and number: three frames become data 1,
            // data 2 and refusal 3. A reply of one frame was doubled above, so its data still goes
            // out before the refusal.
            frames.last() = withSequence(refusal, int(frames.size()));
            sendReply(c, frames);
            break;
        case Reaction::LogoutMidReply:
            sendReply(c, firstPart(frames));
            // A short gap, so the program can receive the data before the log-out that follows it.
            QThread::msleep(5);
            sendReply(c, {logoutFrame(0)});
            break;
        case Reaction::LogoutAfterReply:
            // Joined to the same reply, so the write plan may put the log-out in one write with
            // the last data frame.
            frames.append(logoutFrame(0));
            sendReply(c, frames);
            break;
        case Reaction::CloseMidReply:
            sendReply(c, firstPart(frames));
            QThread::msleep(5);
            closeConnection(c);
            break;
        case Reaction::ForeignFrameMidReply: {
            const int at = int(frames.size() / 2);
            QList<QByteArray> out = frames.mid(0, at);
            const int foreign = (item + 1) & 0xFF;
            out.append(makeFrame(foreign, 0xFF, kOpRequest, at + 1, QByteArray(8, 'f'), kKindMore));
            // The foreign frame takes number at + 1, so the item's remaining frames move up by
            // one: of four frames, two go out as 1 and 2, the foreign one as 3 and the rest as 4
            // and 5.
            for (int i = at; i < frames.size(); ++i)
                out.append(withSequence(frames[i], i + 2));
            sendReply(c, out);
            break;
        }
        case Reaction::NoLastFrame:
            // The reply is complete in its data, but its final frame no longer carries the kind
            // that ends a message.
            frames.last() = withKind(frames.last(), kKindAck);
            sendReply(c, frames);
            break;
        case Reaction::Flood:
            startFlood(c, item);
            break;
        case Reaction::Trickle: {
            QByteArray all;
            for (const QByteArray& f : frames)
                all += f;
            startTrickle(c, all);
            break;
        }
        case Reaction::Late:
            sendLate(c, frames);
            break;
        default:
            sendReply(c, frames);
            break;
        }
    }

    // The bytes go out one at a time, each after the trickle interval.
    void startTrickle(Connection& c, const QByteArray& bytes)
    {
        int interval = 500;
        {
            QMutexLocker lock(&mutex);
            interval = trickleMs;
        }
        // Replaces a trickle still running, so its remaining bytes are not sent and two timers do
        // not mix their output.
        delete c.trickle.data();
        c.trickle = new QTimer(c.socket);
        Connection* conn = &c;
        qsizetype next = 0;
        connect(c.trickle, &QTimer::timeout, this, [this, conn, bytes, next]() mutable {
            // The tick after the last byte stops the timer. One frame of 80 bytes takes about 40
            // seconds at the default 500 ms.
            if (!conn->socket || next >= bytes.size()) {
                if (conn->trickle)
                    conn->trickle->stop();
                return;
            }
            write(*conn, bytes.mid(next++, 1));
        });
        c.trickle->start(interval);
    }

    // The reply goes out as the write plan says once the late delay has passed (or, with no
    // delay set, when the scripting side releases it); the answers to what the program sends
    // meanwhile follow it.
    void sendLate(Connection& c, const QList<QByteArray>& frames)
    {
        int delay = 1000;
        {
            QMutexLocker lock(&mutex);
            delay = lateMs;
        }
        c.holding = true;
        c.late = frames;
        if (delay < 0)
            return;
        Connection* conn = &c;
        // The socket is the timer's context, so the call is dropped if the socket is destroyed
        // first.
        QTimer::singleShot(delay, c.socket, [this, conn] { releaseLate(*conn); });
    }

    void releaseLate(Connection& c)
    {
        // Makes a second release harmless, whether it comes from the timer or from the scripting
        // side.
        if (!c.holding || c.releasing)
            return;
        // Must be cleared before sendReply(), or write() would put the late answer into the queue
        // it is meant to lead.
        c.holding = false;
        const QList<QByteArray> frames = std::exchange(c.late, {});
        const QList<QByteArray> after = std::exchange(c.held, {});
        if (!c.socket || c.socket->state() != QAbstractSocket::ConnectedState)
            return;
        sendReply(c, frames);
        int gap = 0;
        {
            QMutexLocker lock(&mutex);
            gap = heldGapMs;
        }
        if (gap <= 0) {
            // Without a gap, the answers that were held go out joined in a single write.
            write(c, after.join());
            return;
        }
        // What comes meanwhile still waits its turn behind them.
        c.holding = true;
        c.releasing = true;
        c.held = after;
        writeHeldOneByOne(c, gap);
    }

    void writeHeldOneByOne(Connection& c, int gap)
    {
        Connection* conn = &c;
        QTimer::singleShot(gap, c.socket, [this, conn, gap] {
            // Ends the release one gap after the last held write, provided nothing new has joined
            // the queue by then.
            if (conn->held.isEmpty()) {
                conn->holding = false;
                conn->releasing = false;
                return;
            }
            const QByteArray next = conn->held.takeFirst();
            // Opened for this one write and shut again, so that answers arising between the ticks
            // still join the end of the queue.
            conn->holding = false;
            write(*conn, next);
            conn->holding = true;
            writeHeldOneByOne(*conn, gap);
        });
    }

    void startFlood(Connection& c, int item)
    {
        c.flood = new QTimer(c.socket);
        Connection* conn = &c;
        int sequence = 1;
        connect(c.flood, &QTimer::timeout, this, [this, conn, item, sequence]() mutable {
            if (!conn->socket || conn->socket->state() != QAbstractSocket::ConnectedState)
                return;
            QByteArray batch;
            // The number wraps at 16 bits and the kind announces more each time, so the reply has
            // no end. The flood stops when the connection does.
            for (int i = 0; i < kFloodFramesPerWrite; ++i)
                batch += makeFrame(item, itemSubByte(item), kOpRequest, (sequence++) & 0xFFFF, QByteArray(kPayloadBytes, 'z'), kKindMore);
            write(*conn, batch);
        });
        c.flood->start(1);
    }

    void onUploadFrame(Connection& c, const Frame& f)
    {
        const int item = f.itemId();
        // A frame numbered 1 starts the item afresh, dropping what an earlier, unfinished upload
        // gathered on this connection.
        if (f.sequence() == 1) {
            c.uploads[item].clear();
            c.uploadFrames[item] = 0;
        }
        // Counts frames as they arrive, whatever sequence number they carry; a frame sent again
        // gets the next count, and scripted answers go by this count.
        const int number = ++c.uploadFrames[item];
        c.uploads[item] += f.payload();
        UploadAnswer answer = UploadAnswer::Accept;
        {
            QMutexLocker lock(&mutex);
            const auto it = uploadAnswers.find({item, number});
            if (it != uploadAnswers.end()) {
                answer = it->second;
                uploadAnswers.erase(it);
            }
        }
        switch (answer) {
        case UploadAnswer::Silence:
            return;
        case UploadAnswer::Close:
            closeConnection(c);
            return;
        case UploadAnswer::Refuse:
            // Repeats the item byte, sub, op and sequence of the uploaded frame, so the program
            // can match the answer to it.
            sendReply(c, {makeFrame(f.at(1), f.sub(), f.op(), f.sequence(), {}, kKindRefused)});
            return;
        case UploadAnswer::Garbage:
            write(c, garbageAnswer());
            return;
        case UploadAnswer::Accept:
        case UploadAnswer::Trickle:
        case UploadAnswer::Late:
            break;
        }
        // Reached only for accepted frames, at once or late: a last frame that was refused,
        // ignored or answered with garbage stores nothing.
        const bool complete = f.kind() == kKindLast;
        if (complete) {
            QMutexLocker lock(&mutex);
            uploaded[item] = c.uploads[item];
            payloads[item] = c.uploads[item];  // reading the item back returns what was sent
            const auto f = readBackFaults.find(item);
            // From now on reads of this item are spoiled as scripted; earlier ones were left as
            // they were.
            if (f != readBackFaults.end())
                f->second.armed = true;
        }
        const QByteArray accepted = makeFrame(f.at(1), f.sub(), f.op(), f.sequence(), {}, kKindAck);
        if (answer == UploadAnswer::Trickle)
            startTrickle(c, accepted);
        else if (answer == UploadAnswer::Late)
            sendLate(c, {accepted});
        else
            sendReply(c, {accepted});
        // The tables are written after the answer; a later request is read only once they are.
        if (complete)
            config.storeItem(item, c.uploads[item]);
    }
};

Simulator::Simulator() = default;

Simulator::~Simulator()
{
    stop();
}

// Makes a new worker, so scripts, payloads, log and program storage of an earlier run are gone. A
// test therefore sets them after this call.
bool Simulator::start(const Options& options, QString* error)
{
    stop();
    thread_ = std::make_unique<QThread>();
    worker_ = new Worker;
    // Moved before listen() runs, so that the servers and their sockets are created on the thread
    // that will serve them.
    worker_->moveToThread(thread_.get());
    thread_->start();
    bool ok = false;
    QString message;
    // Blocks until listen() is done, which lets the lambda use the local variables by reference.
    QMetaObject::invokeMethod(worker_, [&] { ok = worker_->listen(options, &message); }, Qt::BlockingQueuedConnection);
    if (!ok) {
        if (error)
            *error = message;
        stop();
    }
    return ok;
}

// The order matters: shutdown() needs the thread's event loop, and the worker may be deleted only
// after the thread has ended. A second call finds no thread and returns.
void Simulator::stop()
{
    if (!thread_)
        return;
    QMetaObject::invokeMethod(worker_, [this] { worker_->shutdown(); }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete worker_;
    worker_ = nullptr;
    thread_.reset();
}

int Simulator::linkPort() const
{
    QMutexLocker lock(&worker_->mutex);
    return worker_->linkPort;
}

int Simulator::reloginPort() const
{
    QMutexLocker lock(&worker_->mutex);
    return worker_->reloginPort;
}

void Simulator::editProgramStorage(const std::function<void(ProgramStorage&)>& edit)
{
    QMutexLocker lock(&worker_->mutex);
    // Runs on the caller's thread with the mutex held, so `edit` must not call Simulator methods
    // that lock it; they would wait for ever.
    edit(worker_->storage);
}

ProgramStorage Simulator::programStorage() const
{
    QMutexLocker lock(&worker_->mutex);
    return worker_->storage;
}

int Simulator::filePort() const
{
    QMutexLocker lock(&worker_->mutex);
    return worker_->filePort;
}

void Simulator::setIdentity(const Identity& identity)
{
    QMutexLocker lock(&worker_->mutex);
    worker_->identity = identity;
    worker_->identitySet = true;
}

Identity Simulator::identity() const
{
    QMutexLocker lock(&worker_->mutex);
    return worker_->identity;
}

void Simulator::script(int itemId, Reaction reaction, int times)
{
    QMutexLocker lock(&worker_->mutex);
    // Added behind reactions already waiting; a count of 0 or less adds nothing.
    for (int i = 0; i < times; ++i)
        worker_->scripts[itemId].push_back(reaction);
}

void Simulator::setAddressNotice(const QHostAddress& address)
{
    QMutexLocker lock(&worker_->mutex);
    worker_->addressNotice = address;
}

void Simulator::scriptReadBack(int itemId, ReadBackFault fault, int times, int offset)
{
    QMutexLocker lock(&worker_->mutex);
    // Replaces an earlier entry of the item and starts unarmed, so it waits for the next completed
    // upload.
    worker_->readBackFaults[itemId] = {fault, times, offset};
}

void Simulator::setItemPayload(int itemId, const QByteArray& payload)
{
    QMutexLocker lock(&worker_->mutex);
    worker_->payloads[itemId] = payload;
}

void Simulator::setReplyChunk(int bytes)
{
    QMutexLocker lock(&worker_->mutex);
    worker_->chunk = std::clamp(bytes, 1, kPayloadBytes);
}

void Simulator::setWritePlan(const WritePlan& plan)
{
    QMutexLocker lock(&worker_->mutex);
    // Replies already written in part keep their frames, but a grouped reply reads the new group
    // size at its next acknowledgement.
    worker_->plan = plan;
}

void Simulator::setLateDelay(int ms)
{
    QMutexLocker lock(&worker_->mutex);
    worker_->lateMs = std::max(-1, ms);
}

void Simulator::setHeldAnswerGap(int ms)
{
    QMutexLocker lock(&worker_->mutex);
    worker_->heldGapMs = std::max(0, ms);
}

void Simulator::setTrickleInterval(int ms)
{
    QMutexLocker lock(&worker_->mutex);
    // A trickle already running keeps its interval.
    worker_->trickleMs = std::max(1, ms);
}

void Simulator::scriptUploadFrame(int itemId, int frameNumber, UploadAnswer answer)
{
    QMutexLocker lock(&worker_->mutex);
    worker_->uploadAnswers[{itemId, frameNumber}] = answer;
}

void Simulator::releaseLateAnswers()
{
    Worker* w = worker_;
    // On return the late answers have been handed to their sockets; held writes with a gap between
    // them may still be on their way.
    QMetaObject::invokeMethod(w, [w] {
        for (auto& c : w->connections)
            w->releaseLate(*c); }, Qt::BlockingQueuedConnection);
}

void Simulator::sendForcedLogout(int sub)
{
    Worker* w = worker_;
    // Queued, so the call returns before the frame is sent. Without an open link connection
    // nothing happens.
    QMetaObject::invokeMethod(w, [w, sub] {
        if (auto* c = w->newestLinkConnection())
            w->sendReply(*c, {logoutFrame(sub)}); }, Qt::QueuedConnection);
}

void Simulator::sendRaw(const QByteArray& bytes)
{
    Worker* w = worker_;
    QMetaObject::invokeMethod(w, [w, bytes] {
        // Goes round the log and the write plan, but still waits behind a late answer.
        if (auto* c = w->newestLinkConnection())
            w->write(*c, bytes); }, Qt::QueuedConnection);
}

void Simulator::dropConnection()
{
    Worker* w = worker_;
    QMetaObject::invokeMethod(w, [w] {
        if (auto* c = w->newestLinkConnection())
            w->closeConnection(*c); }, Qt::QueuedConnection);
}

void Simulator::setLogSink(std::function<void(const LogEntry&)> sink)
{
    QMutexLocker lock(&worker_->mutex);
    worker_->sink = std::move(sink);
}

QList<LogEntry> Simulator::log() const
{
    QMutexLocker lock(&worker_->mutex);
    return worker_->entries;
}

void Simulator::clearLog()
{
    QMutexLocker lock(&worker_->mutex);
    worker_->entries.clear();
}

QList<QByteArray> Simulator::framesFromProgram() const
{
    QList<QByteArray> frames;
    // Works on a copy of the log. Data from the program-file port is included as it arrived, so an
    // entry need not be one 80-byte frame.
    for (const LogEntry& e : log())
        if (e.kind == LogEntry::Kind::FromProgram)
            frames.append(e.frame);
    return frames;
}

QList<QByteArray> Simulator::framesToProgram() const
{
    QList<QByteArray> frames;
    for (const LogEntry& e : log())
        if (e.kind == LogEntry::Kind::ToProgram)
            frames.append(e.frame);
    return frames;
}

QByteArray Simulator::uploadedItem(int itemId) const
{
    QMutexLocker lock(&worker_->mutex);
    const auto it = worker_->uploaded.find(itemId);
    // Empty both for an item that was not uploaded and for one uploaded without data.
    return it == worker_->uploaded.end() ? QByteArray() : it->second;
}

int Simulator::openConnections() const
{
    QMutexLocker lock(&worker_->mutex);
    return worker_->openCount;
}

std::vector<QVariantList> Simulator::configRows(const QString& table) const
{
    std::vector<QVariantList> rows;
    Worker* w = worker_;
    // Runs between two events of the worker, so an upload whose last frame has been handled is
    // already in the tables.
    QMetaObject::invokeMethod(w, [w, &rows, table] { rows = w->config.rows(table); }, Qt::BlockingQueuedConnection);
    return rows;
}

} // namespace q40sim
