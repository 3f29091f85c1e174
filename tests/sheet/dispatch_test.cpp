// The fill and save dispatch: which group an MMC goes to, what every sheet gets after its
// fill, and a save that either writes everything or nothing.
#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/wait_message.h"
#include "mmc/mmc_groups.h"
#include "sheet/mmc_entries.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "sheet/windowless_sheet.h"
#include "sheet_fixture.h"
#include <map>
#include <sqlite3.h>
#include <string>

using namespace q40;
using namespace q40::test;

namespace {

// Checks how an MMC number finds the group that fills and saves its sheet, and what the dispatch
// does around those two procedures: value lists, sorting, the empty-sheet check, the transaction
// and the message after a failure. Most tests register a fill and a save as lambdas, write a
// layout, open the window and then look at the grid, the buttons and the prompts. The save tests
// put a real table behind the sheet and compare its rows before and after. The closing tests sort
// a bare grid without a window.
struct DispatchCase {
    int mmc;
    SheetGroup group;
};

// Needs no window or database, since the group follows from the number alone. Each pair in the
// list below becomes a test of its own.
class DispatchTableTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(DispatchTableTest, AnMmcGoesToTheRowOfItsRange)
{
    EXPECT_EQ(SheetGroupOfMmc(GetParam().mmc), GetParam().group) << "MMC " << GetParam().mmc;
}

// Many pairs sit on both sides of a border, such as 719 and 720 or 839 and 840. The four-digit
// sub-items mostly follow their parent, as 4251 goes with G400, but 8061 goes to G900 while 8051
// goes to G800. 99 also ends in G900.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DispatchTableTest,
    ::testing::Values(DispatchCase{100, SheetGroup::G100}, DispatchCase{199, SheetGroup::G100},
                      DispatchCase{225, SheetGroup::G200}, DispatchCase{326, SheetGroup::G300},
                      DispatchCase{438, SheetGroup::G400}, DispatchCase{4251, SheetGroup::G400},
                      DispatchCase{515, SheetGroup::G500}, DispatchCase{616, SheetGroup::G600},
                      DispatchCase{700, SheetGroup::G700}, DispatchCase{719, SheetGroup::G700},
                      DispatchCase{7091, SheetGroup::G700}, DispatchCase{7092, SheetGroup::G700},
                      DispatchCase{720, SheetGroup::G720}, DispatchCase{739, SheetGroup::G720},
                      DispatchCase{740, SheetGroup::G740}, DispatchCase{759, SheetGroup::G740},
                      DispatchCase{760, SheetGroup::G760}, DispatchCase{799, SheetGroup::G760},
                      DispatchCase{819, SheetGroup::G800}, DispatchCase{8051, SheetGroup::G800},
                      DispatchCase{820, SheetGroup::G820}, DispatchCase{839, SheetGroup::G820},
                      DispatchCase{840, SheetGroup::G840}, DispatchCase{8421, SheetGroup::G840},
                      DispatchCase{8511, SheetGroup::G840}, DispatchCase{860, SheetGroup::G860},
                      DispatchCase{899, SheetGroup::G860}, DispatchCase{902, SheetGroup::G900},
                      DispatchCase{990, SheetGroup::G900}, DispatchCase{997, SheetGroup::G900},
                      DispatchCase{8061, SheetGroup::G900}, DispatchCase{99, SheetGroup::G900}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here and wants each name once.
        // The MMC numbers differ, so the names do too.
        return "Mmc" + std::to_string(info.param.mmc) + "_Group" + std::to_string(int(info.param.group));
    });

class DispatchTest : public SheetFixture {
protected:
    // Opens a sheet window of an MMC whose layout the test writes.
    FrmChild* openWith(int mmc, const LayoutRow& row)
    {
        // Layout and list have to be in place before the MMC is opened. The result is null if no
        // window came up, so callers check it before use.
        setLayout(mmc, row);
        setList({{mmc, 1}});
        openMmc(mmc);
        return sheetOf(mmc);
    }
    // What the recording groups noted, as pairs of group and MMC. The lists grow through a test,
    // so the latest call is at the back.
    GroupCalls calls_;
};

