// How fast items arrive from the telephone system: frames per second of one large item and of
// the base items of going on-line, with the pauses of the link at 0, beside the rate at which the
// same frames cross the loopback network to a plain socket. The time scale is 0.01: the 10 ms
// pause of an arrival rounds to 0, and the reply time-out is 300 ms (at 0 it would be 0 ms too,
// and every reply would come too late; at 30 ms a busy machine misses one now and then).
//
//     build/bin/bench_fetch_speed [frames of the large item]
#include "core/globals.h"
#include "core/settings.h"
#include "core/wire_pack.h"
#include "link/frame.h"
#include "link/item_store.h"
#include "link/link_session.h"
#include "link/link_state.h"
#include "link/online.h"
#include "platform/paths.h"
#include "q40sim/simulator.h"
#include "support/bench_session.h"
#include "support/simulated_system.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace q40;

namespace {

constexpr int kLargeItem = 5;     // any item the simulator serves from a payload of ours
constexpr int kPayloadPerFrame = 72;

int framesFromSystem(const q40sim::Simulator& sim)
{
    return int(sim.framesToProgram().size());
}

// The same reply read by a plain socket: the network and the simulator alone.
double plainSocketRate(q40sim::Simulator& sim, int frames)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(sim.linkPort()));
    if (!socket.waitForConnected(5000))
        return 0;
    sim.clearLog();
    QElapsedTimer clock;
    clock.start();
    socket.write(link::BuildRequestFrame(kLargeItem, 0xFF, QString()));
    socket.flush();
    qint64 received = 0;
    const qint64 wanted = qint64(frames) * link::kFrameSize;
    while (received < wanted && socket.waitForReadyRead(5000))
        received += socket.readAll().size();
    const double seconds = clock.nsecsElapsed() / 1e9;
    return received / double(link::kFrameSize) / seconds;
}

// The best time of one item's whole reply read by a plain socket: the request's round trip
// through the network and the simulator, with nothing of the program's own around it.
double plainItemMs(QTcpSocket& socket, int item)
{
    double best = 1e9;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer clock;
        clock.start();
        socket.write(link::BuildRequestFrame(item, link::SubWholeItem, QString()));
        socket.flush();
        QByteArray pending;
        bool ended = false;
        while (!ended && socket.waitForReadyRead(5000)) {
            pending += socket.readAll();
            while (!ended && pending.size() >= link::kFrameSize) {
                ended = link::EndsMessage(link::ReadFrameHeader(pending).kind);
                pending.remove(0, link::kFrameSize);
            }
        }
        if (ended)
            best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("Q40_TIME_SCALE", "0.01");
    QCoreApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(10, atoi(argv[1])) : 3000;
    bench::BenchSession session;
    // The system holds what a new file holds: a whole number plan and virtual cabinet.
    const QString system = session.filePath(QStringLiteral("system.QVM"));
    if (!session.ready() || !bench::MakeNewFile(system))
        return 1;
    gDbConfig.reset();

    q40sim::Simulator sim;
    if (!bench::StartSimulatedSystem(sim, system))
        return 1;
    // Rubbish records of the item's own width are skipped as they are stored, as a real reply
    // that does not fit would be; the frames still come and go as any reply's do.
    sim.setItemPayload(kLargeItem, QByteArray(frames * kPayloadPerFrame, '\x01'));

    const double plain = plainSocketRate(sim, frames);

    // Each base item read by a plain socket, the best of several: the network and the simulator
    // alone. It comes first, so that the simulator has read its record layouts (once, as a real
    // system needs not) before the program's fetch is timed.
    struct ItemTime {
        int item;
        double ms = 0;
        int bytes = 0;
        double plainMs = 0;
    };
    std::vector<ItemTime> perItem;
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(sim.linkPort()));
        if (socket.waitForConnected(5000))
            for (int item : link::BaseItemList(gDbVersion, gCountryId))
                perItem.push_back({item, 0, 0, plainItemMs(socket, item)});
    }

    if (!bench::ConnectToSimulatedSystem())
        return 1;
    sim.clearLog();
    QElapsedTimer clock;
    clock.start();
    const bool largeOk = SendRequestAndWait(kLargeItem, 0xFF, QString()).replyOk;
    const double large = framesFromSystem(sim) / (clock.nsecsElapsed() / 1e9);

    sim.clearLog();
    clock.restart();
    const bool base = FetchBaseItemsFromSystem().replyOk;
    const double seconds = clock.nsecsElapsed() / 1e9;
    const int baseFrames = framesFromSystem(sim);

    // Each base item alone, the best of several fetches: where the time of going on-line goes.
    for (ItemTime& t : perItem) {
        double best = 1e9;
        for (int i = 0; i < 10; ++i) {
            clock.restart();
            SendRequestAndWait(t.item, link::SubWholeItem, QString());
            best = std::min(best, clock.nsecsElapsed() / 1e6);
        }
        t.ms = best;
        t.bytes = int(gReassembly.size());
    }

    // The program's own part of an item without the network: the number plan as received, and an
    // empty item, each stored again and again.
    constexpr int kNumberPlanItem = 118;
    SendRequestAndWait(kNumberPlanItem, link::SubWholeItem, QString());
    const int planBytes = int(gReassembly.size());
    double planMs = 1e9;
    for (int i = 0; i < 20; ++i) {
        clock.restart();
        StoreItemToDb(kNumberPlanItem, planBytes);
        planMs = std::min(planMs, clock.nsecsElapsed() / 1e6);
    }
    gReassembly.clear();
    clock.restart();
    for (int i = 0; i < 200; ++i)
        StoreItemToDb(141, 0);
    const double storeMs = clock.nsecsElapsed() / 1e6 / 200;

    std::printf("plain socket, %d frames: %.0f frames/s\n", frames, plain);
    std::printf("storing an empty item: %.2f ms\n", storeMs);
    std::printf("storing the number plan as received (%d bytes): %.2f ms\n", planBytes, planMs);
    std::printf("item of %d frames%s: %.0f frames/s\n", frames, largeOk ? "" : " (failed)", large);
    std::printf("base items%s, %d frames: %.0f frames/s (%.1f ms)\n", base ? "" : " (failed)", baseFrames,
                baseFrames / seconds, seconds * 1e3);

    for (const ItemTime& t : perItem)
        std::printf("  item %d: %.2f ms, %d bytes (plain socket %.2f ms)\n", t.item, t.ms, t.bytes,
                    t.plainMs);
    bench::StopSimulatedSystem(sim);
    return 0;
}
