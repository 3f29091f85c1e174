// The partial-setting window: its lists, moving entries, and what OK and Cancel open.
#include "core/globals.h"
#include "core/lang.h"
#include "core/request_list.h"
#include "platform/grid/list_box_model.h"
#include "select_fixture.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/partial_setting_lists.h"
#include "sheet/select_port_window.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window_host.h"

using namespace q40;
using namespace q40::test;

namespace {

// Tests the window that lets the user pick some of a sheet's ports or items before the sheet
// opens. ListPartialSettingItems and ListPartialSettingPorts supply the entries, each a text with
// a number. The window shows them in a source list and moves them to a target list and back. OK
// hands the numbers in the target list to the sheet through gSelectedPorts, which must be empty
// again once the sheet is open; Cancel opens nothing. The chosen number has to stay with its text
// through sorting and moving, as the texts alone do not name a port.
constexpr int kStation = 0;

struct Entry {
    QString text;
    int number;
    // Compares text and number together, so an entry with the right text but the wrong number
    // fails the test.
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> itemsOf(int mmc)
{
    std::vector<Entry> entries;
    // The entries are kept in the order in which they are supplied, before a list box sorts them.
    ListPartialSettingItems(mmc, [&](const QString& text, int number) { entries.push_back({text, number}); });
    return entries;
}

TEST(PartialSettingMmcs, ExactlyTheElevenMmcsWithAList)
{
    for (int mmc : {102, 108, 112, 115, 304, 314, 321, 409, 701, 712, 722})
        EXPECT_TRUE(IsSpecialMmc(mmc)) << mmc;
    // Neighbours of listed numbers are tried here, and 7220, which begins with the listed 722: the
    // whole number has to match, not its first digits.
    for (int mmc : {0, 100, 103, 305, 700, 723, 7220, 4251})
        EXPECT_FALSE(IsSpecialMmc(mmc)) << mmc;
}

class PartialSettingTest : public SelectFixture {
protected:
    void SetUp() override
    {
        SelectFixture::SetUp();
        setList({{102, 1}, {304, 2}});
        setLayout(102);
        // Only ports of a kind named in the line type are offered, so the ports added with
        // kStation depend on this row.
        setLineType(102, {kStation});
        RegisterRecordingGroup(SheetGroup::G100, calls_, true);
    }
    // Station i gets port 48 + i and number 2000 + i, so port 49 has number 2001. Forty stations
    // reach port 87 and so run into slot 3, which starts at port 72; that slot must hold no
    // excluded card either.
    void addStations(int count)
    {
        // Ports 48 on (card slot 2 of cabinet 0 holds no excluded card).
        for (int i = 0; i < count; ++i)
            addPort(48 + i, kStation, QString::number(2000 + i));
    }
    // Finds the window among the open ones by its type and returns null when there is none. The
    // pointer is of no use after OK or Cancel, so tests call this again to see whether the window
    // has gone.
    SelectPortWindow* selectWindow() const
    {
        for (OpenSheetWindow* w : sheetWindowHost()->openWindows()) {
            if (auto* window = dynamic_cast<SelectPortWindow*>(w))
                return window;
        }
        return nullptr;
    }
    // Moves the first n entries of the source list to the right.
    void choose(SelectPortWindow& window, int n)
    {
        ListBoxModel& source = window.lbSource();
        // Each entry is set or cleared, so marks left from before do not count. The first n are
        // those shown first, that is, in the order of the sorted texts; an n beyond the list takes
        // them all.
        for (int i = 0; i < source.listCount(); ++i)
            source.setSelected(i, i < n);
        window.cmdAdd_Click();
    }
    int dataRows(FrmChild* sheet) const { return sheet->grdForm().rows() - sheet->grdForm().fixedRows(); }

