/*
 * Defines the link's shared state, starting idle: no item, nothing received or sent.
 */
#include "link/link_state.h"
#include "link/frame.h"

namespace q40 {

int gCurrentItemId = link::NoItemId;
bool gReceiving = false;
QByteArray gRecvBuffer;
bool gFirstFrameSent = false;
std::vector<int> gTransferItems;
bool gUploadDone = false;

} // namespace q40
