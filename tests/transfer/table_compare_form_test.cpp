/*
 * Fills small tables in two databases, loads them into the compare form and checks the marks,
 * colours, cursor steps and window sizes that come out. A test writes its records through the
 * fixture's `file` and `work` handles; load then closes both and gives the form their paths. Side
 * 0 shows the configuration file and side 1 the working copy. In a loaded grid row 0 is the
 * header, column 0 the row number, and the fields start at column 1. Message boxes go to the
 * scripted dialogs, from which the tests read them back.
 */
#include "platform/ui/grid_view.h"
#include "platform/ui/vb_color.h"
#include "transfer/table_compare_form.h"
#include "transfer_fixture.h"
#include <QImage>

namespace q40::test {
namespace {

using namespace transfer;
using Form = TableCompareForm;
using Mark = Form::CellMark;

// Table 803 pairs by PORT_NO, a key of every table; 806 has no key field of its own.
const std::vector<db::FieldDef> kPortFields = {shortField("port_no"), byteField("tenant"), textField("name")};
const std::vector<db::FieldDef> kCardFields = {byteField("cabinet_no"), byteField("slot_no"), byteField("card_id")};

class TableCompare : public TransferFixture {
protected:
    void load(int table)
    {
        // Both handles are closed before the form opens the same files by path, so `file` and
        // `work` are null after a load. A test that needs the databases again must reopen them.
        file.reset();
        work.reset();
        form.Form_Load(table, filePath, workPath);
    }
    QStringList messages() const
    {
        QStringList out;
        for (const auto& p : scripted.prompts(dialogs::PromptKind::MessageBox))
            out << p.prompt;
        return out;
    }
    // Built after the fixture's members, so the scripted dialogs are already in place when the
    // form is constructed.
    Form form;
};

TEST_F(TableCompare, PairsRecordsByKeyAndMarksEachCell)
{
    addTable(*file, {QStringLiteral("803"), kPortFields, {{10, 1, "a"}, {11, 1, "b"}, {12, 2, QVariant()}}});
    // Written with 12 before 11, so a grid filled in insertion order would show 12 in its first
    // data row and fail the check for 11 below.
    addTable(*work, {QStringLiteral("803"), kPortFields, {{12, 2, ""}, {11, 2, "b"}}});
    load(803);

    EXPECT_EQ(form.caption(), QStringLiteral("Table : 803"));
    GridModel& left = form.gridData(0);
    GridModel& right = form.gridData(1);
    // Three records and the header make 4 rows; the two records of the working copy make 3.
    ASSERT_EQ(left.rows(), 4);
    ASSERT_EQ(right.rows(), 3);
    EXPECT_EQ(left.textMatrix(0, 1), QStringLiteral("port_no"));
    EXPECT_EQ(right.textMatrix(1, 1), QStringLiteral("11"));  // read in the query's order
    EXPECT_EQ(right.textMatrix(1, 0), QStringLiteral("1"));

    // Port 10 is only in the file: its row stays added.
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(form.cellMarkAt(0, 1, c), Mark::Added);
    EXPECT_EQ(left.effectiveBackColor(1, 2), Form::kAddedColor);
    // Port 11: the tenant differs on both sides, the key and the name agree.
    EXPECT_EQ(form.cellMarkAt(0, 2, 1), Mark::Same);
    // The two sides hold port 11 on different rows, 2 on the left and 1 on the right, so the pair
    // is found by key and not by row number.
    EXPECT_EQ(form.cellMarkAt(0, 2, 2), Mark::Modified);
    EXPECT_EQ(form.cellMarkAt(1, 1, 2), Mark::Modified);
    EXPECT_EQ(form.cellMarkAt(0, 2, 3), Mark::Same);
    EXPECT_EQ(right.effectiveBackColor(1, 2), Form::kModifiedColor);
    EXPECT_EQ(right.effectiveBackColor(1, 3), Form::kSameColor);
    // Port 12: Null and the empty text are one value.
    EXPECT_EQ(form.cellMarkAt(0, 3, 3), Mark::Same);
    EXPECT_EQ(form.cellMarkAt(1, 2, 3), Mark::Same);
    // After a load all four search options are on, which the arrow tests below rely on.
    EXPECT_TRUE(form.chkAdd(0) && form.chkModify(0) && form.chkAdd(1) && form.chkModify(1));
}

TEST_F(TableCompare, EveryDataRowIsPaintedInItsMarkWhateverTheAlternateRowColour)
{
    // Unmatched records on the second and fourth rows of the left grid and the third of the
    // right, a changed tenant on the third left row and the second right one.
    const std::vector<VbColor> alternates = {SystemColor::Window, vbRgb(235, 242, 255)};
    for (const VbColor alternate : alternates) {
        SCOPED_TRACE(alternate);
        // A fresh form for each colour, so no marks or cell colours carry over from the pass
        // before.
        Form compared;
        addTable(*file, {QStringLiteral("803"), kPortFields, {{10, 1, "a"}, {11, 1, "b"}, {12, 1, "c"}, {13, 1, "d"}}});
        addTable(*work, {QStringLiteral("803"), kPortFields, {{10, 1, "a"}, {12, 2, "c"}, {14, 1, "e"}}});
        // The alternate colour is set before the load, so the marks have to be painted over a
        // colour already in force.
        for (int side = 0; side < 2; ++side)
            compared.gridData(side).setBackColorAlternate(alternate);
        file.reset();
        work.reset();
        compared.Form_Load(803, filePath, workPath);

        EXPECT_EQ(compared.cellMarkAt(0, 2, 2), Mark::Added);
        EXPECT_EQ(compared.cellMarkAt(0, 4, 2), Mark::Added);
        EXPECT_EQ(compared.cellMarkAt(1, 3, 2), Mark::Added);
        for (int side = 0; side < 2; ++side) {
            // What a person sees: the colour each data cell is painted with, read off the view.
            GridModel& grid = compared.gridData(side);
            GridView view(&grid);
            // The view must be large enough to show each cell sampled below, since a pixel outside
            // the grabbed image has no valid colour.
            view.resize(900, 400);
            const QImage painted = view.viewport()->grab().toImage();
            for (int r = 1; r < grid.rows(); ++r) {
                for (int c = 2; c < grid.cols(); ++c) {   // column 1 of row 1 holds the cursor
                    const Mark mark = compared.cellMarkAt(side, r, c);
                    const VbColor expected = mark == Mark::Added  ? Form::kAddedColor
                                             : mark == Mark::Same ? Form::kSameColor
                                                                  : Form::kModifiedColor;
                    // The sample lies 3 pixels in from the cell's top left corner, so it reads the
                    // cell's ground and not its very edge.
                    EXPECT_EQ(painted.pixelColor(view.cellRect(r, c).topLeft() + QPoint(3, 3)), toQColor(expected)) << "side " << side << ", row " << r << ", column " << c;
                }
            }
        }
        // The load left both handles null. They are reopened to drop table 803, which the next
        // pass creates again under the same name.
        file = db::Database::open(filePath);
        work = db::Database::open(workPath);
        file->execute(QStringLiteral("DROP TABLE \"803\""));
        work->execute(QStringLiteral("DROP TABLE \"803\""));
    }
}

TEST_F(TableCompare, WithoutKeyFieldsRecordsPairByPosition)
{
    // By position, {0, 1, 6} meets {0, 1, 9}, which differ in column 3 alone, and {0, 2, 7} has no
    // partner.
    addTable(*file, {QStringLiteral("806"), kCardFields, {{0, 0, 5}, {0, 1, 6}, {0, 2, 7}}});
    addTable(*work, {QStringLiteral("806"), kCardFields, {{0, 0, 5}, {0, 1, 9}}});
    load(806);
    EXPECT_EQ(form.cellMarkAt(0, 1, 3), Mark::Same);
    EXPECT_EQ(form.cellMarkAt(0, 2, 3), Mark::Modified);
    EXPECT_EQ(form.cellMarkAt(1, 2, 3), Mark::Modified);
    EXPECT_EQ(form.cellMarkAt(0, 3, 1), Mark::Added);  // the surplus record
}

TEST_F(TableCompare, AFieldOnOneSideOnlyStaysAdded)
{
    // The extra field pushes `tenant` to column 3 on the left while it is column 2 on the right.
    // It is still marked Same, so fields are paired by name and not by column number.
    addTable(*file, {QStringLiteral("803"), {shortField("port_no"), byteField("extra"), byteField("tenant")}, {{10, 1, 1}}});
    addTable(*work, {QStringLiteral("803"), {shortField("PORT_NO"), byteField("tenant")}, {{10, 1}}});
    load(803);
    EXPECT_EQ(form.cellMarkAt(0, 1, 1), Mark::Same);   // names match in any letter case
    EXPECT_EQ(form.cellMarkAt(0, 1, 2), Mark::Added);
    EXPECT_EQ(form.cellMarkAt(0, 1, 3), Mark::Same);
}

TEST_F(TableCompare, ATableMissingOnOneSideBlanksThatGrid)
{
    addTable(*work, {QStringLiteral("803"), kPortFields, {{10, 1, "a"}}});
    load(803);
    EXPECT_EQ(form.gridData(0).rows(), 0);
    EXPECT_EQ(form.gridData(0).cols(), 0);
    EXPECT_EQ(form.gridData(1).rows(), 2);  // the side that has it still shows
    // With nothing to compare against, no marks are recorded at all, and the search below returns
    // without a message box.
    EXPECT_TRUE(form.cellState(1).empty());
    form.search(Form::Arrow::Down, 1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(TableCompare, EmptyTablesShowTheirHeaderAndColourNothing)
{
    addTable(*file, {QStringLiteral("803"), kPortFields, {}});
    addTable(*work, {QStringLiteral("803"), kPortFields, {{10, 1, "a"}}});
    load(803);
    EXPECT_EQ(form.gridData(0).rows(), 1);
    EXPECT_EQ(form.gridData(0).textMatrix(0, 3), QStringLiteral("name"));
    // The record has no partner, yet it is not coloured as added: an empty table on the other side
    // means no comparison takes place.
    EXPECT_NE(form.gridData(1).effectiveBackColor(1, 1), Form::kAddedColor);
    form.search(Form::Arrow::Up, 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(TableCompare, ArrowsStepToTheNextMarkedCell)
{
    // The one difference is the name of port 11, "b" against "x", which lies at row 2, column 3 of
    // both grids.
    addTable(*file, {QStringLiteral("803"), kPortFields, {{10, 1, "a"}, {11, 1, "b"}, {12, 1, "c"}}});
    addTable(*work, {QStringLiteral("803"), kPortFields, {{10, 1, "a"}, {11, 1, "x"}, {12, 1, "c"}}});
    load(803);
    GridModel& left = form.gridData(0);
    ASSERT_EQ(left.row(), 1);
    form.search(Form::Arrow::Down, 0);
    EXPECT_EQ(left.row(), 2);
    EXPECT_EQ(left.col(), 3);
    form.search(Form::Arrow::Right, 0);  // nothing after it
    form.search(Form::Arrow::Left, 0);   // nothing before it
    form.search(Form::Arrow::Up, 0);
    // One message for each of the three failed steps. A failed search also leaves the cursor where
    // it was.
    EXPECT_EQ(messages(), QStringList(3, QStringLiteral("Can't Find the Result")));
    EXPECT_EQ(left.row(), 2);

    // Drops the three messages above, so that the list checked below holds only what follows.
    scripted.clear();
    left.select(1, 1);
    form.search(Form::Arrow::Up, 0);  // Up from row 1 looks at nothing
    form.setChkAdd(1, false);
    form.setChkModify(1, false);
    form.search(Form::Arrow::Down, 1);
    form.search(Form::Arrow::Down, 0);  // the other side's options play no part
    // The first text comes from Up on row 1, the second from side 1 with both of its options off.
    // The last search, on side 0, finds its cell and adds no message.
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Can't Find the Result"), QStringLiteral("Select Search Option")}));
    EXPECT_EQ(left.row(), 2);
}

TEST_F(TableCompare, TheWindowKeepsItsDesignSizeAndSharesExtraWidth)
{
    // Both sizes asked for are below the design size, so the window is held at 14130 by 5790.
    const Form::Placement small = Form::Form_Resize(9000, 3000);
    EXPECT_EQ(small.width, 14130);
    EXPECT_EQ(small.height, 5790);
    EXPECT_EQ(small.gridHeight, 4815);
    const Form::Placement wide = Form::Form_Resize(16130, 6790);
    // The width is 2000 above the design width, and the two grids share it so that both end up
    // 5695 wide. The grid height stays 975 below the window height: 6790 - 5815 here, 5790 - 4815
    // above.
    EXPECT_EQ(wide.leftGridWidth, 5695);
    EXPECT_EQ(wide.rightGridLeft, 8080);
    EXPECT_EQ(wide.rightGridWidth, 5695);
    EXPECT_EQ(wide.gridHeight, 5815);
    EXPECT_EQ(wide.rightUpDownLeft, 14120);
}

} // namespace
} // namespace q40::test
