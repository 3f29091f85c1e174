/*
 * Runs table-driven sheet tests on top of SheetHarness. runCase takes a case through its stages in
 * a fixed order: fill the table, open and compare, edit, save, compare the records, reopen the
 * file, compare again and print. Rows are named by place or by the text of column 0, and rowOf
 * turns either into a grid row. Printing is tested in two ways, through the layout alone or
 * through the print window.
 */
#include "common/sheet_cases.h"
#include "common/sheet_print.h"
#include "platform/grid/grid_model.h"
#include "platform/ui/grid_view.h"
#include <QApplication>
#include <QTest>
#include "print/preview_document.h"
#include "print/print_context.h"
#include "print/print_registry.h"
#include "print/print_sheet.h"
#include "print/ui/frm_print.h"

namespace q40::test {

void SheetCases::SetUp()
{
    SheetCaseTest::SetUp();
    useFile();
}

int SheetCaseTest::rowOf(const RowRef& ref) const
{
    // At(3) gives 3 as it stands, while Id("205") searches column 0 below the headings and gives
    // -1 when no row holds it.
    return ref.key.isEmpty() ? ref.row : rowWith(0, ref.key);
}

void SheetCaseTest::putRecords(const std::vector<Record>& records)
{
    for (const Record& record : records)
        putRecord(record.table, record.fields);
}

bool SheetCaseTest::openAndExpect(int mmc, const std::vector<CellText>& cells)
{
    if (!open(mmc))
        return false;
    expectCells(cells);
    return true;
}

void SheetCaseTest::expectCells(const std::vector<CellText>& cells)
{
    for (const CellText& c : cells) {
        const int row = rowOf(c.row);
        EXPECT_GE(row, 0) << "no row " << c.row.key.toStdString();
        if (row >= 0) {
            EXPECT_EQ(cell(row, c.col), c.text) << "row " << row << ", column " << c.col;
        }
    }
}

void SheetCaseTest::applyEdits(const std::vector<CellEdit>& edits)
{
    for (const CellEdit& e : edits) {
        // The row is looked up anew for each edit, so a row named by its key is still found if an
        // earlier edit moved it.
        const int row = rowOf(e.row);
        ASSERT_GE(row, 0) << "no row " << e.row.key.toStdString();
        if (e.typed)
            EXPECT_TRUE(typeOver(row, e.col, e.text)) << "typing " << e.text.toStdString() << " was refused";
        else
            put(row, e.col, e.text);
    }
}

bool SheetCaseTest::typeOver(int row, int col, const QString& text)
{
    // The length is taken untrimmed, because padding blanks have to be rubbed out as well: "201"
    // with one blank after it needs four Backspaces.
    const int erase = int(cell(row, col).size());
    if (erase == 0)
        return type(row, col, text);
    // A full cell takes no further key: the user first rubs the old value out.
    GridView* view = sheet()->formView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(row, col).center());
    for (int i = 0; i < erase; ++i)
        QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClicks(view, text);
    QTest::keyClick(view, Qt::Key_Return);
    QApplication::processEvents();
    // False means that the rules refused or changed the text; blanks around it do not count.
    return cell(row, col).trimmed() == text.trimmed();
}

void SheetCaseTest::expectStored(const std::vector<StoredValue>& values)
{
    for (const StoredValue& v : values)
        EXPECT_EQ(stored(v.table, v.field, v.where, v.values), v.expected)
            << v.table.toStdString() << " field " << v.field << " where " << v.where.toStdString();
}

void SheetCaseTest::runCase(const SheetCase& c)
{
    // The table bears the MMC's number. Other tables are left alone, so records a case puts there
    // join what the file already holds.
    execute(QStringLiteral("DELETE FROM %1").arg(c.mmc));
    putRecords(c.records);
    ASSERT_TRUE(openAndExpect(c.mmc, c.shown));
    if (c.group >= 0)
        selectGroup(c.group);
    applyEdits(c.edits);
    ASSERT_TRUE(save());
    // A save that succeeds but shows a message still fails the case.
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    expectStored(c.stored);
    // Reopening makes the second comparison read what the file holds and not what the grid still
    // remembers.
    reopenFile();
    ASSERT_TRUE(open(c.mmc));
    if (c.groupAgain >= 0)
        selectGroup(c.groupAgain);
    expectCells(c.shownAgain);
    const QStringList lines = printedLines();
    for (const QString& line : c.printed)
        EXPECT_TRUE(lines.contains(line)) << "no line \"" << line.toStdString() << "\" in\n"
                                          << lines.join('\n').toStdString();
    closeSheet();
}

QStringList SheetCaseTest::printedLines() const
{
    // The layout works on a copy, so the sheet in front keeps its own grid.
    GridModel copy;
    CopyPrintGrid(grid(), copy);
    const PrintSheet from = PrintSheet::from(*sheet(), QString());
    print::PreviewDocument document;
    document.startDoc();
    print::PrintContext context(copy, from, document);
    context.startLayout();
    // Without a layout for the group nothing is laid out, and the lines looked for will be
    // missing.
    if (const PrintLayout layout = FindPrintLayout(PrintGroupOf(from.mmc)))
        layout(context, from.mmc);
    document.endDoc();
    return document.paragraphs();
}

SheetCaseTest::Printout SheetCaseTest::printThroughWindow()
{
    Printout printout;
    // This has to come first: the print window fetched next is the one the preview leaves open.
    printout.preview = Squeezed(PreviewLines(*sheet()));
    FrmPrint* window = CurrentPrintWindow();
    if (!window) {
        ADD_FAILURE() << "no print window";
        return printout;
    }
    const int mmc = sheet()->txtMmc().number();
    window->resize(900, 700);
    KeepScreenshot(window, QStringLiteral("mmc%1_preview.png").arg(mmc));
    printout.pdf = SavedPdfText(dialogs_, dir_.filePath(QStringLiteral("mmc%1.pdf").arg(mmc)));
    delete window;
    return printout;
}

} // namespace q40::test
