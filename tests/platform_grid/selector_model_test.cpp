/*
 * Pins down when combo and list box models raise a click, how they keep items in order, and how
 * the current index moves as items come and go. Code setting an index clicks on every valid
 * choice, while a user action clicks on a change and setting text does not click. Item data
 * travels with its item, which the last list test uses to move entries between two sorted lists.
 */
#include "platform/grid/combo_model.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/list_box_model.h"
#include <gtest/gtest.h>

using namespace q40;

namespace {

QStringList items(const ItemListModel& m)
{
    QStringList out;
    for (int i = 0; i < m.listCount(); ++i)
        out << m.list(i);
    return out;
}

class ComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler records the index it sees during the event, so the list shows both how often
        // clicks came and that the new item was already current.
        combo.events().click = [this] { clicks << combo.listIndex(); };
        for (const char* t : {"one", "two", "three"})
            combo.addItem(QString::fromLatin1(t));
    }
    ComboModel combo;
    QList<int> clicks;
};

} // namespace

TEST(ComboSorted, ListsInCaseInsensitiveTextOrder)
{
    ComboModel sorted(ItemListModel::Order::Sorted);
    // Numbers are ordered as text, character by character, so "1001" comes before "201" and "201"
    // before "30".
    for (const char* t : {"201", "1001", "b", "30", "A", "a"})
        sorted.addItem(QString::fromLatin1(t));
    EXPECT_EQ(items(sorted), QStringList({"1001", "201", "30", "A", "a", "b"}));
    // "1500" falls between "1001" and "201", which is place 1.
    EXPECT_EQ(sorted.addItem(QStringLiteral("1500")), 1) << "AddItem gives the new item's place";
    EXPECT_EQ(sorted.newIndex(), 1);
    sorted.addItem(QStringLiteral("zzz first"), 0);   // an insertion at a place is not sorted
    EXPECT_EQ(sorted.list(0), QStringLiteral("zzz first"));
    // An index equal to the item count is valid and appends.
    sorted.addItem(QStringLiteral("end"), sorted.listCount());
    EXPECT_EQ(sorted.list(sorted.listCount() - 1), QStringLiteral("end"));
}

TEST_F(ComboTest, ListIndexFromCodeFiresClickEveryTime)
{
    combo.setListIndex(1);
    EXPECT_EQ(clicks, QList<int>({1}));
    EXPECT_EQ(combo.text(), QStringLiteral("two"));
    combo.setListIndex(1);
    EXPECT_EQ(clicks, QList<int>({1, 1})) << "also when the item was current already";
    combo.setListIndex(-1);
    EXPECT_EQ(clicks.size(), 2) << "no choice, no click";
    EXPECT_EQ(combo.text(), QString());
}

