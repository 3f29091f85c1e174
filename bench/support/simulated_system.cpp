/*
 * Puts a simulator in the telephone system's place and steers the link to it over loopback. Start,
 * connect and stop are called in that order, because connecting relies on the port redirects and
 * gIpAddr that a successful start sets. The simulator object stays the caller's.
 */
#include "support/simulated_system.h"
#include "core/globals.h"
#include "core/settings.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "platform/paths.h"
#include "q40sim/simulator.h"
#include "shell/config_file.h"

#include <cstdio>

namespace bench {

using namespace q40;

bool StartSimulatedSystem(q40sim::Simulator& sim, const QString& systemFile)
{
    if (!CreateWorkDatabase(paths::workDbPath())) {
        std::fprintf(stderr, "no working copy\n");
        return false;
    }
    q40sim::Simulator::Options options;
    options.configPath = systemFile;
    options.referencePath = paths::sheetInfoDbPath();
    q40sim::Identity id;
    id.passcode = QStringLiteral("1234");
    options.identity = id;
    QString error;
    if (!sim.start(options, &error)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(error));
        return false;
    }
    // The simulator's ports are asked for only after it has started.
    link::SetPortRedirect(link::kLinkPort, sim.linkPort());
    link::SetPortRedirect(link::kReloginPort, sim.reloginPort());
    gIpAddr = QStringLiteral("127.0.0.1");
    return true;
}

bool ConnectToSimulatedSystem()
{
    if (!ConnectToSystem(link::kLinkPort)) {
        std::fprintf(stderr, "no session\n");
        return false;
    }
    gOnLine = true;
    return true;
}

void StopSimulatedSystem(q40sim::Simulator& sim)
{
    // The session ends first, while the redirects and the simulator are still in place.
    link::ShutdownLink();
    link::ClearPortRedirects();
    sim.stop();
}

} // namespace bench
