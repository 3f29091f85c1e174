/*
 * Fills a grid from a literal sheet shape, runs the print layout of an MMC over it and returns the
 * paragraphs. A test fills the grid first, then sets widths or heights to 0, since filling sets
 * them all again. Each PrintLines call uses a new document and context, so calls share no output.
 * The database fixture replaces the global gDbSheetInfo while it lives and resets the language
 * cache at both ends, so that texts cached from one database do not serve another.
 */
#include "print_fixture.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/paths.h"
#include "print/preview_document.h"
#include "print/print_context.h"
#include "print/print_registry.h"
#include <QFile>
#include <gtest/gtest.h>

namespace q40::test {

void FillGrid(GridModel& grid, const SheetShape& shape)
{
    const int headingRows = shape.secondHeadings.isEmpty() ? 1 : 2;
    grid.setRows(0);
    grid.setCols(int(shape.headings.size()));
    grid.setFixedRows(headingRows);
    grid.setFixedCols(shape.fixedCols);
    // Heading rows count as rows of the grid: one heading row and three data rows make four.
    grid.setRows(headingRows + int(shape.rows.size()));
    for (int c = 0; c < grid.cols(); ++c) {
        grid.setColWidth(c, 1100);
        grid.setTextMatrix(0, c, shape.headings.value(c));
        if (headingRows == 2)
            grid.setTextMatrix(1, c, shape.secondHeadings.value(c));
    }
    for (int r = 0; r < grid.rows(); ++r)
        grid.setRowHeight(r, 300);
    for (size_t i = 0; i < shape.rows.size(); ++i) {
        const QStringList& cells = shape.rows[i];
        // A row with fewer cells than there are headings leaves the rest unset, and surplus cells
        // are dropped.
        for (int c = 0; c < grid.cols() && c < cells.size(); ++c)
            grid.setTextMatrix(headingRows + int(i), c, cells[c]);
    }
}

QStringList PrintLines(int mmc, const GridModel& grid, const PrintSheet& sheet)
{
    print::PreviewDocument document;
    document.startDoc();
    print::PrintContext context(grid, sheet, document);
    context.startLayout();
    // Without a layout for the group of this number the call is skipped, and the document is
    // closed as startLayout left it.
    if (const PrintLayout layout = FindPrintLayout(PrintGroupOf(mmc)))
        layout(context, mmc);
    document.endDoc();
    return document.paragraphs();
}

QStringList StationRow(int port, const QString& station, const QStringList& values)
{
    return QStringList{QString::number(port), station} + values;
}

ReferenceDbFixture::ReferenceDbFixture()
{
    const QString copy = dir_.filePath(QStringLiteral("SheetInfo_Q40.mdb"));
    if (!QFile::copy(paths::sheetInfoDbPath(), copy))
        ADD_FAILURE() << "no reference database at " << paths::sheetInfoDbPath().toStdString();
    gDbSheetInfo = db::Database::open(copy);
    ResetLanguageCache();
}

ReferenceDbFixture::~ReferenceDbFixture()
{
    // Lets go of the copy before dir_ is destroyed, which happens after this body and removes the
    // folder.
    gDbSheetInfo.reset();
    ResetLanguageCache();
}

void ReferenceDbFixture::addItemSelect(int mmc, int textId, const QString& english)
{
    gDbSheetInfo->execute(QStringLiteral("INSERT INTO item_select (mmc_no, text_id, english) VALUES (?, ?, ?)"),
                          {mmc, textId, english});
}

} // namespace q40::test
