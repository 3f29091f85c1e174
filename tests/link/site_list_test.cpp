// The site list dialog: the list, adding, applying, editing, updating, deleting, finding, storing.
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "link/site_list.h"
#include "link_fixture.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/grid/grid_events.h"

#include <gtest/gtest.h>

namespace q40::test {
namespace {

using dialogs::MsgResult;
using link::SiteListForm;

// Tests the form without a window or a connection: a database in a temporary folder holds the
// sites, and queued answers stand in for the user at the message boxes.
class SiteList : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDbSheetInfo = db::Database::open(programDbPath("SheetInfo_Q40.mdb"), true);
        // The cache is emptied after the text database changes, here and in TearDown, so that no
        // text outlives the database it came from.
        ResetLanguageCache();
        gDbLink = db::Database::create(dir.filePath(QStringLiteral("LinkInfo_Q40.mdb")));
        db::TableDef def;
        def.name = QStringLiteral("comm_info");
        // The table is built from declared type names. Mind the first two columns: the form keeps
        // the site's name in "address" and its network address in "port".
        for (const auto& [name, type] : {std::pair{"address", "TEXT(255)"}, {"port", "TEXT(21)"}, {"kind", "BYTE"}, {"upgrade", "BIT"}}) {
            db::FieldDef f;
            f.name = QLatin1String(name);
            db::parseDeclaredType(QLatin1String(type), f);
            def.fields.push_back(f);
        }
        gDbLink->createTable(def);
        // Loading the form looks for the stored site by gIpAddr, so a value left by an earlier
        // test would fill the labels.
        gIpAddr.clear();
        gSiteName.clear();
    }

    void TearDown() override
    {
        gDbLink.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
    }

    // The name goes into the column "address" and the address into "port", as the form itself
    // stores them. Kind 1 is what the site list shows.
    void addRow(const QString& name, const QString& address, int kind = 1)
    {
        gDbLink->execute(QStringLiteral("INSERT INTO comm_info (address, port, kind) VALUES (?, ?, ?)"), {name, address, kind});
    }

    // Returns pairs of name and address of one kind, read from the database and not from the grid,
    // so a test can tell a stored change from one on screen only.
    std::vector<std::pair<QString, QString>> stored(int kind = 1) const
    {
        std::vector<std::pair<QString, QString>> out;
        auto rs = gDbLink->openRecordset(QStringLiteral("SELECT * FROM comm_info WHERE kind = ?"), {kind});
        for (; !rs->eof(); rs->moveNext())
            out.emplace_back(rs->field(0).toString(), rs->field(1).toString());
        return out;
    }

    static QString setting(const char* name)
    {
        return GetRegistryValue(QString(kSettingsApp), QString(kSectionCommSetup), QString::fromLatin1(name));
    }

    // Builds a new form each time, so nothing but the database, the globals and the settings
    // carries over from the form before it.
    void open()
    {
        form = std::make_unique<SiteListForm>();
        form->load();
    }

    GridModel& grid() { return form->grdList(); }

    // The cursor moves before the click is fired, in the order a user's click brings, so the
    // handler finds the clicked cell as the current one.
    void click(int row, int col)
    {
        grid().userMoveCursor(row, col);
        grid().fireClick();
    }

    // Types a new text into a cell as the user does, and ends the edit.
    void edit(int row, int col, const QString& typed)
    {
        grid().userMoveCursor(row, col);
        grid().editCell();
        // A failed assertion leaves this helper only, not the test that called it. Committing the
        // edit is what runs the form's checks.
        ASSERT_TRUE(grid().isEditing());
        grid().setEditTextFromView(typed);
        grid().commitEdit();
    }

    void add(const QString& name, const QString& address)
    {
        form->txtAddr().setText(name);
        form->txtTel().setText(address);
        form->cmdAddClick();
    }

