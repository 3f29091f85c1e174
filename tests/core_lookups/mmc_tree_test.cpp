/*
 * Follows the MMC menu from the rows of TREE_TEXT to the nodes of the tree. LoadMmcList picks the
 * rows by flag, applicability and user access and puts them in title order; BuildTreeView then
 * arranges gMmcList by function or by hundred, depending on gTreeMode, and adds the on-line group
 * when gOnLine is set. A leaf key ends in the entry's index in the list, which ties a node back to
 * its entry. For that reason the tests load gMmcList and set the mode before they build a tree,
 * and load it again after changing the country or user mode.
 */
#include "lookup_fixture.h"
#include "core/main_window_port.h"
#include "core/settings.h"
#include "core/mmc_list.h"
#include "core/ui/tree_view.h"
#include "mmc/mmc_groups.h"
#include "mmcapi/mmc_registry.h"

#include <QLabel>
#include <QTreeWidget>
#include "common/test_paths.h"

namespace q40::test {
namespace {

// The status bar of a main window, the rest of it left out.
struct StatusBarOnly : MainWindowPort {
    // Keyed by panel number, so a test can check which panel was written as well as its text.
    std::map<int, QString> panels;
    void applyProgramState(const ProgramStateLayout&) override {}
    void setStatusPanel(int panel, const QString& text) override { panels[panel] = text; }
    QString statusPanel(int panel) const override { return panels.count(panel) ? panels.at(panel) : QString(); }
    void setMainWindowEnabled(bool) override {}
    bool mainWindowEnabled() const override { return true; }
};

// A tree list of our own making: TREE_TEXT is emptied and refilled by each test.
class MmcTree : public LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        reference().execute(QStringLiteral("DELETE * FROM TREE_TEXT"));
        gTreeMode = true;
    }
    void TearDown() override
    {
        // The tests attach pointers to widgets that are local to their bodies and already gone by
        // now. The empty pane replaces those pointers so that none is used later.
        AttachTreePane({});
        LookupFixture::TearDown();
    }
    void row(int msgId, int mmc, int group, int flag, const QString& english, const QVariant& german = QVariant(),
             const QString& country = QString())
    {
        reference().execute(
            QStringLiteral("INSERT INTO TREE_TEXT (msg_id, mmc_no, mmc_group, flag, english, german) VALUES (?, ?, ?, ?, ?, ?)"),
            {msgId, mmc, group, flag, english, german});
        // The INSERT leaves the country Null, and such a row applies in any country the tests use.
        // The update goes by msg_id, so a test that passes a country needs a number of its own for
        // that row.
        if (!country.isEmpty())
            reference().execute(QStringLiteral("UPDATE TREE_TEXT SET country = ? WHERE msg_id = ?"), {country, msgId});
    }
    static QStringList mmcNumbers(const MmcList& list)
    {
        QStringList numbers;
        for (const MmcListEntry& e : list)
            numbers << QString::number(e.mmc_no);
        return numbers;
    }
    // "key(child key, ...)" for every top-level node, in order.
    static QString shape(QTreeWidget& tree)
    {
        QStringList groups;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            QTreeWidgetItem* group = tree.topLevelItem(i);
            QStringList leaves;
            for (int j = 0; j < group->childCount(); ++j)
                leaves << TreeNodeKey(group->child(j));
            groups << TreeNodeKey(group) + QLatin1Char('(') + leaves.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        return groups.join(QLatin1Char(' '));
    }
};

TEST_F(MmcTree, KindIsEveryBitOfTheFlag)
{
    // Flag 5 is 4 + 1 and flag 3 is 2 + 1: both rows have bit 1 and so are in the tree, while 4
    // selects the first for upload and 2 the second for printing. Flag 8 shares no bit with them.
    row(1, 100, 1, 5, QStringLiteral("100 Tree and upload"));
    row(2, 101, 1, 3, QStringLiteral("101 Tree and print"));
    row(3, 102, 1, 8, QStringLiteral("102 Download only"));
    struct Case {
        std::uint8_t kind;
        const char* mmcs;
    };
    const Case cases[] = {{kMmcListTree, "100,101"}, {kMmcListPrintToFile, "101"}, {kMmcListUpload, "100"}, {kMmcListDownload, "102"}};
    for (const Case& c : cases) {
        MmcList list;
        LoadMmcList(c.kind, list);
        EXPECT_EQ(mmcNumbers(list).join(QLatin1Char(',')), QString::fromLatin1(c.mmcs)) << int(c.kind);
    }
}