TEST_F(DispatchTest, SubItemsAndTheWideRangesFillAndSaveThroughTheirGroups)
{
    RegisterRecordingGroups(calls_);
    const DispatchCase cases[] = {{4251, SheetGroup::G400}, {7091, SheetGroup::G700}, {8051, SheetGroup::G800}, {8421, SheetGroup::G840}, {765, SheetGroup::G760}, {799, SheetGroup::G760}};
    for (const DispatchCase& c : cases) {
        LayoutRow row;
        row.rows = 3;
        FrmChild* sheet = openWith(c.mmc, row);
        ASSERT_NE(sheet, nullptr) << c.mmc;
        ASSERT_FALSE(calls_.filled.empty());
        EXPECT_EQ(calls_.filled.back(), std::make_pair(c.group, c.mmc));
        // The save is tried on a sheet marked as changed, so the cleared flag afterwards shows
        // that the dispatch itself took the edits for saved.
        sheet->setSheetChanged(true);
        EXPECT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
        ASSERT_FALSE(calls_.saved.empty());
        EXPECT_EQ(calls_.saved.back(), std::make_pair(c.group, c.mmc));
        EXPECT_FALSE(sheet->sheetChanged());
        CloseAllSheets();
    }
}

TEST_F(DispatchTest, TheValueListsOfTheMmcAreOpenDuringTheFillOnly)
{
    bool openDuringFill = false;
    RegisterSheetGroup(SheetGroup::G800, {[&](SheetSurface&, int, int, int) {
                                              openDuringFill = gRsItemSelect && gRsItemDefault;
                                              // An ASSERT inside a lambda leaves only the lambda.
                                              // It guards the next line against a null recordset,
                                              // but the test goes on.
                                              ASSERT_TRUE(gRsItemSelect);
                                              EXPECT_GT(gRsItemSelect->recordCount(), 40) << "the countries of MMC 812";
                                          },
                                          {}});
    LayoutRow row;
    row.rows = 2;
    openWith(812, row);
    // Also proves that the fill ran at all; without that, the two checks below would pass for a
    // sheet that was not filled.
    EXPECT_TRUE(openDuringFill);
    EXPECT_FALSE(gRsItemSelect);
    EXPECT_FALSE(gRsItemDefault);
}

TEST_F(DispatchTest, TheSortColumnIsAppliedAfterTheFill)
{
    RegisterSheetGroup(SheetGroup::G100, {[](SheetSurface& sheet, int, int, int) {
                                              GridModel& g = sheet.grdForm();
                                              // Sorted as text, 120 would come before 30 and 4,
                                              // and so this order tells a sort by value from a
                                              // sort by characters.
                                              const QStringList keys = {"30", "4", "", "120"};
                                              g.setRows(g.fixedRows() + keys.size());
                                              for (int i = 0; i < keys.size(); ++i) {
                                                  g.setTextMatrix(g.fixedRows() + i, 0, QString::number(i));
                                                  g.setTextMatrix(g.fixedRows() + i, 1, keys[i]);
                                              }
                                          },
                                          {}});
    LayoutRow row;
    row.sortCol = 1;
    FrmChild* sheet = openWith(150, row);
    ASSERT_NE(sheet, nullptr);
    GridModel& g = sheet->grdForm();
    QStringList sorted;
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        sorted << g.textMatrix(r, 1);
    EXPECT_EQ(sorted, QStringList({"", "4", "30", "120"})) << "generic order: blank, then numbers by value";
    // The current cell ends at 0,0 after the sort, not on the row where the sorting left off.
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), 0);
}

// Answers as the scripted dialogs do, and notes for each message box whether the busy box was
// up under it.
class BusyBoxWitness : public dialogs::DialogService {
public:
    // Keeps a reference to the wrapped service, which must therefore outlive the witness.
    explicit BusyBoxWitness(dialogs::DialogService& answers) : answers_(answers) {}
    dialogs::MsgResult messageBox(const QString& prompt, const QString& title, dialogs::MsgIcon icon,
                                  dialogs::MsgButtons buttons) override
    {
        // Noted before the answer is given, while the box would be on the screen. The prompt is
        // the key, so a second box with the same text overwrites the first note.
        busyUnder[prompt] = CurrentWaitMessage().shown;
        return answers_.messageBox(prompt, title, icon, buttons);
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& text) override
    {
        return answers_.inputBox(prompt, title, text);
    }
    QString openFile(const dialogs::FileDialogRequest& r) override { return answers_.openFile(r); }
    QString saveFile(const dialogs::FileDialogRequest& r) override { return answers_.saveFile(r); }
    std::optional<qint32> chooseColor(const QString& title, qint32 c) override { return answers_.chooseColor(title, c); }
    int showModal(const QString& name, QObject* form) override { return answers_.showModal(name, form); }

