// The number plan (MMC 724): the rows of every port, the group shown, the records saved, and
// its editing rule with the duplicate-number dialog.
#include "common/sheet_harness.h"
#include "core/lang.h"
#include "mmc/720/group_720.h"
#include "mmc/720/ui/frm_duplicate.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_globals.h"
#include <QDir>
#include <QTableWidget>
#include <QTest>

namespace q40::test {
namespace {

class NumberPlan : public SheetHarness {
protected:
    int groupIndex(const QString& name)
    {
        for (int i = 0; i < sheet()->cboGroup().listCount(); ++i) {
            if (sheet()->cboGroup().list(i) == name)
                return i;
        }
        return -1;
    }
    void showGroup(const QString& name)
    {
        const int index = groupIndex(name);
        ASSERT_GE(index, 0) << name.toStdString();
        selectGroup(index);
    }
    bool shown(int port) { return grid().rowShown(rowOfPort(port)); }
};

// A feature port without a record shows its default number in both tenants, and a save gives
// it a record with the feature device.
TEST_F(NumberPlan, FeatureWithoutRecordShowsItsDefaultAndSavesIt)
{
    useFile();
    execute(QStringLiteral("DELETE FROM 724 WHERE port_no = ?"), {503});   // feature 1
    ASSERT_NE(open(724), nullptr);
    showGroup(QStringLiteral("FEATURE"));
    const int row = rowOfPort(503);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(grid().rowShown(row));
    EXPECT_EQ(rowTexts(row, 4, 6), (QStringList{QStringLiteral("Call Pickup"), QStringLiteral("501"), QStringLiteral("501")}));
    EXPECT_EQ(grid().colWidth(2), 0);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("724"), 1, QStringLiteral("port_no = ?"), {503}), 208);
    EXPECT_EQ(stored(QStringLiteral("724"), 2, QStringLiteral("port_no = ?"), {503}), QStringLiteral("501"));
    EXPECT_EQ(stored(QStringLiteral("724"), 3, QStringLiteral("port_no = ?"), {503}), QStringLiteral("501"));
    // A feature whose record holds no number shows none.
    EXPECT_EQ(cell(rowOfPort(504), 5), QString());
}

// A loop trunk with caller id shows as a loop trunk unless its card is the module trunk card;
// the save keeps the stored code.
struct TrunkCase {
    int card;
    QString shown;
    QString name;
};
void PrintTo(const TrunkCase& c, std::ostream* os) { *os << "card " << c.card; }

class CallerIdTrunk : public NumberPlan, public ::testing::WithParamInterface<TrunkCase> {};

TEST_P(CallerIdTrunk, ShowsAsLoopTrunkOffItsCard)
{
    const TrunkCase c = GetParam();
    useFile();
    execute(QStringLiteral("UPDATE 806 SET card_id = ? WHERE cabinet_no = 0 AND slot_no = 0"), {c.card});
    addStation(10, 19, QStringLiteral("701"));
    ASSERT_NE(open(724), nullptr);
    const int row = rowOfPort(10);
    EXPECT_EQ(cell(row, 1), c.shown);
    EXPECT_EQ(cell(row, 4), c.name);
    EXPECT_EQ(cell(row, 5), QStringLiteral("701"));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("724"), 1, QStringLiteral("port_no = ?"), {10}), 19);
}

INSTANTIATE_TEST_SUITE_P(NumberPlan, CallerIdTrunk,
                         ::testing::Values(TrunkCase{255, QStringLiteral("6"), QStringLiteral("LOOP TRUNK")},
                                           TrunkCase{72, QStringLiteral("19"), QStringLiteral("LOOP TRUNK-CID")}));

