// How fast a whole configuration crosses to and from the telephone system: the file at full
// capacity uploaded to the simulated system and downloaded from it into a new file, every item
// of the transfer chosen, beside a loopback echo of the same number of 80-byte frames, each
// answered before the next is sent (what the network allows a peer that answers every frame).
// The time scale is 0.01, as in bench_fetch_speed: the pauses round to 0 and the reply time-out
// stays above what a busy machine takes to answer.
//
//     build/bin/bench_transfer_speed
// The limit: the transfer's frames per second at 80 % or more of the echo's. Beside it, the same
// echo through Qt's sockets and the program's own wait on both sides, the most a link built on
// them can do when every frame waits for its answer.
#include "core/globals.h"
#include "core/settings.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "link/link_state.h"
#include "link/online.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "platform/timing.h"
#include "q40sim/simulator.h"
#include "support/bench_session.h"
#include "support/simulated_system.h"
#include "transfer/select_item_form.h"
#include "transfer/transfer_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdio>
#include <thread>

using namespace q40;

namespace {

constexpr int kEchoFrame = 80;

bool sendAll(int fd, const char* data, int size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, std::size_t(size), 0);
        if (sent <= 0)
            return false;
        data += sent;
        size -= int(sent);
    }
    return true;
}

bool receiveAll(int fd, char* data, int size)
{
    while (size > 0) {
        const ssize_t got = ::recv(fd, data, std::size_t(size), 0);
        if (got <= 0)
            return false;
        data += got;
        size -= int(got);
    }
    return true;
}

void noDelay(int fd)
{
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// Frames per second of `frames` 80-byte frames sent over loopback, each echoed back by a thread
// before the next goes.
double echoFramesPerSecond(int frames)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 1) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener);
        return 0;
    }
    std::thread echo([listener, frames] {
        const int peer = ::accept(listener, nullptr, nullptr);
        noDelay(peer);
        char frame[kEchoFrame];
        for (int i = 0; i < frames && receiveAll(peer, frame, kEchoFrame); ++i)
            sendAll(peer, frame, kEchoFrame);
        ::close(peer);
    });
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    double rate = 0;
    if (::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        noDelay(client);
        char frame[kEchoFrame] = {};
        QElapsedTimer clock;
        clock.start();
        int done = 0;
        while (done < frames && sendAll(client, frame, kEchoFrame) && receiveAll(client, frame, kEchoFrame))
            ++done;
        rate = done / (clock.nsecsElapsed() / 1e9);
    }
    ::close(client);
    echo.join();
    ::close(listener);
    return rate;
}

// The same echo through Qt's sockets and event loops on both sides: the peer on a thread of its
// own, each answer awaited by the program's own wait. What the program's machinery allows a link
// that waits for an answer to every frame, as an upload does.
double eventLoopEchoFramesPerSecond(int frames)
{
    QThread peerThread;
    QObject context;
    context.moveToThread(&peerThread);
    peerThread.start();
    QTcpServer* server = nullptr;
    quint16 port = 0;
    QMetaObject::invokeMethod(&context, [&] {
        server = new QTcpServer;
        if (server->listen(QHostAddress::LocalHost, 0))
            port = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, server, [s = server] {
            QTcpSocket* peer = s->nextPendingConnection();
            peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] {
                while (peer->bytesAvailable() >= kEchoFrame)
                    peer->write(peer->read(kEchoFrame));
                peer->flush();
            });
        }); }, Qt::BlockingQueuedConnection);

    double rate = 0;
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    if (port != 0 && client.waitForConnected(5000)) {
        client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const QByteArray frame(kEchoFrame, '\0');
        QElapsedTimer clock;
        clock.start();
        int done = 0;
        for (; done < frames; ++done) {
            client.write(frame);
            client.flush();
            if (!timing::waitUntil([&client] { return client.bytesAvailable() >= kEchoFrame; }, 5000))
                break;
            client.read(kEchoFrame);
        }
        rate = done / (clock.nsecsElapsed() / 1e9);
    }
    client.abort();
    QMetaObject::invokeMethod(&context, [&] { delete server; }, Qt::BlockingQueuedConnection);
    peerThread.quit();
    peerThread.wait();
    return rate;
}