TEST_F(MmcTree, EntriesInTitleOrderWithTheirOwnIndex)
{
    // The rows are inserted out of order on purpose. By msg_id the list would read 100, 4251, 201,
    // 425; by title 425 comes before 4251, as a blank sorts before a digit.
    row(7, 201, 1, 15, QStringLiteral("201 B"));
    row(5, 100, 1, 15, QStringLiteral("100 A"));
    row(6, 4251, 2, 31, QStringLiteral("4251 C"));
    row(8, 425, 2, 15, QStringLiteral("425 D"));
    MmcList list;
    LoadMmcList(kMmcListTree, list);
    ASSERT_EQ(mmcNumbers(list), (QStringList{"100", "201", "425", "4251"}));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].index, i);
        EXPECT_EQ(list[i].chosen, 255);
    }
    EXPECT_EQ(list[3].msg_id, 6);
    gMmcList = list;
    // This searches by MMC number and returns the position in gMmcList, or -1 if there is none.
    EXPECT_EQ(FirstMmcListIndex(4251), 3);
    EXPECT_EQ(FirstMmcListIndex(999), -1);
    ASSERT_TRUE(GetMmcListEntry(3).has_value());
    EXPECT_EQ(GetMmcListEntry(3)->mmcNo, 4251);
    EXPECT_EQ(GetMmcListEntry(3)->text, QStringLiteral("4251 C"));
    // Four entries have the indexes 0 to 3, so 4 is the first one past the end. An index out of
    // range gives an empty optional, not an exception.
    EXPECT_FALSE(GetMmcListEntry(4).has_value());
    EXPECT_FALSE(GetMmcListEntry(-1).has_value());
    ASSERT_TRUE(FindMmcListEntryByItem(7).has_value());
    // Here the key is the msg_id: item 7 is MMC 201, although it stands at index 1.
    EXPECT_EQ(FindMmcListEntryByItem(7)->mmcNo, 201);
    EXPECT_FALSE(FindMmcListEntryByItem(99).has_value());
    EXPECT_EQ(list[3].mmc_group, 2);
    EXPECT_EQ(list[3].groupFlag, 255);  // bit 16 of the flag
    // Flag 15 is 8 + 4 + 2 + 1 and lacks bit 16; the 31 of MMC 4251 has it.
    EXPECT_EQ(list[0].groupFlag, 0);
}

TEST_F(MmcTree, TitleInTheLanguageElseEnglish)
{
    row(1, 100, 1, 15, QStringLiteral("100 Station"), QStringLiteral("100 Teilnehmer"));
    // A German title of blanks counts as missing, just like the Null one of the next row.
    row(2, 101, 1, 15, QStringLiteral("101 Passcode"), QStringLiteral("   "));
    row(3, 102, 1, 15, QStringLiteral("102 Forward"));
    gLangIndex = 2;  // German
    MmcList list;
    LoadMmcList(kMmcListTree, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].text, QStringLiteral("100 Teilnehmer"));
    EXPECT_EQ(list[1].text, QStringLiteral("101 Passcode"));
    EXPECT_EQ(list[2].text, QStringLiteral("102 Forward"));
}

TEST_F(MmcTree, OnlyRowsThatApply)
{
    row(1, 100, 1, 15, QStringLiteral("100 Everywhere"));
    row(2, 101, 1, 15, QStringLiteral("101 Country five"), QVariant(), onlyCountry(5));
    MmcList list;
    LoadMmcList(kMmcListTree, list);
    EXPECT_EQ(mmcNumbers(list), QStringList{"100"});
    gCountryId = 5;
    // Loading into a filled list replaces its content: the result is 100, 101 and not 100, 100,
    // 101.
    LoadMmcList(kMmcListTree, list);
    EXPECT_EQ(mmcNumbers(list), (QStringList{"100", "101"}));
}