    RecordedCalls calls_;
};

TEST_F(PartialSettingTest, ItemListsOfTheMmcsThatAreNotByPort)
{
    const auto of304 = itemsOf(304);
    // There are 300 items and one closing entry for all of them. The text counts from 1 with three
    // digits while the number counts from 0, so item 149 shows as "150"; the closing entry has
    // number 300, one past the last item.
    ASSERT_EQ(of304.size(), 301u);
    EXPECT_EQ(of304.front(), (Entry{QStringLiteral("001"), 0}));
    EXPECT_EQ(of304[149], (Entry{QStringLiteral("150"), 149}));
    EXPECT_EQ(of304.back(), (Entry{LoadTitleString(8612), 300}));
    EXPECT_EQ(itemsOf(314).size(), 301u);
    const auto of701 = itemsOf(701);
    // Here 30 items with two digits and the entry for all of them make 31.
    ASSERT_EQ(of701.size(), 31u);
    EXPECT_EQ(of701[4], (Entry{QStringLiteral("05"), 4}));
    EXPECT_EQ(of701.back(), (Entry{LoadTitleString(8612), 30}));
    const auto of712 = itemsOf(712);
    ASSERT_EQ(of712.size(), 32u);
    EXPECT_EQ(of712.back(), (Entry{QStringLiteral("32"), 31})) << "no entry for all of them";
    // MMC 102 is offered by port, so the item list has nothing for it.
    EXPECT_TRUE(itemsOf(102).empty());
}

TEST_F(PartialSettingTest, PortEntriesShowBothTenantsNumbers)
{
    setCard(0, 0, 50);                                       // ports 0-23: left out for country 1
    addPort(1, kStation, QStringLiteral("100"));
    addPort(48, kStation, QStringLiteral("201"), QStringLiteral("301"));
    addPort(49, kStation, std::nullopt, QStringLiteral("302"));
    addPort(50, kStation, QStringLiteral("1001"));
    addPort(51, kStation, QStringLiteral(" "), std::nullopt); // no number at all
    std::vector<Entry> entries;
    ListPartialSettingPorts(102, [&](const QString& text, int number) { entries.push_back({text, number}); });
    // A port appears when either tenant has a number for it, and [NONE] fills the other side. Port
    // 1 is missing because of its card, and port 51 because a blank counts as no number. The
    // entries come in port order.
    EXPECT_EQ(entries, (std::vector<Entry>{{QStringLiteral("201 | 301"), 48},
                                           {QStringLiteral("[NONE] | 302"), 49},
                                           {QStringLiteral("1001 | [NONE]"), 50}}));

    openMmc(102);
    SelectPortWindow* window = selectWindow();
    ASSERT_NE(window, nullptr);
    // The window sorts as text, where "1001" comes before "201". The port number 50 has to move up
    // together with its text.
    EXPECT_EQ(window->lbSource().list(0), QStringLiteral("1001 | [NONE]")) << "sorted by text";
    EXPECT_EQ(window->lbSource().itemData(0), 50);
    EXPECT_EQ(gOpenSheetCount, 1);
    EXPECT_EQ(window->mmcText(), QStringLiteral("102"));
    // With nothing chosen OK cannot be pressed, so the Enter key belongs to Cancel.
    EXPECT_FALSE(window->buttonEnabled(SelectPortButton::OK));
    EXPECT_EQ(window->defaultButton(), SelectPortButton::Cancel);
}

// The notice names the MMC and comes before any window of it shows: no empty window stands
// under it.
TEST_F(PartialSettingTest, WithNothingToOfferNoWindowShowsAndTheNoticeNamesTheMmc)
{
    // Starts as true, so the test also fails if the notice is never shown and the callback never
    // runs.
    bool windowUnderTheNotice = true;
    dialogs_.queueMessage(dialogs::MsgResult::OK, [&] {
        windowUnderTheNotice = selectWindow() != nullptr || area_->subWindowList().size() > 0;
    });
    openMmc(102);
    settle();
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(SheetText::NothingToChoose).arg(102),
                                      LoadTitleString(SheetText::EmptySheetTitle)));
    EXPECT_FALSE(windowUnderTheNotice);
    EXPECT_EQ(selectWindow(), nullptr);
    EXPECT_EQ(gOpenSheetCount, 0);
}