TEST_F(ComboTest, TextFromCodeFiresNothing)
{
    // The match ignores case and picks "three", but the text keeps the spelling it was given.
    combo.setText(QStringLiteral("THREE"));
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(combo.text(), QStringLiteral("THREE"));
    EXPECT_EQ(combo.listIndex(), 2) << "the item with that text becomes current";
    combo.setText(QStringLiteral("none of them"));
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(ComboTest, TheUsersChoiceClicksOnlyWhenItChanges)
{
    combo.userSelect(0);
    combo.userSelect(0);
    EXPECT_EQ(clicks, QList<int>({0}));
    // "tw" begins "two", but a partial match does not select the item.
    combo.userEditText(QStringLiteral("tw"));
    EXPECT_EQ(combo.listIndex(), -1) << "typing leaves no item chosen";
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(ComboTest, IndexesOutsideTheListAreErrorsExceptReadingList)
{
    // With three items, setListIndex takes -1 to 2, where -1 means no choice. Insertion also takes
    // 3, the append place, so 5 is out of range.
    EXPECT_THROW(combo.setListIndex(3), ControlError);
    EXPECT_THROW(combo.setListIndex(-2), ControlError);
    EXPECT_THROW(combo.removeItem(3), ControlError);
    EXPECT_THROW(combo.itemData(-1), ControlError);
    EXPECT_THROW(combo.addItem(QStringLiteral("x"), 5), ControlError);
    EXPECT_EQ(combo.list(7), QString());
    EXPECT_EQ(combo.list(-1), QString());
}

// The index follows the item, not the place: "two" goes from 1 to 2 when "zero" is put in front
// and back to 1 when that is removed. Removing "two" itself leaves -1.
TEST_F(ComboTest, CurrentItemFollowsInsertsAndRemovals)
{
    combo.setListIndex(1);
    combo.addItem(QStringLiteral("zero"), 0);
    EXPECT_EQ(combo.listIndex(), 2);
    combo.removeItem(0);
    EXPECT_EQ(combo.listIndex(), 1);
    combo.removeItem(1);
    EXPECT_EQ(combo.listIndex(), -1);
    combo.setItemData(0, 4711);
    EXPECT_EQ(combo.itemData(0), 4711);
    combo.clear();
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(combo.text(), QString());
    EXPECT_EQ(combo.newIndex(), -1);
}

TEST_F(ComboTest, KeyDownHandlerSeesTheKey)
{
    int seen = 0;
    combo.events().keyDown = [&seen](int& code, int) { seen = code; code = 0; };
    // The return value is the code as the handler left it, so 0 tells the caller that the key was
    // swallowed.
    EXPECT_EQ(combo.fireKeyDown(13, 0), 0);
    EXPECT_EQ(seen, 13);
}

TEST(ComboWindowless, RaisesNoEventsAndTakesAnyIndex)
{
    ComboModel combo;
    combo.setWindowless(true);
    int clicks = 0;
    combo.events().click = [&clicks] { ++clicks; };
    combo.setListIndex(0);   // an empty list
    EXPECT_EQ(combo.listIndex(), -1);
    combo.addItem(QStringLiteral("1"));
    combo.setListIndex(0);
    EXPECT_EQ(combo.text(), QStringLiteral("1"));
    // An index past the end clears the choice here, where a combo with a window throws.
    combo.setListIndex(9);
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST(ListBox, SortedEntriesWithTheirNumbersAndExtendedSelection)
{
    ListBoxModel list(ItemListModel::Order::Sorted);
    list.setMultiSelect(int(MultiSelect::Extended));
    const QList<QPair<QString, int>> entries = {{"201 | 202", 7}, {"1001 | [NONE]", 9}, {"[NONE] | 33", 12}};
    for (const auto& [text, port] : entries)
        list.setItemData(list.addItem(text), port);
    EXPECT_EQ(items(list), QStringList({"1001 | [NONE]", "201 | 202", "[NONE] | 33"}));
    EXPECT_EQ(list.itemData(0), 9);
    EXPECT_EQ(list.itemData(1), 7);

    int clicks = 0;
    list.events().click = [&clicks] { ++clicks; };
    // Selecting entries from code does not click, unlike setListIndex further down.
    list.setSelected(0, true);
    list.setSelected(2, true);
    EXPECT_EQ(list.selCount(), 2);
    EXPECT_EQ(clicks, 0);
    list.userSetCurrentAndSelection(1, {false, true, false});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.selCount(), 1);
    list.userSetCurrentAndSelection(1, {false, true, false});
    EXPECT_EQ(clicks, 1) << "nothing changed, no click";
    // Adds entry 2 to the selection and leaves entry 1 selected, so the loop below moves two
    // entries.
    list.setListIndex(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(list.selected(2));

    // Moving the selected entries to another list, from the last to the first.
    ListBoxModel target(ItemListModel::Order::Sorted);
    // Running backwards keeps the indexes still to be visited valid, because a removal shifts just
    // the entries behind it.
    for (int i = list.listCount() - 1; i >= 0; --i) {
        if (!list.selected(i))
            continue;
        target.setItemData(target.addItem(list.list(i)), list.itemData(i));
        list.removeItem(i);
    }
    EXPECT_EQ(items(target), QStringList({"201 | 202", "[NONE] | 33"}));
    EXPECT_EQ(target.itemData(1), 12);
    EXPECT_EQ(list.listCount(), 1);
}

TEST(ListBox, KeyPressHandlerSwallowsTheSpaceKey)
{
    ListBoxModel list;
    list.events().keyPress = [](int& key) {
        if (key == ' ')
            key = 0;
    };
    EXPECT_EQ(list.fireKeyPress(' '), 0);
    EXPECT_EQ(list.fireKeyPress('a'), 'a');
    EXPECT_THROW(list.setMultiSelect(3), ControlError);
    EXPECT_THROW(list.setColumns(-1), ControlError);
}
