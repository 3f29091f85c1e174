#pragma once
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace q40 {

// The port or item numbers (0 to 32767) chosen in the partial-setting window; empty means
// no restriction. Read while the chosen MMC is fetched, laid out and filled, then emptied.
extern std::vector<std::int16_t> gSelectedPorts;

// True when `value` may be shown under the current partial selection.
bool IsInRequestList(int value);

// Puts gSelectedPorts into the payload of a request frame (byte 6 the payload length,
// entries from byte 8, high byte first). An empty selection, or one of more than 36
// entries (more than a payload holds), leaves the frame alone. A frame too short for the
// entries raises IndexError and is left unchanged.
void PackRequestList(QByteArray& frame);

} // namespace q40
