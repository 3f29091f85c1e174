#pragma once
#include <QString>

namespace q40sim {
class Simulator;
}

// The simulated telephone system on loopback for the measures of the link: it serves the
// configuration file `systemFile` (passcode 1234), and the link's ports lead to it.
namespace bench {

// The working copy made as going on-line makes it, and the simulator started. False, with the
// reason on stderr, when either failed.
bool StartSimulatedSystem(q40sim::Simulator& sim, const QString& systemFile);

// The program's session with the system, on-line. False, with the reason on stderr, when not.
bool ConnectToSimulatedSystem();

// Ends the program's session, the redirection of the link's ports and the simulator.
void StopSimulatedSystem(q40sim::Simulator& sim);

} // namespace bench