    std::map<QString, bool> busyUnder;

private:
    dialogs::DialogService& answers_;
};

TEST_F(DispatchTest, AnEmptySheetDisablesSaveAndPrintAndSaysSo)
{
    BusyBoxWitness witness(dialogs_);
    // Puts the witness in place of the fixture's dialogs until the end of the test. It is declared
    // after the witness, so it is undone first and the installed service is not left dangling.
    dialogs::ScopedDialogs watched(witness);
    RegisterSheetGroup(SheetGroup::G100, {[](SheetSurface& sheet, int, int, int) {
                                              // As many rows as fixed rows means no data row,
                                              // which is what the dispatch takes for an empty
                                              // sheet of this MMC.
                                              sheet.grdForm().setRows(sheet.grdForm().fixedRows());
                                          },
                                          {}});
    FrmChild* sheet = openWith(150, LayoutRow{});
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->tbrChild().buttonEnabled(SheetButton::Save));
    EXPECT_FALSE(sheet->tbrChild().buttonEnabled(SheetButton::Print));
    // Titled as what it is about, not as Find, whose line it shares.
    EXPECT_TRUE(dialogs_.shownMessage(QStringLiteral("No further entry was found."), QStringLiteral("Empty Sheet")));
    // The count comes first because operator[] would insert a false entry for a missing prompt,
    // and the next check would then pass without a message.
    ASSERT_EQ(witness.busyUnder.count(LoadTitleString(SheetText::EmptySheet)), 1u);
    EXPECT_FALSE(witness.busyUnder[LoadTitleString(SheetText::EmptySheet)]) << "the busy box went before the message";
    EXPECT_FALSE(CurrentWaitMessage().shown);
}

TEST_F(DispatchTest, ColumnSheetsAreEmptyWithoutDataColumnsAndMmc705IsNeverTested)
{
    RegisterRecordingGroups(calls_);
    LayoutRow columns;
    columns.fixedCols = 2;
    // Two columns, both fixed, leave nothing to show although the sheet has four rows. MMC 601 is
    // judged by its columns, so Save goes off.
    columns.cols = 2;   // no data column
    columns.rows = 4;
    FrmChild* sheet = openWith(601, columns);
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->tbrChild().buttonEnabled(SheetButton::Save));
    CloseAllSheets();
    dialogs_.clear();

    LayoutRow none;
    // This would count as empty for a sheet judged by its rows. MMC 705 is exempt, so Save stays
    // on and no message comes.
    none.rows = 1;   // only the fixed row
    sheet = openWith(705, none);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->tbrChild().buttonEnabled(SheetButton::Save));
    EXPECT_FALSE(shownText(SheetText::EmptySheet, SheetText::EmptySheetTitle));
}

TEST_F(DispatchTest, TheFileSheetGetsNoDataInsteadOfTheMessage)
{
    RegisterRecordingGroups(calls_);
    setLayout(150, LayoutRow{});
    WindowlessSheet file;
    // One row that is also fixed leaves no data, and the recording fill adds none, so the sheet is
    // empty when the dispatch looks at it.
    file.grdForm().setRows(1);
    file.grdForm().setCols(3);
    file.grdForm().setFixedRows(1);
    // The fill works on the active sheet, so the windowless one is put there by hand. It is a
    // local object, so the global must be cleared again before the test ends.
    gActiveSheet = &file;
    Set_SheetOfMmc(150, 0, 0);
    gActiveSheet = nullptr;
    EXPECT_TRUE(file.noData());
    EXPECT_FALSE(shownText(SheetText::EmptySheet, SheetText::EmptySheetTitle));
}

