// Entry points whose subsystem is not in this build yet. Each answers with a clear message
// and the neutral result. A subsystem that implements one deletes its stub here.
#include "shell/targets.h"
#include "platform/dialogs/dialog_service.h"

namespace q40 {

using namespace dialogs;

namespace {
void notAvailable(const char* what)
{
    dialogs::dialogs().messageBox(QStringLiteral("%1 is not available in this build.").arg(QLatin1String(what)),
                         QStringLiteral("Dalvora Q40"), MsgIcon::Information, MsgButtons::OK);
}
} // namespace

void PrintFileOfMmc_990() { notAvailable("The MMC 990 export"); }

} // namespace q40
