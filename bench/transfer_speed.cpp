// How fast a whole configuration crosses to and from the telephone system: the file at full
// capacity uploaded to the simulated system and downloaded from it into a new file, every item
// of the transfer chosen, beside a loopback echo of the same number of 80-byte frames, each
// answered before the next is sent (what the network allows a peer that answers every frame).
// The time scale is 0.01, as in bench_fetch_speed: the pauses round to 0 and the reply time-out
// stays above what a busy machine takes to answer.
//
//     build/bin/bench_transfer_speed
// The limit: the transfer's frames per second at 80 % or more of the echo's.
#include "core/globals.h"
#include "core/settings.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "link/link_state.h"
#include "link/online.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "q40sim/simulator.h"
#include "shell/targets.h"
#include "support/bench_session.h"
#include "support/simulated_system.h"
#include "transfer/select_item_form.h"
#include "transfer/transfer_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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

void report(const char* what, const Figure& figure, double echo)
{
    const double rate = figure.frames / figure.seconds;
    std::printf("%-9s %s %6d frames in %8.1f ms: %8.0f frames/s   echo %8.0f frames/s   ratio %.2f (limit 0.80)\n",
                what, figure.ok ? "  " : "(failed)", figure.frames, figure.seconds * 1e3, rate, echo, rate / echo);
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
    if (!FetchBaseItemsFromSystem()) {
        std::fprintf(stderr, "the base items did not come\n");
        return 1;
    }

    const Figure down = measure(sim, 2, download);
    const double downEcho = echoFramesPerSecond(down.frames);
    const Figure up = measure(sim, 1, upload);
    const double upEcho = echoFramesPerSecond(up.frames);
    std::printf("whole configuration at full capacity, time scale 0.01\n");
    report("download", down, downEcho);
    report("upload", up, upEcho);

    bench::StopSimulatedSystem(sim);
    return down.ok && up.ok ? 0 : 1;
}
