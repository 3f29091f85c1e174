/*
 * Drives the real pick list window with keys and mouse and checks what it leaves behind. offer()
 * queues a script for the next modal window and then lets the pick list open it; the script copies
 * the items and the caption, acts on the window and notes whether it is still visible. The outcome
 * is read from the return value, gEditAccepted, gPickedText and cell (1, 2), which gets the choice
 * or the old text.
 */
#include "platform/ui/list_box_view.h"
#include "rules/edit_state.h"
#include "rules/pick_list.h"
#include "rules/ui/frm_pick_list.h"
#include "rules_fixture.h"
#include <QTest>

using namespace q40;
using namespace q40::test;

namespace {

// The pick list window as the rules show it, driven by keys and clicks while it is up.
class PickListWindowTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        InstallPickListWindow();
        layout(950, 3, 4);
        sheet.grdForm().setTextMatrix(1, 2, QStringLiteral("TYPED"));
        sheet.grdForm().select(1, 2);
        // Assigned after the select so that entering the cell cannot replace it. It differs from
        // TYPED, which lets a test tell a restored cell from an untouched one.
        gOldCellText = QStringLiteral("OLD");
        for (int i = 1; i <= 12; ++i)
            list.addItem(QStringLiteral("P%1").arg(i));
        list.addItem(QString());   // empty values are not offered
    }
    void TearDown() override
    {
        SetPickListWindow(nullptr);
        RulesTest::TearDown();
    }
    // Shows the list; `drive` acts on the window while it is up.
    bool offer(const std::function<void(frmPickList&)>& drive)
    {
        // The script must be queued before list.offer() runs, since that call opens the window.
        // Capturing by reference works because the script is used up within this function.
        dialogs.queueModal([&](QObject* form) {
            auto* window = qobject_cast<frmPickList*>(form);
            EXPECT_NE(window, nullptr);
            if (!window)
                return 0;
            window->show();
            // Key and mouse events need a window that is really on screen.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            // A test may call offer() more than once, so the items of the previous window are
            // dropped.
            shownItems.clear();
            for (int i = 0; i < window->lstCellItem().listCount(); ++i)
                shownItems << window->lstCellItem().list(i);
            caption = window->windowTitle();
            drive(*window);
            stillShown = window->isVisible();
            return 0;
        });
        gEditAccepted = true;
        return list.offer(sheet);
    }

    PickList list;
    QStringList shownItems;
    QString caption;
    bool stillShown = true;
};

} // namespace

TEST_F(PickListWindowTest, ItemsAreShownInTextOrder)
{
    offer([](frmPickList& w) { QTest::keyClick(w.listView(), Qt::Key_Escape); });
    // The order is that of texts, not numbers: P10 to P12 come before P2, and the empty item is
    // gone.
    EXPECT_EQ(shownItems, QStringList({"P1", "P10", "P11", "P12", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}));
    EXPECT_EQ(caption, QStringLiteral("Input Error! (Invalid Data)"));
    EXPECT_EQ(dialogs.prompts(dialogs::PromptKind::Modal).first().formName, QStringLiteral("frmPickList"));
}

TEST_F(PickListWindowTest, EscapeAndLettersCloseWithoutAChoice)
{
    for (const auto key : {Qt::Key_Escape, Qt::Key_X}) {
        // The previous round put OLD into the cell; without the reset the second key would prove
        // nothing.
        sheet.grdForm().setTextMatrix(1, 2, QStringLiteral("TYPED"));
        EXPECT_FALSE(offer([key](frmPickList& w) { QTest::keyClick(w.listView(), key); }));
        EXPECT_FALSE(stillShown);
        EXPECT_FALSE(gEditAccepted);
        EXPECT_EQ(gPickedText, QString());
        EXPECT_EQ(cell(1, 2), QStringLiteral("OLD"));
    }
}

TEST_F(PickListWindowTest, EnterBeforeAnySelectionIsNoChoice)
{
    EXPECT_FALSE(offer([](frmPickList& w) { QTest::keyClick(w.listView(), Qt::Key_Return); }));
    EXPECT_EQ(cell(1, 2), QStringLiteral("OLD"));
}

TEST_F(PickListWindowTest, DigitMovesAndEnterOrSpaceChooses)
{
    EXPECT_TRUE(offer([](frmPickList& w) {
        // Nothing is selected at first, so the first Down reaches P1 and the second P10.
        QTest::keyClick(w.listView(), Qt::Key_Down);
        QTest::keyClick(w.listView(), Qt::Key_Down);
        QTest::keyClick(w.listView(), Qt::Key_Return);
    }));
    EXPECT_FALSE(stillShown);
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QStringLiteral("P10"));

    list = PickList();
    for (const char* item : {"201", "305", "310"})
        list.addItem(QString::fromLatin1(item));
    EXPECT_TRUE(offer([](frmPickList& w) {
        // The digit jumps to the first item that begins with it, 305 and not 310, and Space takes
        // it.
        QTest::keyClick(w.listView(), Qt::Key_3);
        QTest::keyClick(w.listView(), Qt::Key_Space);
    }));
    EXPECT_EQ(cell(1, 2), QStringLiteral("305"));
}

TEST_F(PickListWindowTest, DoubleClickChoosesTheItem)
{
    EXPECT_TRUE(offer([](frmPickList& w) {
        ListBoxView* view = w.listView();
        // Counted from 0 in text order, item 2 is P11. Its rectangle is in viewport coordinates,
        // so the clicks go to the viewport.
        const QRect rect = view->visualItemRect(view->item(2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }));
    EXPECT_EQ(cell(1, 2), QStringLiteral("P11"));
    EXPECT_TRUE(gEditAccepted);
}
