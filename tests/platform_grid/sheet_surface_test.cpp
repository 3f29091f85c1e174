/*
 * Runs one layout and fill routine against a sheet with a window and one without, and expects the
 * same contents from both. The two differ in their selectors: the window's raise clicks and reject
 * bad indexes, while the file sheet's stay silent and accept them. Further tests cover clearing a
 * sheet for reuse and the small label and toolbar models.
 */
#include "platform/grid/grid_error.h"
#include "sheet/windowless_sheet.h"
#include <gtest/gtest.h>

using namespace q40;

namespace {

// A layout and fill written once against the surface, as the sheet code is.
void layOutAndFill(SheetSurface& sheet)
{
    GridModel& grid = sheet.grdForm();
    grid.setRedraw(false);
    grid.setFixedCols(1);
    grid.setFixedRows(2);
    grid.setCols(4);
    grid.setRows(5);
    grid.setWordWrap(true);
    grid.setMergeCells(int(MergeMode::FixedOnly));
    grid.setMergeRow(0, true);
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setColWidth(c, 1100);
        grid.setColAlignment(c, int(Alignment::CenterCenter));
        grid.setTextMatrix(0, c, c == 0 ? QStringLiteral("Port") : QStringLiteral("Settings"));
    }
    grid.setRedraw(true);
    sheet.cboTenant().clear();
    sheet.cboTenant().addItem(QStringLiteral("1"));
    sheet.cboTenant().addItem(QStringLiteral("2"));
    // Picks the first tenant through its text, which makes the item current without raising a
    // click as setListIndex would.
    sheet.cboTenant().setText(sheet.cboTenant().list(0));
    sheet.lblTenant().setCaption(QStringLiteral("Tenant"));
    for (const char* n : {"201", "1001", "30"})
        sheet.cboSort().addItem(QString::fromLatin1(n));
    // cboSort serves as a sorter: 201, 1001 and 30 go in unsorted and are read back in text order,
    // 1001, 201, 30, into cboGroup.
    for (int i = 0; i < sheet.cboSort().listCount(); ++i)
        sheet.cboGroup().addItem(sheet.cboSort().list(i));
    sheet.txtMmc().setText(QStringLiteral("724"));
    sheet.lblIndex1().setCaption(QStringLiteral("0"));
    // Data starts below the fixed rows, so rows 2 to 4 get "202" to "204".
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        grid.setTextMatrix(r, 1, QString::number(200 + r));
    sheet.setNoData(grid.rows() == grid.fixedRows());
    grid.select(0, 0);
}

// Flattens the grid's texts, one selector's items and some single fields into a list, so two
// sheets compare in one step.
QStringList snapshot(SheetSurface& sheet)
{
    QStringList out;
    GridModel& g = sheet.grdForm();
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            out << g.textMatrix(r, c);
    for (int i = 0; i < sheet.cboGroup().listCount(); ++i)
        out << sheet.cboGroup().list(i);
    out << sheet.cboTenant().text() << sheet.lblTenant().caption() << sheet.txtMmc().text()
        << QString::number(sheet.noData());
    return out;
}

} // namespace

TEST(SheetSurface, TheSameFillGivesTheSameSheetWithOrWithoutAWindow)
{
    ModelSheet window(SheetKind::Window);
    WindowlessSheet file;
    layOutAndFill(window);
    layOutAndFill(file);
    EXPECT_EQ(snapshot(window), snapshot(file));
    EXPECT_EQ(file.cboGroup().list(0), QStringLiteral("1001")) << "the sorter's order";
    EXPECT_TRUE(file.isFileSheet());
    EXPECT_FALSE(window.isFileSheet());
    EXPECT_EQ(file.txtMmc().number(), 724);
}

TEST(SheetSurface, OnlyTheWindowsSelectorsRaiseClicks)
{
    ModelSheet window(SheetKind::Window);
    WindowlessSheet file;
    int windowClicks = 0, fileClicks = 0;
    window.cboGroup().events().click = [&windowClicks] { ++windowClicks; };
    file.cboGroup().events().click = [&fileClicks] { ++fileClicks; };
    layOutAndFill(window);
    layOutAndFill(file);
    // Filling adds items to cboGroup without choosing one, so the one click counted below comes
    // from this call.
    window.cboGroup().setListIndex(1);
    file.cboGroup().setListIndex(1);
    EXPECT_EQ(windowClicks, 1);
    EXPECT_EQ(fileClicks, 0);
    file.cboTenant().clear();
    EXPECT_NO_THROW(file.cboTenant().setListIndex(0)) << "the file sheet takes index 0 of an empty list";
    EXPECT_THROW(window.cboTenant().setListIndex(5), ControlError);
}

TEST(SheetSurface, ClearingTheWindowlessSheetStartsTheNextMmcAfresh)
{
    WindowlessSheet file;
    layOutAndFill(file);
    // Set beforehand so that the check below can see clearSheet reset it.
    file.setNoData(true);
    // The fill empties cboTenant itself but just appends to cboSort and cboGroup, so a second fill
    // depends on this call to avoid doubled entries.
    file.clearSheet();
    EXPECT_EQ(file.grdForm().rows(), 0);
    EXPECT_EQ(file.cboGroup().listCount(), 0);
    EXPECT_EQ(file.lblTenant().caption(), QString());
    EXPECT_FALSE(file.noData());
    layOutAndFill(file);
    EXPECT_EQ(file.grdForm().textMatrix(2, 1), QStringLiteral("202"));
}

TEST(SheetSurface, LabelsReadTheirLeadingNumber)
{
    LabelModel label;
    // Leading spaces are skipped and reading stops at the first character that is not part of the
    // number: " 12abc" gives 12, and text without a leading number gives 0.
    for (const auto& [text, number] : std::initializer_list<std::pair<const char*, int>>{
             {"3", 3}, {" 12abc", 12}, {"", 0}, {"x1", 0}, {"-2", -2}}) {
        label.setCaption(QString::fromLatin1(text));
        EXPECT_EQ(label.number(), number) << text;
    }
    ToolbarModel toolbar;
    // Buttons start enabled, without any setup.
    EXPECT_TRUE(toolbar.buttonEnabled(1));
    toolbar.setButtonEnabled(3, false);
    EXPECT_FALSE(toolbar.buttonEnabled(3));
}
