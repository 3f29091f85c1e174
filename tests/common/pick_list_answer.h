#pragma once
#include "platform/dialogs/scripted_dialogs.h"
#include <QStringList>
#include <initializer_list>

namespace q40::test {

// The user's answer to the next pick list: it is shown, the keys are pressed in its list in turn
// (Down, Return, Escape, ...), and the entries it offered are put into `offered` when one is given.
void QueuePickListKeys(dialogs::ScriptedDialogs& dialogs, std::initializer_list<Qt::Key> keys,
                       QStringList* offered = nullptr);

} // namespace q40::test