// Runs the transfer of `mode` (1 upload, 2 download) with every offered item chosen.
void runWholeTransfer(int mode)
{
    gTransferMode = std::uint8_t(mode);
    transfer::SelectItemForm form;
    form.Form_Load();
    for (MmcListEntry& entry : gLoadItems)
        entry.chosen = 255;
    form.DispItemListIntoGrid();
    form.cmdButton_Click(0);
    transfer::RunTransferJob(form.pressedButton());
}

struct Figure {
    double seconds = 0;
    int frames = 0;
    bool ok = false;
};

// The frames of the transfer that carry records: from the system on a download, to it on an
// upload (the other way go the acknowledgements and requests, one per frame or item).
Figure measure(q40sim::Simulator& sim, int mode, const QString& file)
{
    gDbConfig.reset();
    gDbConfig = db::Database::open(file);
    gFilePath = file;
    sim.clearLog();
    QElapsedTimer clock;
    clock.start();
    runWholeTransfer(mode);
    Figure figure;
    figure.seconds = clock.nsecsElapsed() / 1e9;
    figure.frames = int(mode == 1 ? sim.framesFromProgram().size() : sim.framesToProgram().size());
    figure.ok = gOnLine;
    return figure;
}

// What the program said to the user during a transfer that ended off-line.
void printMessages(const dialogs::ScriptedDialogs& answers)
{
    for (const dialogs::Prompt& p : answers.prompts(dialogs::PromptKind::MessageBox))
        std::fprintf(stderr, "  message: %s\n", qPrintable(QString(p.title + QStringLiteral(": ") + p.prompt).simplified()));
}

void report(const char* what, const Figure& figure, double echo, double loopEcho)
{
    const double rate = figure.frames / figure.seconds;
    std::printf("%-9s %s %6d frames in %8.1f ms: %8.0f frames/s   echo %8.0f frames/s   ratio %.2f (limit 0.80)"
                "   event-loop echo %8.0f frames/s, ratio %.2f\n",
                what, figure.ok ? "  " : "(failed)", figure.frames, figure.seconds * 1e3, rate, echo, rate / echo,
                loopEcho, rate / loopEcho);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("Q40_TIME_SCALE", "0.01");
    bench::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    bench::BenchSession session;
    // The system holds the file at full capacity; the program uploads a copy of it and downloads
    // into a new file.
    const QString system = session.filePath(QStringLiteral("system.QVM"));
    const QString upload = session.filePath(QStringLiteral("upload.QVM"));
    const QString download = session.filePath(QStringLiteral("download.QVM"));
    if (!session.ready() || !bench::MakeFullFile(system))
        return 1;
    gDbConfig.reset();
    if (!QFile::copy(system, upload) || !QFile::copy(paths::templateDbPath(), download)) {
        std::fprintf(stderr, "no copies of the file\n");
        return 1;
    }

    q40sim::Simulator sim;
    if (!bench::StartSimulatedSystem(sim, system) || !bench::ConnectToSimulatedSystem())
        return 1;
    if (!FetchBaseItemsFromSystem().replyOk) {
        std::fprintf(stderr, "the base items did not come\n");
        return 1;
    }

    session.answers().clear();
    const Figure down = measure(sim, 2, download);
    if (!down.ok)
        printMessages(session.answers());
    session.answers().clear();
    const double downEcho = echoFramesPerSecond(down.frames);
    const double downLoopEcho = eventLoopEchoFramesPerSecond(down.frames);
    const Figure up = measure(sim, 1, upload);
    if (!up.ok)
        printMessages(session.answers());
    const double upEcho = echoFramesPerSecond(up.frames);
    const double upLoopEcho = eventLoopEchoFramesPerSecond(up.frames);
    std::printf("whole configuration at full capacity, time scale 0.01\n");
    report("download", down, downEcho, downLoopEcho);
    report("upload", up, upEcho, upLoopEcho);

    bench::StopSimulatedSystem(sim);
    return down.ok && up.ok ? 0 : 1;
}