// From V4.10 a virtual port shows when its slot's card suits the group; a group switch numbers
// the shown virtual ports on across slots, where the fill numbers each slot from 1.
TEST_F(NumberPlan, VirtualPortsShowByTheirSlotsCard)
{
    useFile({.version = 411});
    execute(QStringLiteral("DELETE FROM 857"));
    putRecord(QStringLiteral("857"), {{0, 0}, {1, 0}, {2, 192}, {3, 0}});
    putRecord(QStringLiteral("857"), {{0, 0}, {1, 1}, {2, 193}, {3, 0}});
    putRecord(QStringLiteral("857"), {{0, 0}, {1, 2}, {2, 194}, {3, 0}});
    addStation(10, 1, QStringLiteral("201"));
    ASSERT_NE(open(724), nullptr);
    EXPECT_FALSE(shown(240));   // the first group is a cabinet's
    EXPECT_TRUE(shown(10));

    showGroup(QStringLiteral("VIRTUAL-EXT"));
    EXPECT_TRUE(shown(240));
    EXPECT_TRUE(shown(255));
    EXPECT_FALSE(shown(256));   // an IP card's slot
    EXPECT_FALSE(shown(264));   // no card record: the row keeps its hidden flag
    EXPECT_FALSE(shown(10));
    EXPECT_EQ(cell(rowOfPort(240), 3), QStringLiteral("1"));
    EXPECT_EQ(cell(rowOfPort(248), 3), QStringLiteral("9"));
    EXPECT_EQ(grid().colWidth(3), 600);

    // The fill of that group numbers per slot and widens the slot and position columns.
    gActiveSheet = sheet();
    Set_SheetOfMmc(724, 0, groupIndex(QStringLiteral("VIRTUAL-EXT")));
    EXPECT_EQ(cell(rowOfPort(248), 3), QStringLiteral("1"));
    EXPECT_EQ(grid().colWidth(2), 1500);
    EXPECT_EQ(grid().textMatrix(0, 3), LoadTitleString(9226));
}

// A group that no port range carries hides every row.
TEST_F(NumberPlan, UnknownGroupHidesEveryRow)
{
    useFile();
    ASSERT_NE(open(724), nullptr);
    gActiveSheet = sheet();
    Set_SheetOfMmc_724_byGroupName(QStringLiteral("NO-SUCH-GROUP"));
    int shownRows = 0;
    for (int r = grid().fixedRows(); r < grid().rows(); ++r)
        shownRows += grid().rowShown(r) ? 1 : 0;
    EXPECT_EQ(shownRows, 0);
    EXPECT_EQ(grid().colWidth(2), 0);
    EXPECT_EQ(grid().colWidth(3), 600);
    EXPECT_EQ(grid().textMatrix(0, 3), LoadTitleString(8277));
}

// Typed numbers are saved after Reload and reopening the file; a number of blanks stores "".
TEST_F(NumberPlan, TypedNumbersAreKept)
{
    useFile();
    addStation(10, 1, QStringLiteral("201"));
    addStation(11, 1, QString());
    ASSERT_NE(open(724), nullptr);
    ASSERT_TRUE(type(rowOfPort(11), 5, QStringLiteral("2050")));
    put(rowOfPort(10), 6, QStringLiteral("   "));
    ASSERT_TRUE(save());
    reload();
    EXPECT_EQ(cell(rowOfPort(11), 5), QStringLiteral("2050"));
    reopenFile();
    EXPECT_EQ(stored(QStringLiteral("724"), 2, QStringLiteral("port_no = ?"), {11}), QStringLiteral("2050"));
    EXPECT_EQ(stored(QStringLiteral("724"), 3, QStringLiteral("port_no = ?"), {10}), QString(""));
}

// ---- the editing rule

