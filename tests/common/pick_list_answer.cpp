/*
 * Queues a scripted answer that runs later, when the next modal form opens, and works the pick
 * list by key presses.
 */
#include "common/pick_list_answer.h"
#include "platform/ui/list_box_view.h"
#include "rules/ui/frm_pick_list.h"
#include <QTest>
#include <vector>

namespace q40::test {

void QueuePickListKeys(dialogs::ScriptedDialogs& dialogs, std::initializer_list<Qt::Key> keys, QStringList* offered)
{
    // The keys are copied into a vector because an initializer_list does not outlive the call;
    // `offered` stays a plain pointer, so its list must still exist when the dialog opens.
    dialogs.queueModal([keys = std::vector<Qt::Key>(keys), offered](QObject* form) {
        auto* pick = qobject_cast<frmPickList*>(form);
        EXPECT_NE(pick, nullptr);
        if (!pick)
            return 0;
        pick->show();
        if (offered)
            for (int i = 0; i < pick->lstCellItem().listCount(); ++i)
                *offered << pick->lstCellItem().list(i);
        for (const Qt::Key key : keys)
            QTest::keyClick(pick->listView(), key);
        return 0;
    });
}

} // namespace q40::test
