/*
 * Checks that the Qt views and their models stay in step in both directions. Changes made to a
 * model by code must appear in the widget, and simulated keys and mouse clicks on the widget must
 * reach the model and its event handlers. Tests that send input show the window first; the others
 * compare the widget's state without showing it. The models are declared before the windows or
 * views that use them, so they are destroyed after them.
 */
#include "platform/ui/combo_view.h"
#include "platform/ui/control_views.h"
#include "platform/ui/list_box_view.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace q40;

TEST(ComboView, ShowsTheModelAndPassesTheUsersChoiceAndKeys)
{
    ComboModel model(ItemListModel::Order::Sorted);
    QWidget window;
    auto* view = new ComboView(&model, &window);
    // Sorting is by text, not by number, which puts "1001" before "201" and "30".
    for (const char* t : {"201", "1001", "30"})
        model.addItem(QString::fromLatin1(t));
    ASSERT_EQ(view->count(), 3);
    EXPECT_EQ(view->itemText(0), QStringLiteral("1001"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QList<int> clicks;
    QList<int> keys;
    // Records the index at the moment of the event, which shows that the model has already moved
    // when click fires. Choosing by code fires it as well, hence 0 and then 1.
    model.events().click = [&] { clicks << model.listIndex(); };
    // The handler receives key codes of the model's own, 40 for Down and 13 for Enter, rather than
    // Qt's values.
    model.events().keyDown = [&](int& code, int) { keys << code; };
    model.setListIndex(0);
    EXPECT_EQ(view->currentIndex(), 0);
    QTest::keyClick(view, Qt::Key_Down);   // the user moves to the next item
    EXPECT_EQ(model.listIndex(), 1);
    EXPECT_EQ(clicks, QList<int>({0, 1}));
    EXPECT_EQ(keys, QList<int>({40}));

    model.setAllowsTyping(true);
    ASSERT_NE(view->lineEdit(), nullptr);
    // Without this, the typed characters would join the text of the item chosen above.
    view->lineEdit()->clear();
    QTest::keyClicks(view, QStringLiteral("30"));
    EXPECT_EQ(model.text(), QStringLiteral("30"));
    EXPECT_EQ(model.listIndex(), -1) << "typing chooses nothing";
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(keys.last(), 13) << "the Enter key reaches the key-down handler";
    model.setVisible(false);
    EXPECT_FALSE(view->isVisible());
}

// Whatever changes the model's items, the box holds the same texts in the same order and shows the
// model's current item (the box replaces only what changed).
TEST(ComboView, FollowsEveryChangeOfTheItems)
{
    ComboModel model(ItemListModel::Order::Sorted);
    ComboView view(&model);
    const auto texts = [&view] {
        QStringList shown;
        for (int i = 0; i < view.count(); ++i)
            shown << view.itemText(i);
        return shown;
    };
    // The steps build on one another, so their order matters: each expected list is the result of
    // all changes up to that point. Renaming index 3, for example, turns the "9" left by the
    // previous step into "7".
    const struct {
        const char* change;
        std::function<void()> apply;
        QStringList expected;
    } steps[] = {
        {"added in text order", [&] { for (const char* t : {"5", "3", "9", "3"}) model.addItem(QString::fromLatin1(t)); }, {"3", "3", "5", "9"}},
        {"chosen", [&] { model.setListIndex(2); }, {"3", "3", "5", "9"}},
        {"inserted before the chosen one", [&] { model.addItem(QStringLiteral("1")); }, {"1", "3", "3", "5", "9"}},
        {"one of two equal texts removed", [&] { model.removeItem(1); }, {"1", "3", "5", "9"}},
        {"renamed", [&] { model.setList(3, QStringLiteral("7")); }, {"1", "3", "5", "7"}},
        {"inserted at an index", [&] { model.addItem(QStringLiteral("2"), 1); }, {"1", "2", "3", "5", "7"}},
        {"emptied", [&] { model.clear(); }, {}},
        {"filled again", [&] { for (int n = 10; n < 60; ++n) model.addItem(QString::number(n)); }, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        QStringList expected = step.expected;
        // An empty list stands for "take the model's own texts", used where writing out the
        // expectation would be long or pointless.
        if (expected.isEmpty())
            for (int i = 0; i < model.listCount(); ++i)
                expected << model.list(i);
        EXPECT_EQ(texts(), expected);
        EXPECT_EQ(view.currentIndex(), model.listIndex());
    }
    // The numbers 10 to 59 make 50 items. A fixed count is needed because the last steps compare
    // the view only with the model, and items surviving clear() in both would go unnoticed there.
    EXPECT_EQ(view.count(), 50);
}

TEST(ListBoxView, SpaceSwallowedDoubleClickAndColumns)
{
    ListBoxModel model(ItemListModel::Order::Sorted);
    model.setMultiSelect(int(MultiSelect::Extended));
    model.setColumns(3);
    QWidget window;
    window.resize(300, 200);
    auto* view = new ListBoxView(&model, &window);
    view->setGeometry(0, 0, 300, 200);
    for (int i = 0; i < 30; ++i)
        model.addItem(QString::number(100 + i));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(view->isWrapping()) << "entries flow into columns";

    int spaces = 0, doubles = 0, clicks = 0;
    model.events().keyPress = [&](int& key) {
        if (key == ' ') {
            ++spaces;
            // The key is passed by reference, and setting it to 0 swallows the space; item 2 must
            // still be selected further down.
            key = 0;
        }
    };
    model.events().dblClick = [&] { ++doubles; };
    model.events().click = [&] { ++clicks; };
    model.setListIndex(2);
    EXPECT_TRUE(view->item(2)->isSelected());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(spaces, 1);
    // The position is asked from the view, so the click hits item 4 wherever the column layout
    // puts it.
    const QRect r = view->visualItemRect(view->item(4));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    EXPECT_TRUE(model.selected(4));
    EXPECT_TRUE(model.selected(2)) << "Ctrl adds to the selection";
    // A lower bound: one click comes from setListIndex and one from the mouse.
    EXPECT_GE(clicks, 2);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(doubles, 1);
}

TEST(ControlViews, LabelsAndTextBoxesFollowTheirModels)
{
    LabelModel caption;
    TextBoxModel field;
    QWidget window;
    auto* label = new LabelView(&caption, &window);
    auto* box = new TextBoxView(&field, &window);
    // Set after the views exist, so the texts can match only if the views follow changes, not just
    // read the model once.
    caption.setCaption(QStringLiteral("Tenant"));
    field.setText(QStringLiteral("724"));
    EXPECT_EQ(label->text(), QStringLiteral("Tenant"));
    EXPECT_EQ(box->text(), QStringLiteral("724"));
    caption.setVisible(false);
    // isHidden() is used because the window is not shown: isVisible() would be false in any case.
    EXPECT_TRUE(label->isHidden());
}