    // Row 0 holds the titles, so the search starts at 1. The comparison is exact, which lets a
    // test tell "Lab" from "LAB"; -1 means the name is not in the list.
    int rowOf(const QString& name)
    {
        for (int r = 1; r < grid().rows(); ++r)
            if (grid().textMatrix(r, 1) == name)
                return r;
        return -1;
    }

    // The order of these members counts: they are destroyed from the last to the first, so the
    // form goes before the dialogs it may use, and the scope before the object it refers to.
    QTemporaryDir dir;
    dialogs::ScriptedDialogs scripted;
    dialogs::ScopedDialogs scope{scripted};
    std::unique_ptr<SiteListForm> form;
};

TEST_F(SiteList, AnEmptyListShowsOnlyTheTitlesAndFindStillAnswers)
{
    // An address is stored but no row has it, so both labels must stay empty.
    gIpAddr = QStringLiteral("10.0.0.1");
    open();
    EXPECT_EQ(grid().rows(), 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(grid().colAlignment(c), int(Alignment::CenterCenter));
    EXPECT_EQ(grid().textMatrix(0, 1), text(199));
    EXPECT_TRUE(form->lblAddr().caption().isEmpty());
    EXPECT_TRUE(form->lblTel().caption().isEmpty());
    EXPECT_FALSE(form->findEnabled());
    EXPECT_FALSE(form->applyEnabled() || form->deleteEnabled() || form->updateEnabled());
    scripted.queueInput(QStringLiteral("x"));
    // Code 6 is what Ctrl+F sends. The key still runs the search while its button is disabled, and
    // ends in the message that nothing was found.
    EXPECT_TRUE(form->formKeyPress(6));
    EXPECT_TRUE(scripted.shownMessage(text(2247), text(2250)));
}

TEST_F(SiteList, TheListIsSortedByNameAndShowsTheStoredSite)
{
    addRow(QStringLiteral("Zeta"), QStringLiteral("10.0.0.3"));
    addRow(QStringLiteral("alpha"), QStringLiteral("10.0.0.1"));
    // A row of another kind must not appear: three sites and the title row make four rows.
    addRow(QStringLiteral("Other kind"), QStringLiteral("10.0.0.9"), 2);
    addRow(QStringLiteral("Beta"), QStringLiteral("10.0.0.2"));
    // Only the address is set and the name is left empty, so the name in the label must come from
    // the matching row.
    gIpAddr = QStringLiteral("10.0.0.3");
    open();
    ASSERT_EQ(grid().rows(), 4);
    // The sort ignores case. By character codes "Beta" would stand before "alpha", as B is 66 and
    // a is 97.
    EXPECT_EQ(grid().textMatrix(1, 1), QStringLiteral("alpha"));
    EXPECT_EQ(grid().textMatrix(2, 1), QStringLiteral("Beta"));
    EXPECT_EQ(grid().textMatrix(3, 1), QStringLiteral("Zeta"));
    EXPECT_EQ(grid().textMatrix(3, 0), QStringLiteral("3"));
    // With sites in the list the names are aligned left, while the title above them keeps its own
    // centred alignment.
    EXPECT_EQ(grid().colAlignment(1), int(Alignment::LeftCenter));
    EXPECT_EQ(grid().cellAlignmentAt(0, 1), int(Alignment::CenterCenter));
    EXPECT_EQ(form->lblAddr().caption(), QStringLiteral("Zeta"));
    EXPECT_EQ(form->lblTel().caption(), QStringLiteral("10.0.0.3"));
    EXPECT_EQ(grid().row(), 0);
    EXPECT_EQ(grid().col(), 0);
}

TEST_F(SiteList, FindIsOfferedFromElevenSites)
{
    // Ten sites are the last count without the search and eleven the first with it. The form is
    // opened again because the new row went to the database behind its back.
    for (int i = 0; i < 10; ++i)
        addRow(QStringLiteral("S%1").arg(i), QStringLiteral("10.0.0.%1").arg(i));
    open();
    EXPECT_FALSE(form->findEnabled());
    addRow(QStringLiteral("S10"), QStringLiteral("10.0.0.10"));
    open();
    EXPECT_TRUE(form->findEnabled());
}

// One typed address with either the form it is stored in or the message that refuses it.
struct AddCase {
    const char* typed;
    const char* stored;   // empty: refused
    int message;
    int title;
};

// Names the case in GoogleTest's output by the typed address.
void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << c.typed;
}