// No group is registered, so there is no fill to run. The layout's five rows and its header texts
// must still appear, Save must be off, and the user gets one message naming the MMC in place of
// the empty-sheet one.
TEST_F(DispatchTest, AnMmcOfAGroupNotInTheBuildOpensLaidOutWithAMessage)
{
    LayoutRow row;
    row.rows = 5;
    setTexts(150, {{0, "Port"}, {1, "Station"}});
    FrmChild* sheet = openWith(150, row);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm().rows(), 5);
    EXPECT_EQ(sheet->grdForm().textMatrix(0, 1), "Station");
    EXPECT_EQ(messagesContaining(QStringLiteral("MMC 150")), 1);
    EXPECT_FALSE(sheet->tbrChild().buttonEnabled(SheetButton::Save));
    EXPECT_FALSE(shownText(SheetText::EmptySheet, SheetText::EmptySheetTitle));
}

TEST_F(DispatchTest, AnUndescribedMmcOfTheRowsThatRequireAFillOpensAsNotInTheBuild)
{
    RegisterMmcGroups();   // the program's rows and descriptions
    // Both numbers fall in a range that the program registers, but neither has a description. The
    // sheet keeps its four laid-out rows and is reported like one whose group is absent.
    for (const int mmc : {861, 898}) {
        LayoutRow row;
        row.rows = 4;
        FrmChild* sheet = openWith(mmc, row);
        ASSERT_NE(sheet, nullptr) << mmc;
        EXPECT_EQ(sheet->grdForm().rows(), 4) << mmc;
        EXPECT_EQ(messagesContaining(QStringLiteral("MMC %1").arg(mmc)), 1) << mmc;
        EXPECT_FALSE(sheet->tbrChild().buttonEnabled(SheetButton::Save)) << mmc;
    }
}

// A save that writes its rows one by one and fails on the last: the dispatcher's transaction
// must leave the table exactly as it was.
class FailingSaveTest : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        // A BYTE column holds 0 to 255. That limit is what lets a test make the save fail on a
        // chosen row.
        gDbConfig->execute(QStringLiteral("CREATE TABLE 150 (port_no SHORT, level BYTE)"));
        for (int port = 0; port < 3; ++port)
            gDbConfig->execute(QStringLiteral("INSERT INTO 150 (port_no, level) VALUES (?, ?)"), {port, 7});
        RegisterSheetGroup(SheetGroup::G100,
                           {[](SheetSurface& sheet, int, int, int) {
                                GridModel& g = sheet.grdForm();
                                g.setRows(g.fixedRows() + 3);
                                // The fill does not read the table but writes the same ports and
                                // levels that were just inserted, so grid and table agree until a
                                // test edits a cell.
                                for (int i = 0; i < 3; ++i) {
                                    g.setTextMatrix(g.fixedRows() + i, 0, QString::number(i));
                                    g.setTextMatrix(g.fixedRows() + i, 1, "7");
                                }
                            },
                            [](SheetSurface& sheet, int, int, int) {
                                GridModel& g = sheet.grdForm();
                                // The save empties the table before it writes the rows back.
                                // Without a transaction around it, a failure on the last row would
                                // leave the old rows lost and only the first two new ones stored.
                                gDbConfig->execute(QStringLiteral("DELETE * FROM 150"));
                                auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 150"));
                                for (int r = g.fixedRows(); r < g.rows(); ++r) {
                                    rs->addNew();
                                    rs->setField(0, g.textMatrix(r, 0));
                                    rs->setField(1, g.textMatrix(r, 1));   // 300 does not fit a byte
                                    rs->update();
                                }
                                return true;
                            }});
        sheet_ = openWith(150, LayoutRow{});
        ASSERT_NE(sheet_, nullptr);
    }
    // Goes through gDbConfig at each call, so it reads from whichever connection is open then,
    // also after a test has reopened the file.
    QList<QVariantList> table()
    {
        QList<QVariantList> rows;
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 150"));
        for (; !rs->eof(); rs->moveNext())
            rows.append({rs->field(0), rs->field(1)});
        return rows;
    }
    FrmChild* sheet_ = nullptr;
};