// The number of stations offered and chosen, the data rows the sheet must then have, and whether
// the message about too many entries is due.
struct ChoiceCase {
    const char* name;
    int offered;
    int chosen;
    int rows;
    bool message;
};

TEST_F(PartialSettingTest, OkRestrictsTheSheetToAtMost35Entries)
{
    // The cases stand on both sides of the limit: 35 are passed on as chosen, and 36 give all 40
    // rows with a message. Choosing all 40 is over the limit too, but the whole sheet is what was
    // asked for, so there is no message.
    const ChoiceCase cases[] = {
        {"35 chosen: those 35", 40, 35, 35, false},
        {"36 of 40 chosen: the whole sheet, with a message", 40, 36, 40, true},
        {"all 40 chosen: the whole sheet, without a message", 40, 40, 40, false},
        {"two chosen", 40, 2, 2, false},
    };
    addStations(40);
    for (const ChoiceCase& c : cases) {
        // Each case starts without windows and with an empty message record. Otherwise the message
        // of the second case would still be found in the third.
        CloseAllSheets();
        settle();
        dialogs_.clear();
        openMmc(102);
        SelectPortWindow* window = selectWindow();
        ASSERT_NE(window, nullptr) << c.name;
        choose(*window, c.chosen);
        EXPECT_EQ(window->lbTarget().listCount(), c.chosen);
        EXPECT_TRUE(window->buttonEnabled(SelectPortButton::OK));
        EXPECT_EQ(window->defaultButton(), SelectPortButton::OK);
        window->cmdOK_Click();
        settle();
        FrmChild* sheet = sheetOf(102);
        ASSERT_NE(sheet, nullptr) << c.name;
        EXPECT_EQ(dataRows(sheet), c.rows) << c.name;
        EXPECT_EQ(shownText(2401, 2400), c.message) << c.name;
        // A selection left behind would restrict the next sheet that lists ports.
        EXPECT_TRUE(gSelectedPorts.empty()) << c.name;
        EXPECT_EQ(selectWindow(), nullptr) << c.name;
        // The sheet takes the place of the window in the count, which stays at 1 and does not rise
        // to 2.
        EXPECT_EQ(gOpenSheetCount, 1) << c.name;
    }
    // A reload lists every port again.
    sheetOf(102)->ExcutetbrChildFunction(SheetButton::Reload);
    settle();
    SelectPortWindow* again = selectWindow();
    ASSERT_NE(again, nullptr) << "the reload goes through the partial setting again";
    // The earlier choice of two does not limit the new list.
    EXPECT_EQ(again->lbSource().listCount(), 40);
}

TEST_F(PartialSettingTest, EntriesMovedBackAndForthKeepTheirPorts)
{
    addStations(5);
    openMmc(102);
    SelectPortWindow* window = selectWindow();
    ASSERT_NE(window, nullptr);
    window->cmdAddAll_Click();
    EXPECT_EQ(window->lbSource().listCount(), 0);
    EXPECT_FALSE(window->buttonEnabled(SelectPortButton::Add));
    // Back with the two entries 2001 and 2003, then the rest of the right list is chosen.
    ListBoxModel& target = window->lbTarget();
    // The entry also shows the second tenant's part, as in "2001 | [NONE]", so only its start is
    // compared.
    for (int i = 0; i < target.listCount(); ++i)
        target.setSelected(i, target.list(i).startsWith(QLatin1String("2001")) || target.list(i).startsWith(QLatin1String("2003")));
    window->cmdRemove_Click();
    EXPECT_EQ(window->lbSource().listCount(), 2);
    EXPECT_EQ(window->lbSource().itemData(0), 49);
    window->cmdOK_Click();
    settle();
    FrmChild* sheet = sheetOf(102);
    ASSERT_NE(sheet, nullptr);
    std::vector<int> ports;
    for (int r = 1; r < sheet->grdForm().rows(); ++r)
        ports.push_back(sheet->grdForm().textMatrix(r, 0).toInt());
    // Ports 48 to 52 were all moved over, and 2001 and 2003, which are ports 49 and 51, went back.
    // The sheet must list the other three.
    EXPECT_EQ(ports, (std::vector<int>{48, 50, 52}));
}