TEST_F(MmcTree, AListHoldsAtMost256Entries)
{
    // A single transaction spans the 300 inserts, so they are not committed one by one.
    reference().beginTrans();
    for (int i = 0; i < 300; ++i)
        row(i + 1, 100 + i, 1, 15, QStringLiteral("%1 Item").arg(100 + i));
    reference().commitTrans();
    MmcList list;
    LoadMmcList(kMmcListTree, list);
    ASSERT_EQ(static_cast<int>(list.size()), kMmcListCapacity);
    // Indexes start at 0, so the last of 256 entries has 255; the other 44 rows are dropped
    // without an error.
    EXPECT_EQ(list.back().index, 255);
}

TEST_F(MmcTree, UserModeOneFollowsTheAccessTable)
{
    row(1, 100, 1, 15, QStringLiteral("100 Allowed"));
    row(2, 101, 1, 15, QStringLiteral("101 Refused"));
    row(3, 830, 8, 15, QStringLiteral("830 Always"));
    row(4, 845, 8, 15, QStringLiteral("845 Always"));
    row(5, 102, 1, 4, QStringLiteral("102 Upload only, refused"));
    row(6, 100, 1, 4, QStringLiteral("100 Upload of an allowed MMC"));
    config().execute(QStringLiteral("INSERT INTO 802 (mmc_no, tenant1, tenant2) VALUES ('100', 1, 0)"));
    // MMC 101 has tenant2 set but tenant1 clear and is refused, so it is the tenant1 column that
    // decides here. MMCs 830 and 845 get no row from this test and appear through the mark in
    // their descriptions.
    config().execute(QStringLiteral("INSERT INTO 802 (mmc_no, tenant1, tenant2) VALUES ('101', 0, 1)"));
    gUserMode = 1;
    // The tree has to be loaded into gMmcList first, since the upload list below is limited to the
    // MMCs found there.
    LoadMmcList(kMmcListTree, gMmcList);
    EXPECT_EQ(mmcNumbers(gMmcList), (QStringList{"100", "830", "845"}));
    MmcList upload;
    LoadMmcList(kMmcListUpload, upload);
    // Upload: the MMCs the tree holds (the refused 101 and 102 are left out).
    EXPECT_EQ(mmcNumbers(upload), (QStringList{"100", "100", "830", "845"}));
    gUserMode = 0;
    LoadMmcList(kMmcListTree, gMmcList);
    // In user mode 0 the access table is ignored: 100, 101, 830 and 845 are back, and the two rows
    // with flag 4 stay out of the tree.
    EXPECT_EQ(gMmcList.size(), 4u);
}

// What the tree shows whatever the access table says is each MMC's description's to say: a
// registration that replaces a description takes the mark on or off with it.
TEST_F(MmcTree, UserModeOneShowsTheMmcsTheirDescriptionsMark)
{
    row(1, 101, 1, 15, QStringLiteral("101 Marked here"));
    row(2, 830, 8, 15, QStringLiteral("830 Unmarked here"));
    ASSERT_NE(FindMmc(101), nullptr);
    ASSERT_NE(FindMmc(830), nullptr);
    // The registrations outlive the test, so the changed marks would reach later tests. The
    // destructor restores them even when an assertion leaves the test early, and it is declared
    // before the first change for that reason.
    struct Restore {
        ~Restore() { RegisterMmcGroups(); }
    } restore;
    RegisterMmc(101, With(*FindMmc(101), [](MmcProcs& procs) { procs.shownToEveryTenant = true; }));
    RegisterMmc(830, With(*FindMmc(830), [](MmcProcs& procs) { procs.shownToEveryTenant = false; }));
    gUserMode = 1;
    LoadMmcList(kMmcListTree, gMmcList);
    EXPECT_EQ(mmcNumbers(gMmcList), QStringList{"101"});
    // Registering the groups again replaces both changed descriptions, so the marks swap back and
    // the next load shows 830 in place of 101.
    RegisterMmcGroups();
    LoadMmcList(kMmcListTree, gMmcList);
    EXPECT_EQ(mmcNumbers(gMmcList), QStringList{"830"});
}