TEST_F(FailingSaveTest, ASaveThatFailsOnItsLastRowLeavesTheTableAsItWas)
{
    const QList<QVariantList> before = table();
    GridModel& g = sheet_->grdForm();
    // The first row gets a valid 9, which is written before the 300 in the last row fails. If the
    // 7 is back afterwards, the rows already written were undone too.
    g.setTextMatrix(g.fixedRows(), 1, "9");
    g.setTextMatrix(g.rows() - 1, 1, "300");
    sheet_->setSheetChanged(true);

    sheet_->ExcutetbrChildFunction(SheetButton::Save);

    EXPECT_EQ(table(), before);
    EXPECT_TRUE(sheet_->sheetChanged()) << "the edits are still unsaved";
    EXPECT_TRUE(shownText(SheetText::SaveFailed, SheetText::SaveFailedTitle));
}

TEST_F(FailingSaveTest, ASaveThatGoesThroughWritesEveryRow)
{
    GridModel& g = sheet_->grdForm();
    // 200 still fits a byte, so the same save that fails with 300 goes through and the third row
    // holds the new level.
    g.setTextMatrix(g.rows() - 1, 1, "200");
    sheet_->setSheetChanged(true);

    sheet_->ExcutetbrChildFunction(SheetButton::Save);

    const QList<QVariantList> after = table();
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[2][1].toInt(), 200);
    EXPECT_FALSE(sheet_->sheetChanged());
    EXPECT_FALSE(shownText(SheetText::SaveFailed, SheetText::SaveFailedTitle));
}

// A save the file refuses says why, in words the user can act on, and still that nothing was
// written and the sheet keeps its changes.
TEST_F(FailingSaveTest, AFailedSaveNamesWhyTheFileCouldNotBeWritten)
{
    GridModel& g = sheet_->grdForm();
    // Enough rows that the file must grow to hold them.
    g.setRows(g.fixedRows() + 3000);
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        g.setTextMatrix(r, 0, QString::number(r));
        g.setTextMatrix(r, 1, "8");
    }
    const QString path = gDbConfig->path();
    // Declared outside the cases because the lock has to last through the save. It is null in the
    // cases that need no second connection.
    std::unique_ptr<db::Database> otherProgram;
    // A name for the trace, a step that makes the file refuse writing, and the number of the text
    // that must tell the user why.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int cause;  // the text that names it
    };
    const Case cases[] = {
        {"the file is read-only", [&] { gDbConfig = db::Database::open(path, true); }, 32420},
        {"the disk is full",
         [&] {
             // The file, without free pages, may not grow by one: SQLite's own refusal when the disk
             // has no room.
             sqlite3_exec(gDbConfig->handle(), "VACUUM; PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
         },
         32421},
        {"another program keeps the file locked",
         [&] {
             otherProgram = db::Database::open(path);
             // An exclusive transaction keeps other connections from writing until it ends.
             // Closing the second connection below ends it.
             sqlite3_exec(otherProgram->handle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
         },
         32422},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page limit and the read-only mode belong to a connection, so a fresh one keeps each
        // case from inheriting the trouble of the one before.
        gDbConfig = db::Database::open(path);
        // Read before the trouble starts, since the lock of the last case would also stand in the
        // way of reading the table.
        const QList<QVariantList> before = table();
        c.prepare();
        sheet_->setSheetChanged(true);
        dialogs_.clear();

        sheet_->ExcutetbrChildFunction(SheetButton::Save);

        // The lock has to go first, then the file is reopened normally, so that the comparison
        // reads what is really stored.
        otherProgram.reset();
        gDbConfig = db::Database::open(path);
        EXPECT_EQ(table(), before);
        EXPECT_TRUE(sheet_->sheetChanged()) << "the edits are still unsaved";
        const auto messages = dialogs_.prompts(dialogs::PromptKind::MessageBox);
        ASSERT_EQ(messages.size(), 1);
        // The cause stands first, then a blank line and the general text. With exactly one box
        // expected, the two may not come as separate messages.
        EXPECT_EQ(messages[0].prompt, LoadTitleString(c.cause) + "\n\n" + LoadTitleString(SheetText::SaveFailed));
        EXPECT_EQ(messages[0].title, LoadTitleString(SheetText::SaveFailedTitle));
    }
}

// A file opened read-only is not written by a save, and the message names why it is read-only:
// another program has it open, or no lock file could be made beside it, for the cause the system
// gave.
TEST_F(FailingSaveTest, ASaveInAFileOpenedReadOnlyWritesNothingAndSaysWhy)
{
    const struct {
        const char* what;
        // An empty cause stands for another program that has the file open. The other cases carry
        // the failure met while making the lock file.
        ReadOnlyCause cause;
        int told;
    } cases[] = {
        {"another program has it open", std::nullopt, 32412},
        {"its folder is write-protected", db::WriteFailure::ReadOnly, 32440},
        {"the disk is full", db::WriteFailure::DiskFull, 32441},
        {"no lock file, for another cause", db::WriteFailure::IoError, 32442},
    };
    // One snapshot serves every case, because none of them may change the table.
    const QList<QVariantList> before = table();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs_.clear();
        UseConfigFileReadOnly(gDbConfig->path(), c.cause);
        GridModel& g = sheet_->grdForm();
        // Makes grid and table differ in the first row, so a save that did write would show up as
        // 9 instead of 7.
        g.setTextMatrix(g.fixedRows(), 1, "9");
        sheet_->setSheetChanged(true);

        sheet_->ExcutetbrChildFunction(SheetButton::Save);
        // Gives the file back before the checks, so the next case takes it read-only anew with its
        // own cause.
        ReleaseConfigFile();

        EXPECT_EQ(table(), before);
        EXPECT_TRUE(sheet_->sheetChanged());
        EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(c.told) + "\n\n" + LoadTitleString(SheetText::SaveFailed),
                                          LoadTitleString(SheetText::SaveFailedTitle)))
            << "why, and that nothing was written and the edits are kept";
    }
}