TEST_F(PartialSettingTest, CancelLeavesNothingOpenAndTheCountAsItWas)
{
    addStations(3);
    openMmc(102);
    SelectPortWindow* window = selectWindow();
    ASSERT_NE(window, nullptr);
    // An entry is moved over first, so that Cancel has a choice to drop.
    choose(*window, 1);
    window->cmdCancel_Click();
    settle();
    EXPECT_EQ(selectWindow(), nullptr);
    EXPECT_EQ(sheetOf(102), nullptr);
    EXPECT_EQ(gOpenSheetCount, 0);
    EXPECT_TRUE(calls_.filled.empty());
    EXPECT_TRUE(gSelectedPorts.empty());
}

TEST_F(PartialSettingTest, OpeningTheSameMmcAgainBringsItsWindowToTheFront)
{
    addStations(3);
    openMmc(102);
    openMmc(102);
    EXPECT_EQ(windowsNamed(QStringLiteral("frmSelectPort")), 1);
    // The second request must not count again, or the count would stay above 0 after the one
    // window closes.
    EXPECT_EQ(gOpenSheetCount, 1);
}

TEST_F(PartialSettingTest, TheSpaceKeyMovesTheSelectedEntries)
{
    addStations(3);
    openMmc(102);
    SelectPortWindow* window = selectWindow();
    ASSERT_NE(window, nullptr);
    window->lbSource().setSelected(0, true);
    // 32 is the code of the space key. The 0 that comes back means the key is used up and does not
    // go on to the list's own handling.
    const int swallowed = window->lbSource().fireKeyPress(32);
    EXPECT_EQ(swallowed, 0);
    EXPECT_EQ(window->lbTarget().listCount(), 1);
    window->lbTarget().setSelected(0, true);
    window->lbTarget().fireKeyPress(32);
    EXPECT_EQ(window->lbTarget().listCount(), 0);
}

TEST_F(PartialSettingTest, ItemsOfMmc304ComeWithTheirItemNumbers)
{
    setLayout(304);
    RegisterRecordingGroup(SheetGroup::G300, calls_);
    openMmc(304);
    SelectPortWindow* window = selectWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->lbSource().listCount(), 301);
    ListBoxModel& source = window->lbSource();
    std::vector<int> chosen;
    for (int i = 0; i < source.listCount(); ++i) {
        // The entries are picked by text because the list is sorted and its positions need not be
        // item numbers. What reaches the target list are the numbers 0 and 149.
        const bool pick = source.list(i) == QLatin1String("001") || source.list(i) == QLatin1String("150");
        source.setSelected(i, pick);
    }
    window->cmdAdd_Click();
    for (int i = 0; i < window->lbTarget().listCount(); ++i)
        chosen.push_back(window->lbTarget().itemData(i));
    EXPECT_EQ(chosen, (std::vector<int>{0, 149}));
}

TEST(SelectPortLayout, TheListsShareTheWindowAboveItsSmallestSize)
{
    // In each of these two calls just one side is too small, so either side alone is enough to
    // refuse a layout.
    EXPECT_FALSE(SelectPortLayoutFor(5399, 8000));
    EXPECT_FALSE(SelectPortLayoutFor(8000, 5899));
    const auto layout = SelectPortLayoutFor(11670, 8595);
    ASSERT_TRUE(layout);
    // All sideways positions start from half the width, 11670 / 2 = 5835. The target list begins
    // at 6540 and is 4635 wide, so it ends at 11175, inside the window.
    EXPECT_EQ(layout->listWidth, 5835 - 1200);
    EXPECT_EQ(layout->listColumns, 3);
    EXPECT_EQ(layout->listHeight, 8595 - 2400);
    EXPECT_EQ(layout->targetLeft, 5835 + 705);
    EXPECT_EQ(layout->buttonLeft, 5835 - 895);
    EXPECT_EQ(layout->okTop, 8595 - 3045);
    EXPECT_EQ(layout->cancelTop, 8595 - 2685);
}

} // namespace