TEST_F(MmcTree, BothLayouts)
{
    row(1, 100, 1, 15, QStringLiteral("100 A"));
    row(2, 105, 2, 15, QStringLiteral("105 B"));
    row(3, 201, 1, 15, QStringLiteral("201 C"));
    LoadMmcList(kMmcListTree, gMmcList);
    QTreeWidget tree;
    gTreeMode = true;
    BuildTreeView(tree);
    // Group 1 becomes "st" and group 2 "tr". The numbers are positions in gMmcList, not within the
    // group: 105 is second in the list, hence tr1, and 201 is third, hence st2.
    EXPECT_EQ(shape(tree), QStringLiteral("st(st0,st2) tr(tr1)"));
    EXPECT_EQ(tree.topLevelItem(0)->text(0), LoadTitleString(6002));
    gTreeMode = false;
    BuildTreeView(tree);
    // The headings now come from the number's hundred, but the leaves keep their keys, so a key
    // finds the same entry in either layout.
    EXPECT_EQ(shape(tree), QStringLiteral("MMC100(st0,tr1) MMC200(st2)"));
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("100..."));
    EXPECT_EQ(FindTreeNode(tree, QStringLiteral("tr1"))->text(0), QStringLiteral("105 B"));
    EXPECT_EQ(TreeLeafIndex(QStringLiteral("tr1")), 1);
    EXPECT_EQ(TreeLeafIndex(QStringLiteral("sy203")), 203);
    // "MMC100" ends in digits too, but it is a heading and has no list index.
    EXPECT_EQ(TreeLeafIndex(QStringLiteral("MMC100")), -1);
}

TEST_F(MmcTree, FourDigitMmcsSortIntoTheirHundred)
{
    row(1, 4251, 2, 15, QStringLiteral("4251 Pair"));
    row(2, 7091, 3, 15, QStringLiteral("7091 Codes"));
    row(3, 990, 1, 15, QStringLiteral("990 Dump"));
    LoadMmcList(kMmcListTree, gMmcList);
    QTreeWidget tree;
    gTreeMode = false;
    BuildTreeView(tree);
    // The hundred comes from the leading digit, so 4251 goes under 400 and not under 4200. The
    // indexes show that titles are compared as text: "990" sorts after "4251" and "7091", where a
    // numeric order would put it first.
    EXPECT_EQ(shape(tree), QStringLiteral("MMC400(tr0) MMC700(co1) MMC900(st2)"));
}

TEST_F(MmcTree, OnLineGroupOnlyOnLineAndLast)
{
    row(1, 108, 6, 15, QStringLiteral("108 Status"));
    row(2, 100, 1, 15, QStringLiteral("100 A"));
    LoadMmcList(kMmcListTree, gMmcList);
    ASSERT_EQ(gMmcList.size(), 2u);  // in the list off-line too
    QTreeWidget tree;
    for (bool byFunction : {true, false}) {
        gTreeMode = byFunction;
        gOnLine = false;
        BuildTreeView(tree);
        EXPECT_EQ(FindTreeNode(tree, QStringLiteral("on")), nullptr);
        gOnLine = true;
        BuildTreeView(tree);
        // MMC 100 gives one heading and the on-line group the other, so 108 is not filed under
        // MMC100 even in the layout by hundred. The count also shows that a rebuild clears the
        // earlier nodes, as the same tree is used throughout.
        ASSERT_EQ(tree.topLevelItemCount(), 2);
        EXPECT_EQ(TreeNodeKey(tree.topLevelItem(1)), QStringLiteral("on"));
        EXPECT_EQ(TreeNodeKey(tree.topLevelItem(1)->child(0)), QStringLiteral("on1"));
    }
}

