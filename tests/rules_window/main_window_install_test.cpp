// The main window puts the editing rules to work when it is built, so that every sheet window
// of the program edits under them.
#include "core/globals.h"
#include "core/lang.h"
#include "platform/paths.h"
#include "rules/edit_state.h"
#include "rules/pick_list.h"
#include "rules_window_fixture.h"
#include "sheet/sheet_edit_hooks.h"
#include "shell/ui/mdi_konfo.h"

using namespace q40;
using namespace q40::test;

namespace {

class MainWindowInstall : public RulesWindowFixture {
protected:
    void SetUp() override
    {
        RulesWindowFixture::SetUp();
        // As the process starts: nothing installed yet.
        sheetEditHooks() = SheetEditHooks{};
        SetPickListWindow(nullptr);
    }
};

} // namespace

TEST_F(MainWindowInstall, TheMainWindowInstallsTheRulesAndThePickListWindow)
{
    ASSERT_FALSE(sheetEditHooks().afterEdit);
    mdiKonfo window;
    const SheetEditHooks& hooks = sheetEditHooks();
    EXPECT_TRUE(hooks.enterCell && hooks.beforeEdit && hooks.keyPressEdit && hooks.afterEdit && hooks.dblClick
                && hooks.keyDown);

    // A pick list now comes up in frmPickList, through the dialog service.
    ModelSheet sheet(SheetKind::Window);
    sheet.grdForm().setRows(2);
    sheet.grdForm().setCols(2);
    sheet.grdForm().select(1, 1);
    PickList list;
    list.addItem(QStringLiteral("201"));
    dialogs_.queueModal([](QObject*) { return 0; });
    list.offer(sheet);
    const auto modals = dialogs_.prompts(dialogs::PromptKind::Modal);
    ASSERT_EQ(modals.size(), 1);
    EXPECT_EQ(modals[0].formName, QStringLiteral("frmPickList"));
}