class SiteListAdd : public SiteList, public ::testing::WithParamInterface<AddCase> {};

TEST_P(SiteListAdd, TheAddressIsCheckedAndStoredInItsCanonicalForm)
{
    const AddCase& c = GetParam();
    open();
    scripted.queueMessage(MsgResult::No);   // not the applied site
    add(QStringLiteral("Site"), QString::fromLatin1(c.typed));
    // An empty stored text marks a refused address. Accepted ones are finished here, as they have
    // no refusal to check.
    if (*c.stored) {
        EXPECT_EQ(stored(), (std::vector<std::pair<QString, QString>>{{QStringLiteral("Site"), QString::fromLatin1(c.stored)}}));
        EXPECT_TRUE(form->txtTel().text().isEmpty());
        return;
    }
    EXPECT_TRUE(stored().empty()) << c.typed;
    // The first message box is the refusal. Only its beginning is compared, so more text may
    // follow the looked up message.
    const auto prompts = scripted.prompts(dialogs::PromptKind::MessageBox);
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_TRUE(prompts[0].prompt.startsWith(text(c.message))) << c.typed;
    EXPECT_EQ(prompts[0].title, text(c.title)) << c.typed;
    // After a refusal the address box is emptied and gets the focus, ready for another try.
    EXPECT_TRUE(form->txtTel().text().isEmpty());
    EXPECT_EQ(form->focus(), SiteListForm::Control::AddressBox);
}

// Twelve digits without dots are cut into threes: 111 011 001 111 becomes 111.11.1.111. Leading
// zeros and outer spaces are dropped. The same cut gives 256 as the first part of the last case,
// which is above 255.
INSTANTIATE_TEST_SUITE_P(Addresses, SiteListAdd,
                         ::testing::Values(AddCase{"192.168.001.010", "192.168.1.10", 0, 0},
                                           AddCase{"111011001111", "111.11.1.111", 0, 0},
                                           AddCase{" 10.0.0.1 ", "10.0.0.1", 0, 0},
                                           AddCase{"1.2.3", "", 2033, 2024},
                                           AddCase{"1234567890ab", "", 2396, 2024},
                                           AddCase{"256.1.1.1", "", 2025, 2028},
                                           AddCase{"1..2.3", "", 2025, 2028},
                                           AddCase{"256001001001", "", 2025, 2028}));

TEST_F(SiteList, AddNeedsANameAndAnAddress)
{
    open();
    // With one box empty nothing is stored, and the name already typed stays in its box.
    add(QStringLiteral("Lab"), QString());
    EXPECT_TRUE(scripted.shownMessage(text(2000), text(112)));
    EXPECT_EQ(form->txtAddr().text(), QStringLiteral("Lab"));
    EXPECT_TRUE(stored().empty());
}

TEST_F(SiteList, AnAddedSiteMayBecomeTheAppliedSite)
{
    open();
    // The Yes answers the question whether the new site is to be applied. It fills the labels and
    // marks the site as changed, but only OK or Close writes the settings.
    scripted.queueMessage(MsgResult::Yes);
    add(QStringLiteral("Lab"), QStringLiteral("10.1.1.1"));
    EXPECT_EQ(form->lblAddr().caption(), QStringLiteral("Lab"));
    EXPECT_EQ(form->lblTel().caption(), QStringLiteral("10.1.1.1"));
    EXPECT_TRUE(form->siteChanged());
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_TRUE(form->txtAddr().text().isEmpty());
}

