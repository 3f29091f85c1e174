#pragma once
#include <QString>

namespace q40sim {
class Simulator;
}

// The simulated telephone system on loopback for the measures of the link: it serves the
// configuration file `systemFile` (passcode 1234), and the link's ports lead to it.
namespace bench {

// False, with the reason on stderr, when the simulator did not start.
bool StartSimulatedSystem(q40sim::Simulator& sim, const QString& systemFile);

// Ends the program's session, the redirection of the link's ports and the simulator.
void StopSimulatedSystem(q40sim::Simulator& sim);

} // namespace bench