TEST(SortGridByColumn, KeyedRowsComeFirstInOrderAndEveryRowIsNumbered)
{
    GridModel g;
    g.setCols(3);
    g.setRows(4);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const QStringList keys = {"B", "", "A"};
    for (int i = 0; i < 3; ++i) {
        g.setTextMatrix(1 + i, 1, keys[i]);
        g.setTextMatrix(1 + i, 2, QStringLiteral("row %1").arg(i));
    }
    // Sorts rows 1 to 3 by column 1. Whole rows move: A, entered last, arrives in row 1 with its
    // text row 2. The blank key goes to the end here, unlike in the sort after a fill, and column
    // 0 is numbered from 1.
    SortGridByColumn(g, 1, 3, 1);
    EXPECT_EQ(g.textMatrix(1, 1), "A");
    EXPECT_EQ(g.textMatrix(1, 2), "row 2");
    EXPECT_EQ(g.textMatrix(2, 1), "B");
    EXPECT_EQ(g.textMatrix(2, 2), "row 0");
    EXPECT_EQ(g.textMatrix(3, 1), "");
    EXPECT_EQ(g.textMatrix(3, 2), "row 1");
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g.textMatrix(r, 0), QString::number(r));
    // Drawing has to be on again after the sort, or the grid would not show its new order.
    EXPECT_TRUE(g.redraw());
}

TEST(SortGridByColumn, SortsCaseSensitivelyAndLeavesRowsOutsideTheRange)
{
    GridModel g;
    g.setCols(2);
    g.setRows(5);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const QStringList keys = {"b", "B", "a", "last"};
    for (int i = 0; i < 4; ++i)
        g.setTextMatrix(1 + i, 1, keys[i]);
    // The range ends at row 3, so row 4 keeps its place and gets no number in column 0. Within the
    // range the character codes decide: B is 66, a is 97 and b is 98.
    SortGridByColumn(g, 1, 3, 1);
    EXPECT_EQ(g.textMatrix(1, 1), "B") << "upper case before lower case";
    EXPECT_EQ(g.textMatrix(2, 1), "a");
    EXPECT_EQ(g.textMatrix(3, 1), "b");
    EXPECT_EQ(g.textMatrix(4, 1), "last");
    EXPECT_EQ(g.textMatrix(4, 0), "");
}

} // namespace