TEST_F(MmcTree, RefreshNamesTheLayoutStoresItAndShowsThePane)
{
    row(1, 100, 1, 15, QStringLiteral("100 A"));
    LoadMmcList(kMmcListTree, gMmcList);
    // The pane is declared before its children so that they are destroyed first. In the reverse
    // order the pane would delete the tree and label, which live on the stack.
    QWidget pane;
    QTreeWidget tree(&pane);
    QLabel label(&pane);
    AttachTreePane({&tree, &label, &pane});
    gTreeMode = false;
    RefreshTree();
    EXPECT_EQ(label.text(), LoadTitleString(6001));
    EXPECT_EQ(GetRegistryValue(QString(kSettingsApp), QString(kSectionFormDef), QStringLiteral("MENUDISPLAY")), QStringLiteral("0"));
    // A widget starts out hidden and this test never shows the pane, so RefreshTree must have done
    // it.
    EXPECT_FALSE(pane.isHidden());
    gTreeMode = true;
    RefreshTree();
    EXPECT_EQ(label.text(), LoadTitleString(6000));
    EXPECT_EQ(GetRegistryValue(QString(kSettingsApp), QString(kSectionFormDef), QStringLiteral("MENUDISPLAY")), QStringLiteral("1"));
    EXPECT_EQ(shape(tree), QStringLiteral("st(st0)"));
}

TEST_F(MmcTree, CountryChangeRewritesTheHeaderAndRebuildsTheTree)
{
    row(1, 100, 1, 15, QStringLiteral("100 Everywhere"));
    row(2, 101, 1, 15, QStringLiteral("101 Country five"), QVariant(), onlyCountry(5));
    LoadMmcList(kMmcListTree, gMmcList);
    QTreeWidget tree;
    // Label and pane may be null: the rebuild must work with a tree alone.
    AttachTreePane({&tree, nullptr, nullptr});
    StatusBarOnly window;
    SetMainWindowPort(&window);
    SetFileCountry(5, QStringLiteral("Belgium"));
    // The port is a local object, so it is detached before the test ends. The checks below read
    // what it recorded.
    SetMainWindowPort(nullptr);
    EXPECT_EQ(gCountryId, 5);
    EXPECT_EQ(window.panels[3], QStringLiteral("Belgium"));
    auto header = config().openRecordset(QStringLiteral("SELECT * FROM file_info"));
    EXPECT_EQ(header->field(QStringLiteral("country_id")).toInt(), 5);
    EXPECT_EQ(header->field(QStringLiteral("country")).toString(), QStringLiteral("Belgium"));
    // The list loaded above held MMC 100 alone. The leaf st1 for 101 therefore proves that the
    // country change reloaded the list before it rebuilt the tree.
    EXPECT_EQ(shape(tree), QStringLiteral("st(st0,st1)"));
}

// The tree of the real reference data: every MMC of the tree list is a leaf.
TEST(MmcTreeData, EveryMmcOfTheSystemIsInTheTree)
{
    // No fixture stands behind this test, so it sets the program directory, the database and the
    // globals itself. It opens the built reference database directly and not a copy.
    qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
    gDbSheetInfo = db::Database::open(paths::sheetInfoDbPath(), true);
    gCountryId = 1;
    gDbVersion = 411;
    gUserMode = 0;
    gOnLine = false;
    gTreeMode = true;
    LoadMmcList(kMmcListTree, gMmcList);
    QTreeWidget tree;
    BuildTreeView(tree);
    int leaves = 0;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        leaves += tree.topLevelItem(i)->childCount();
    int offLine = 0;
    QSet<int> msgIds;
    for (const MmcListEntry& e : gMmcList) {
        // The program is off-line here, so entries of the on-line group are in the list but have
        // no leaf. Counting the others gives the number of leaves to expect.
        offLine += e.mmc_group != kOnLineGroup;
        // FindMmcListEntryByItem looks entries up by msg_id, so a repeated one would make its
        // answer ambiguous.
        EXPECT_FALSE(msgIds.contains(e.msg_id)) << e.mmc_no;
        msgIds.insert(e.msg_id);
        EXPECT_TRUE(e.text.startsWith(QString::number(e.mmc_no))) << e.mmc_no;
    }
    EXPECT_EQ(leaves, offLine);
    EXPECT_GT(offLine, 200);
    for (int mmc : {100, 201, 315, 4251, 512, 606, 709, 724, 806, 857, 860})
        EXPECT_TRUE(std::any_of(gMmcList.begin(), gMmcList.end(), [&](const MmcListEntry& e) { return e.mmc_no == mmc; })) << mmc;
    // Without a TearDown the database and the list have to be released here, or they would stay in
    // the globals for whatever runs next.
    gDbSheetInfo.reset();
    gMmcList.clear();
}

} // namespace
} // namespace q40::test