TEST_F(SiteList, ANameThatExistsInAnyCaseIsAskedAboutAndDeleteRemovesOnlyTheOneNamed)
{
    addRow(QStringLiteral("Lab"), QStringLiteral("10.0.0.1"));
    open();
    // Answering No to the question about the existing name stores nothing, empties the name box
    // and puts the focus there.
    scripted.queueMessage(MsgResult::No);
    add(QStringLiteral("LAB"), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(stored().size(), 1u);
    EXPECT_TRUE(form->txtAddr().text().isEmpty());
    EXPECT_EQ(form->focus(), SiteListForm::Control::NameBox);

    // Two questions follow each other, so two answers are queued in that order: first about the
    // name, then about applying.
    scripted.queueMessage(MsgResult::Yes);   // add all the same
    scripted.queueMessage(MsgResult::No);    // not applied
    add(QStringLiteral("LAB"), QStringLiteral("10.0.0.2"));
    EXPECT_TRUE(scripted.shownMessage(text(2002) + QStringLiteral("\r\n") + text(2004), text(2003)));
    ASSERT_EQ(stored().size(), 2u);

    // The row is picked by exact case, and the delete must be just as exact. If it ignored case,
    // "Lab" would go with "LAB".
    click(rowOf(QStringLiteral("LAB")), 1);
    scripted.queueMessage(MsgResult::Yes);
    form->cmdDeleteClick();
    EXPECT_EQ(stored(), (std::vector<std::pair<QString, QString>>{{QStringLiteral("Lab"), QStringLiteral("10.0.0.1")}}));
    const auto asked = scripted.prompts(dialogs::PromptKind::MessageBox).last();
    // This question breaks its lines with \n\r, while the one about the existing name uses \r\n.
    // The comparison is exact, so the two must not be evened out here.
    EXPECT_EQ(asked.prompt, text(2243) + QStringLiteral(" : LAB\n\r") + text(2244) + QStringLiteral(" : 10.0.0.2\n\r\n\r") + text(2245));
    EXPECT_EQ(asked.title, text(2246));
    EXPECT_FALSE(form->deleteEnabled());
}

TEST_F(SiteList, ANameWithAnApostropheIsAnOrdinaryValue)
{
    open();
    scripted.queueMessage(MsgResult::No);
    // An apostrophe ends a text literal in SQL, so both the insert and the delete would fail if
    // the name were pasted into the statement as it is.
    add(QStringLiteral("O'Brien's office"), QStringLiteral("10.2.2.2"));
    ASSERT_EQ(stored().size(), 1u);
    click(1, 1);
    scripted.queueMessage(MsgResult::Yes);
    form->cmdDeleteClick();
    EXPECT_TRUE(stored().empty());
}

TEST_F(SiteList, GridEditsAreCheckedWhenTheyEnd)
{
    // After sorting, Lab is row 1 and Office row 2. All the edits below are made in row 2 and
    // checked against row 1.
    addRow(QStringLiteral("Lab"), QStringLiteral("10.0.0.1"));
    addRow(QStringLiteral("Office"), QStringLiteral("10.0.0.2"));
    open();
    // Two names that differ in case only may stand side by side.
    edit(2, 1, QStringLiteral("lab"));
    EXPECT_EQ(grid().textMatrix(2, 1), QStringLiteral("lab"));
    // The same text exactly is refused, naming the other row.
    edit(2, 1, QStringLiteral("Lab "));
    EXPECT_TRUE(scripted.shownMessage(text(2038) + QStringLiteral("\r\n") + text(8344) + QStringLiteral("1 : Lab"), text(2024)));
    EXPECT_EQ(grid().textMatrix(2, 1), QStringLiteral("lab"));
    // Emptying a cell puts its text back without a word.
    const int asked = int(scripted.prompts().size());
    edit(2, 1, QStringLiteral("  "));
    EXPECT_EQ(grid().textMatrix(2, 1), QStringLiteral("lab"));
    EXPECT_EQ(int(scripted.prompts().size()), asked);

    const struct {
        const char* typed;
        const char* shown;
    } addresses[] = {
        {"10.0.0.01", "10.0.0.1"},        // passes the exact duplicate test, then reads as 10.0.0.1
        {"10.1", "10.0.0.1"},
        {"7", "0.0.0.7"},
        {"010.001.000.255", "10.1.0.255"},
        {"1.2.3", "1.2.0.3"},
    };
    for (const auto& a : addresses) {
        edit(2, 2, QString::fromLatin1(a.typed));
        EXPECT_EQ(grid().textMatrix(2, 2), QString::fromLatin1(a.shown)) << a.typed;
    }
    // Each refused text leaves the last good address, 1.2.0.3. Twelve digits without dots are
    // accepted in the address box but not in the grid.
    for (const char* refused : {"111011001111", "1.2.3.4.5", "300.1.1.1"}) {
        edit(2, 2, QString::fromLatin1(refused));
        EXPECT_EQ(grid().textMatrix(2, 2), QStringLiteral("1.2.0.3")) << refused;
    }
    EXPECT_TRUE(scripted.shownMessage(text(2006), text(112)));
    // Nothing reached the database.
    EXPECT_EQ(stored()[1].second, QStringLiteral("10.0.0.2"));
}

TEST_F(SiteList, TheEditorTakesFiftyCharactersOfANameAndOnlyDigitsAndDotsOfAnAddress)
{
    addRow(QStringLiteral("Lab"), QStringLiteral("10.0.0.1"));
    open();
    grid().userMoveCursor(1, 1);
    grid().editCell();
    // The text is filled to the limit first. The next letter is then swallowed, shown by 0, while
    // Backspace, code 8, passes and leaves 49 characters.
    grid().setEditTextFromView(QString(50, QLatin1Char('n')));
    EXPECT_EQ(grid().editKeyPress('x'), 0);
    EXPECT_EQ(grid().editKeyPress(8), 8);
    EXPECT_EQ(grid().editText().size(), 49);
    grid().cancelEdit();

    grid().userMoveCursor(1, 2);
    grid().editCell();
    // The old address is cleared, so the final text consists of the accepted keys alone: 1.9.
    grid().setEditTextFromView(QString());
    for (int key : {'1', '.', '9'})
        EXPECT_EQ(grid().editKeyPress(key), key);
    for (int key : {'a', ' ', '-'})
        EXPECT_EQ(grid().editKeyPress(key), 0);
    EXPECT_EQ(grid().editText(), QStringLiteral("1.9"));
    grid().cancelEdit();

    // Neither the number column nor the title row can be edited.
    grid().select(1, 0);
    grid().editCell();
    EXPECT_FALSE(grid().isEditing());
}

TEST_F(SiteList, ArrowKeysMoveOneCellWithoutWrapAndEnterApplies)
{
    addRow(QStringLiteral("A"), QStringLiteral("10.0.0.1"));
    addRow(QStringLiteral("B"), QStringLiteral("10.0.0.2"));
    open();
    // Returns what the handler leaves of the key; 0 means that the form has used it up and the
    // grid does not act on it as well.
    const auto key = [&](int code) { return grid().fireKeyDown(code, 0); };
    // From the title cell 0, 0 the first Down lands in column 1, not 0: the cursor keys stay out
    // of the number column.
    EXPECT_EQ(key(VbKey::Down), 0);
    EXPECT_EQ(grid().row(), 1);
    EXPECT_EQ(grid().col(), 1);
    // Left in column 1 and a second Right in column 2 change nothing, and Down stops in the last
    // row.
    key(VbKey::Left);
    EXPECT_EQ(grid().col(), 1);
    key(VbKey::Right);
    key(VbKey::Right);
    EXPECT_EQ(grid().col(), 2);
    key(VbKey::Down);
    key(VbKey::Down);
    EXPECT_EQ(grid().row(), 2);
    // Moving by keys also remembers the row, as a click does, and Enter applies that remembered
    // site.
    EXPECT_EQ(form->lblTemp(0).caption(), QStringLiteral("B"));
    EXPECT_EQ(form->lblTemp(1).caption(), QStringLiteral("10.0.0.2"));
    key(VbKey::Return);
    EXPECT_EQ(form->lblAddr().caption(), QStringLiteral("B"));
    EXPECT_TRUE(form->siteChanged());
    EXPECT_TRUE(form->deleteEnabled());
}

TEST_F(SiteList, AClickRemembersTheRowAndEnablesTheButtonsOnASiteOnly)
{
    addRow(QStringLiteral("A"), QStringLiteral("10.0.0.1"));
    open();
    click(1, 2);
    EXPECT_TRUE(form->applyEnabled() && form->deleteEnabled() && form->updateEnabled());
    EXPECT_EQ(form->lblTemp(0).caption(), QStringLiteral("A"));
    // A click on the title row takes the buttons away again, so none of them can act on a row that
    // is not a site.
    click(0, 1);
    EXPECT_FALSE(form->applyEnabled() || form->deleteEnabled() || form->updateEnabled());
}

TEST_F(SiteList, OkStoresTheAppliedSite)
{
    addRow(QStringLiteral("Lab"), QStringLiteral("10.0.0.1"));
    gLinkKind = 1;
    open();
    click(1, 1);
    // Applying only fills the labels. The globals and the settings are written by OK, which is why
    // both are checked after it.
    form->cmdSelectClick();
    form->cmdOkClick();
    EXPECT_TRUE(form->finished());
    EXPECT_EQ(gIpAddr, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(gSiteName, QStringLiteral("Lab"));
    // The setting becomes 2 while the value in memory stays at 1, so the two differ until it is
    // read again.
    EXPECT_EQ(setting("LINKKIND"), QStringLiteral("2"));
    EXPECT_EQ(setting("IP_ADDR"), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(setting("Site_Name"), QStringLiteral("Lab"));
    EXPECT_EQ(gLinkKind, 1);   // the link kind in memory is read at start
}

TEST_F(SiteList, CloseAsksOnlyAfterTheSiteChanged)
{
    addRow(QStringLiteral("Lab"), QStringLiteral("10.0.0.1"));
    open();
    // Nothing was changed, so Close finishes without a question.
    form->cmdCloseClick();
    EXPECT_TRUE(form->finished());
    EXPECT_TRUE(scripted.prompts().isEmpty());

    open();
    click(1, 1);
    // No site is applied here, so deleting one does not count as a change of the site, and Close
    // again asks nothing. The single prompt is the one of the delete.
    scripted.queueMessage(MsgResult::Yes);
    form->cmdDeleteClick();
    form->cmdCloseClick();
    EXPECT_EQ(scripted.prompts().size(), 1);   // the delete question only
}

TEST_F(SiteList, AnAddAnsweredNoShowsTheStoredSiteAgainAndCloseStoresItUnchanged)
{
    addRow(QStringLiteral("Stored"), QStringLiteral("10.0.0.1"));
    addRow(QStringLiteral("Other"), QStringLiteral("10.0.0.2"));
    gIpAddr = QStringLiteral("10.0.0.1");
    gSiteName = QStringLiteral("Stored");
    open();
    click(rowOf(QStringLiteral("Other")), 1);
    form->cmdSelectClick();
    EXPECT_EQ(form->lblAddr().caption(), QStringLiteral("Other"));
    // The No does more than decline the new site: it also drops the earlier choice "Other" and
    // shows the stored site again.
    scripted.queueMessage(MsgResult::No);
    add(QStringLiteral("New"), QStringLiteral("10.0.0.3"));
    EXPECT_EQ(form->lblAddr().caption(), QStringLiteral("Stored"));
    // The mark stays although the labels are back at the stored site. Close therefore still asks,
    // and Yes writes the same values again.
    EXPECT_TRUE(form->siteChanged());
    scripted.queueMessage(MsgResult::Yes);
    form->cmdCloseClick();
    EXPECT_TRUE(scripted.shownMessage(text(2010), text(2011)));
    EXPECT_EQ(setting("IP_Addr"), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(setting("Site_Name"), QStringLiteral("Stored"));
}

TEST_F(SiteList, UpdateReplacesTheListAndTheAppliedSiteFollowsItsEdits)
{
    addRow(QStringLiteral("Lab"), QStringLiteral("10.0.0.1"));
    addRow(QStringLiteral("Office"), QStringLiteral("10.0.0.2"));
    addRow(QStringLiteral("Kept"), QStringLiteral("10.0.0.9"), 2);
    gIpAddr = QStringLiteral("10.0.0.1");
    open();
    // The row number is kept because the name is about to change. The renamed site still sorts
    // before "Office", so the number stays right after the update.
    const int lab = rowOf(QStringLiteral("Lab"));
    edit(lab, 1, QStringLiteral("Lab renamed"));
    // Update replaces the stored rows of this kind by those of the grid. The name has changed but
    // the address has not, so the applied site is still recognised by its address.
    form->cmdUpdateClick();
    EXPECT_EQ(form->lblAddr().caption(), QStringLiteral("Lab renamed"));
    EXPECT_EQ(form->lblTel().caption(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(stored(), (std::vector<std::pair<QString, QString>>{{QStringLiteral("Lab renamed"), QStringLiteral("10.0.0.1")},
                                                                  {QStringLiteral("Office"), QStringLiteral("10.0.0.2")}}));
    EXPECT_EQ(stored(2).size(), 1u);   // other kinds are never touched

    // Now the address changes and the name stays, so the match is made by the name.
    edit(lab, 2, QStringLiteral("10.0.0.5"));
    form->cmdUpdateClick();
    EXPECT_EQ(form->lblTel().caption(), QStringLiteral("10.0.0.5"));

    // With both changed in one update neither matches any longer. The applied site counts as gone,
    // the labels are emptied, and OK then stores an empty address.
    edit(lab, 1, QStringLiteral("Gone"));
    edit(lab, 2, QStringLiteral("10.0.0.6"));
    form->cmdUpdateClick();
    EXPECT_TRUE(form->lblAddr().caption().isEmpty());
    EXPECT_TRUE(form->lblTel().caption().isEmpty());
    EXPECT_TRUE(form->siteChanged());
    form->cmdOkClick();
    EXPECT_TRUE(gIpAddr.isEmpty());
}

TEST_F(SiteList, DeletingTheStoredAndAppliedSiteClearsTheSettingsAtOnce)
{
    addRow(QStringLiteral("Lab"), QStringLiteral("10.0.0.1"));
    gIpAddr = QStringLiteral("10.0.0.1");
    gSiteName = QStringLiteral("Lab");
    // The setting is filled first; otherwise finding it empty at the end would prove nothing.
    SaveRegistryValue(QString(kSettingsApp), QString(kSectionCommSetup), QStringLiteral("IP_ADDR"), gIpAddr);
    open();
    click(1, 1);
    scripted.queueMessage(MsgResult::Yes);
    // OK is never pressed in this test, so the emptied globals and setting do not depend on it.
    form->cmdDeleteClick();
    form->cmdCloseClick();
    EXPECT_TRUE(gIpAddr.isEmpty());
    EXPECT_TRUE(gSiteName.isEmpty());
    EXPECT_TRUE(setting("IP_Addr").isEmpty());
    EXPECT_TRUE(form->lblAddr().caption().isEmpty());
}

TEST_F(SiteList, FindMovesTheCursorOnlyAndStopsWhenTold)
{
    // Two digit numbers keep the sorted order equal to the numeric one: Site 00 is row 1 and Site
    // 11 is row 12.
    for (int i = 0; i < 12; ++i)
        addRow(QStringLiteral("Site %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("10.9.0.%1").arg(i));
    open();
    click(1, 1);
    const QString remembered = form->lblTemp(0).caption();
    // The search ignores case and finds Site 10 and Site 11. Yes goes on from the first hit, No
    // stops at the second, so the end of the list is not reached and no message says so.
    scripted.queueInput(QStringLiteral("site 1"));
    scripted.queueMessage(MsgResult::Yes);
    scripted.queueMessage(MsgResult::No);
    form->cmdFindClick();
    EXPECT_EQ(grid().row(), rowOf(QStringLiteral("Site 11")));
    EXPECT_EQ(grid().col(), 1);
    EXPECT_FALSE(scripted.shownMessage(text(2247), text(2250)));
    // The search moves the cursor without changing the remembered row, which is still Site 00.
    EXPECT_EQ(form->lblTemp(0).caption(), remembered);
    const auto hit = scripted.prompts(dialogs::PromptKind::MessageBox).first();
    EXPECT_EQ(hit.prompt, QStringLiteral("Site 10 : 10.9.0.10\r\n") + text(2251));

    // Delete still names the row clicked last.
    scripted.queueMessage(MsgResult::Yes);
    form->cmdDeleteClick();
    // The cursor stands on Site 11, yet Site 00 is the one deleted: twelve sites less one.
    EXPECT_EQ(stored().size(), 11u);
    EXPECT_EQ(rowOf(remembered), -1);

    // By address, to the end of the list.
    scripted.queueInput(QStringLiteral("10.9.0.1"));
    scripted.queueMessage(MsgResult::Yes);
    scripted.queueMessage(MsgResult::Yes);
    scripted.queueMessage(MsgResult::Yes);
    form->cmdFindClick();
    EXPECT_TRUE(scripted.shownMessage(text(2247), text(2250)));
}

TEST_F(SiteList, TheBoxesMoveTheFocusAndTheAddressBoxLengthFollowsTheDot)
{
    open();
    EXPECT_TRUE(form->txtAddrKeyDown(VbKey::Down));
    EXPECT_EQ(form->focus(), SiteListForm::Control::AddressBox);
    EXPECT_TRUE(form->txtTelKeyDown(VbKey::Up));
    EXPECT_EQ(form->focus(), SiteListForm::Control::NameBox);
    form->txtTel().setText(QStringLiteral("111011001111"));
    // Without a dot 12 characters are enough for four groups of three digits; with dots 15 are
    // needed, for the three dots between them.
    EXPECT_EQ(form->txtTelMaxLength(), 12);
    form->txtTel().setText(QStringLiteral("10.0."));
    EXPECT_EQ(form->txtTelMaxLength(), 15);
    form->txtAddr().setText(QStringLiteral("Lab"));
    form->txtTel().setText(QStringLiteral("10.0.0.7"));
    scripted.queueMessage(MsgResult::No);
    EXPECT_TRUE(form->txtTelKeyDown(VbKey::Return));   // Enter in the address box is Add
    EXPECT_EQ(stored().size(), 1u);
}

// Tests the grid's rule for short addresses directly: numbers fill the places from the left, the
// last one typed goes to the fourth, and what is left out becomes 0.
TEST(NormaliseGridAddress, FillsThePlacesByTheDots)
{
    EXPECT_EQ(link::NormaliseGridAddress(QStringLiteral("10.1")), QStringLiteral("10.0.0.1"));
    // Empty parts count as 0, so two dots alone are a valid address.
    EXPECT_EQ(link::NormaliseGridAddress(QStringLiteral("..")), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(link::NormaliseGridAddress(QStringLiteral("1.2.3.4")), QStringLiteral("1.2.3.4"));
    // A part above 255 gives no result at all instead of a corrected address.
    EXPECT_FALSE(link::NormaliseGridAddress(QStringLiteral("1.2.3.256")));
    // The first part has the value 1 but four digits, and its length alone is enough to refuse it.
    EXPECT_FALSE(link::NormaliseGridAddress(QStringLiteral("0001.2")));
}

} // namespace
} // namespace q40::test