class NumberRule : public NumberPlan {
protected:
    void SetUp() override
    {
        NumberPlan::SetUp();
        useFile();
        addStation(10, 1, QStringLiteral("301"), QStringLiteral("999"));
        addStation(11, 1, QStringLiteral("3012"));
        addStation(12, 1, QString());
        addStation(300, 69, QString(), QStringLiteral("888"));
        ASSERT_NE(open(724), nullptr);
    }
    // The rule as the after-edit event runs it, the cell already holding the new text.
    bool edit(int port, int col, const QString& text)
    {
        const int row = rowOfPort(port);
        gOldCellText = grid().textMatrix(row, col);
        grid().setTextMatrix(row, col, text);
        gEditAccepted = true;
        CheckAfterEditOfMmc(sheet(), 724, row, col, text.trimmed());
        return gEditAccepted;
    }
    // The ports the dialog listed, answered with `answer` (-1: its close box).
    QList<int> listed;
    void answerDialog(int answer)
    {
        dialogs_.queueModal([this, answer](QObject* form) {
            auto* dialog = qobject_cast<frmDuplicate*>(form);
            auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("grdData"));
            for (int r = 0; r < table->rowCount(); ++r)
                listed << table->item(r, 0)->text().toInt();
            if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
                dialog->show();
                QTest::qWait(50);
                dialog->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("frm_duplicate.png")));
            }
            if (answer == 1)
                dialog->overWrite();
            else if (answer == 0)
                dialog->cancel();
            return 0;
        });
    }
};

TEST_F(NumberRule, CollidingNumbersAreListed)
{
    struct Case {
        QString typed;
        QList<int> listed;
    };
    for (const Case& c : {Case{QStringLiteral("30"), {10, 11}}, Case{QStringLiteral("3013"), {10}}, Case{QStringLiteral("302"), {}}}) {
        SCOPED_TRACE(c.typed.toStdString());
        listed.clear();
        if (!c.listed.isEmpty())
            answerDialog(0);
        const bool accepted = edit(12, 5, c.typed);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(accepted, c.listed.isEmpty());
        EXPECT_EQ(cell(rowOfPort(12), 5), accepted ? c.typed : QString());
        EXPECT_EQ(dialogs_.pendingAnswers(), 0);
    }
}

TEST_F(NumberRule, HiddenRowsNeverCollide)
{
    grid().setRowHidden(rowOfPort(11), true);
    listed.clear();
    answerDialog(0);
    edit(12, 5, QStringLiteral("3013"));
    EXPECT_EQ(listed, QList<int>{10});
}

TEST_F(NumberRule, OverWriteEmptiesTheListedCancelAndCloseRestore)
{
    answerDialog(1);
    EXPECT_TRUE(edit(12, 5, QStringLiteral("30")));
    EXPECT_EQ(rowTexts(rowOfPort(10), 5, 5), QStringList{QString()});
    EXPECT_EQ(cell(rowOfPort(11), 5), QString());
    EXPECT_EQ(cell(rowOfPort(12), 5), QStringLiteral("30"));

    for (const int answer : {0, -1}) {
        put(rowOfPort(10), 5, QStringLiteral("301"));
        answerDialog(answer);
        EXPECT_FALSE(edit(11, 5, QStringLiteral("3015")));
        EXPECT_EQ(cell(rowOfPort(11), 5), QString());
        EXPECT_EQ(cell(rowOfPort(10), 5), QStringLiteral("301"));
    }
}

TEST_F(NumberRule, PortRules)
{
    // A number of the number list does not begin with 0.
    EXPECT_FALSE(edit(694, 5, QStringLiteral("0456")));
    EXPECT_TRUE(messages().contains(LoadTitleString(2045) + QLatin1Char('|') + LoadTitleString(2024)));
    EXPECT_EQ(cell(rowOfPort(694), 5), QString());
    EXPECT_TRUE(edit(693, 5, QStringLiteral("0456")));
    // A station port has a number in one tenant only; a port beyond them keeps both.
    EXPECT_TRUE(edit(10, 5, QStringLiteral("401")));
    EXPECT_EQ(cell(rowOfPort(10), 6), QString());
    EXPECT_TRUE(edit(300, 5, QStringLiteral("402")));
    EXPECT_EQ(cell(rowOfPort(300), 6), QStringLiteral("888"));
}

} // namespace
} // namespace q40::test
