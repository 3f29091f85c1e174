// MMC 860, 889 and 997 on-line, against the simulated telephone system: 860 shows the system's
// options and a saved change reaches the system; 889 prints its time stamps, and its Save sends
// one request record and empties the sheet; 997 shows its clear column and its data in a
// fixed-pitch font, and a clear chosen in one row sends the whole list.
#include "common/cell_editing.h"
#include "common/online/online_sheet_fixture.h"
#include "common/pdf_text.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "link/frame.h"
#include "platform/db/database.h"
#include "print/ui/frm_print.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace q40::test {
namespace {

// Seeds the simulated system's tables with known records, so that each sheet opened on-line can be
// checked against values fixed here.
class SystemSheetsOnLine : public OnLineSheetTest {
protected:
    static constexpr int kRecordListItem = 268;   // the wire item of MMC 997
    SystemSheetsOnLine() : OnLineSheetTest({.firstRunSettings = true}) {}
    void seedSystem(db::Database& system) override
    {
        // Leaves the record inserted next as the only one, which the single row expected after the
        // save relies on.
        system.execute(QStringLiteral("DELETE FROM 860"));
        // The named fields are 0, 2 and 6, that is keys 1, 3 and 7; the sheet shows them as "On",
        // "Priority" and "30".
        system.execute(QStringLiteral("INSERT INTO 860 (option0, option2, number6) VALUES (1, 1, 30)"));
        system.execute(QStringLiteral("INSERT INTO 889 (entry_no, status, kind, month, day, hour, minute) "
                                      "VALUES (0, 1, 1, 11, 28, 23, 59)"));
        // Status 255 marks an entry not in use. It sits between two used ones, so the tests also
        // see what leaving it out does to the rows after it.
        system.execute(QStringLiteral("INSERT INTO 889 (entry_no, status) VALUES (1, 255)"));
        system.execute(QStringLiteral("INSERT INTO 889 (entry_no, status, kind) VALUES (2, 0, 2)"));
        for (int index = 0; index < 3; ++index) {
            // The brackets are needed because INDEX is a keyword of SQL. Names and values must
            // stay in the same order: 2, 3, 26 for day, month and year is what the sheet shows as
            // 2026-03-02.
            QString names = QStringLiteral("item, clear, [index], second, minute, hour, day, month, year, kind, value");
            QVariantList values{0, 0, index, 5, 4, 3, 2, 3, 26, index, 10 * index};
            for (int f = 12; f < 140; ++f) {
                names += QStringLiteral(", data%1").arg(f);
                // The bytes run upwards and are shifted by the record's index: data12 is 12, 13
                // and 14 in the three records, so a row showing another record's data is noticed.
                values << (f + index) % 256;
            }
            QString marks = QStringLiteral("?");
            for (int i = 1; i < values.size(); ++i)
                marks += QStringLiteral(", ?");
            system.execute(QStringLiteral("INSERT INTO 997 (%1) VALUES (%2)").arg(names, marks), values);
        }
    }
    void TearDown() override
    {
        // The print test leaves its window open. It is deleted before the base class takes down
        // the surroundings it was opened in; the other tests have no window here and skip this.
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        OnLineSheetTest::TearDown();
    }
    FrmChild* open(const char* title)
    {
        FrmChild* sheet = openFromTree(QString::fromLatin1(title));
        // Lets events queued by the opening run before a test reads the sheet; a null sheet is
        // passed on for the caller to assert.
        QApplication::processEvents();
        return sheet;
    }
    // Finds an option's row by the key text in column 2, skipping the heading rows, and gives -1
    // when no row has the key.
    static int rowOfKey(const GridModel& grid, int key)
    {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            if (grid.textMatrix(row, 2) == QString::number(key))
                return row;
        return -1;
    }
};

TEST_F(SystemSheetsOnLine, SystemOptionsShowTheSystemsValuesAndSendASavedChange)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    FrmChild* sheet = open("860 ");
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(rowOfKey(grid, 1), 1), "On");
    EXPECT_EQ(grid.textMatrix(rowOfKey(grid, 3), 1), "Priority");
    EXPECT_EQ(grid.textMatrix(rowOfKey(grid, 7), 1), "30");
    grid.setTextMatrix(rowOfKey(grid, 3), 1, QStringLiteral("Operator"));
    grid.setTextMatrix(rowOfKey(grid, 7), 1, QStringLiteral("45"));
    // The two texts went straight into the grid model and not through a cell editor, so the
    // changed mark is set by hand for the save to have something to do.
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    // Read from the simulated system's own tables and not from the program's database, so the new
    // values must have travelled over the link.
    const auto rows = sim_.configRows(QStringLiteral("860"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 1);
    EXPECT_EQ(rows[0][2].toInt(), 2) << "the system holds the change";
    EXPECT_EQ(rows[0][6].toInt(), 45);
}

TEST_F(SystemSheetsOnLine, TheStatusLogsSaveSendsOneRequestAndEmptiesTheSheet)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    FrmChild* sheet = open("889 ");
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 2) << "the entry not in use is left out";
    EXPECT_EQ(grid.textMatrix(1, 1), "Fault");
    // Column 0 comes from the entry number plus one, not from the row: entry 2 shows as 3 although
    // it is in the second row.
    EXPECT_EQ(grid.textMatrix(2, 0), "3");
    EXPECT_TRUE(sheet->tbrChild().buttonEnabled(SheetButton::Save));
    EXPECT_TRUE(sheet->cboGroup().visible());
    sheet->cboGroup().setListIndex(1);   // "Port Status", text 8729
    QApplication::processEvents();
    // Makes sure the selection took effect before the save, since the request is made for the
    // chosen group.
    ASSERT_EQ(sheet->cboGroup().text().trimmed(), "Port Status");
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    EXPECT_EQ(grid.rows(), grid.fixedRows()) << "the sheet is emptied";
    const auto rows = sim_.configRows(QStringLiteral("889"));
    // The system held three entries before; a single record now means the request replaced them.
    ASSERT_EQ(rows.size(), 1u) << "one request record";
    EXPECT_EQ(rows[0][7].toInt(), 1);
}

TEST_F(SystemSheetsOnLine, TheStatusLogPrintsItsTimeStampsInThePreviewAndThePdf)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    FrmChild* sheet = open("889 ");
    ASSERT_NE(sheet, nullptr);
    sheet->showPrintWindow();
    FrmPrint* window = CurrentPrintWindow();
    ASSERT_NE(window, nullptr);
    const QStringList lines = window->session().document().paragraphs();
    ASSERT_EQ(lines.size(), 2) << "the entry not in use is not printed";
    // Month, day, hour and minute of entry 0 (11, 28, 23, 59) close the line, so only its end is
    // compared.
    EXPECT_TRUE(lines[0].trimmed().endsWith(QStringLiteral("11-28 23:59"))) << lines[0].toStdString();
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("889.pdf"));
    // The answer to the file dialog has to be queued before the menu click that asks for it.
    dialogs_.queueSaveFile(path);
    window->mnuPrint1_Click(FrmPrint::ItemSavePdf);
    const QString pdf = PdfText(path);
    EXPECT_TRUE(pdf.contains(QStringLiteral("11-28 23:59"))) << pdf.toStdString();
}

TEST_F(SystemSheetsOnLine, AClearChosenInOneRowSendsTheWholeListAndSavesOnlyTheClearMark)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    FrmChild* sheet = open("997 ");
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 3);
    // Copies every field of every record in index order, so that two states of the table can be
    // compared as a whole.
    const auto records = [] {
        std::vector<QVariantList> rows;
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 997 ORDER BY [index]"));
        for (; !rs->eof(); rs->moveNext()) {
            QVariantList row;
            for (int f = 0; f < rs->fieldCount(); ++f)
                row << rs->field(f);
            rows.push_back(row);
        }
        return rows;
    };
    // Taken before the choice is made. The expected state is this copy with field 1, the clear
    // mark, set to 1 in each record.
    std::vector<QVariantList> expected = records();
    ASSERT_EQ(expected.size(), 3u);
    for (QVariantList& row : expected)
        row[1] = 1;
    // The choice is made in the last row and checked in the first, which shows that it spreads
    // over the column.
    ASSERT_TRUE(ChooseInCell(grid, grid.fixedRows() + 2, 1, QStringLiteral("Clear")));
    EXPECT_EQ(grid.textMatrix(grid.fixedRows(), 1), "Clear") << "the whole column";
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    EXPECT_EQ(records(), expected) << "the clear mark and nothing else";
    // A record of 142 bytes travels in pieces whose counters share the sub byte with the
    // high-id mark, so every frame reads as the list's own item and the system stores it there.
    QByteArray sent;
    for (const QByteArray& frame : sim_.framesFromProgram()) {
        const link::FrameHeader header = link::ReadFrameHeader(frame);
        // Only the low byte is filtered on: 268 & 0xFF is 12. A piece that lost its high-id mark
        // still passes this test and is then caught by the comparison of the full item id.
        if (header.itemByte == (kRecordListItem & 0xFF) && header.op == link::OpUploadSingle) {
            EXPECT_EQ(header.itemId, kRecordListItem) << "frame " << header.sequence;
            // The data follows the 8 header bytes; joining the pieces in the order sent rebuilds
            // the records end to end.
            sent += frame.mid(8, header.length);
        }
    }
    EXPECT_EQ(systemRows(QStringLiteral("997"), 1, 1).size(), 3u) << "the system's list holds the clear marks";
    constexpr int kRecordLength = 142;
    ASSERT_EQ(sent.size(), 3 * kRecordLength) << "every record of the list is to be cleared";
    for (int index = 0; index < 3; ++index) {
        // Offsets count from the start of each record. For index 2 the record starts at 2 * 142 =
        // 284, with its clear mark at 285 and its index at 287.
        EXPECT_EQ(int(sent.at(index * kRecordLength + 1)), 1) << "the clear mark";
        EXPECT_EQ(int(sent.at(index * kRecordLength + 3)), index);
    }
}

TEST_F(SystemSheetsOnLine, RecordListsShowTheClearColumnAndTheirBytesInAFixedPitchFont)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    FrmChild* sheet = open("997 ");
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 3);
    EXPECT_GT(grid.colWidth(1), 0) << "the clear column shows on-line";
    EXPECT_EQ(grid.textMatrix(2, 1), "Keep");
    EXPECT_EQ(grid.textMatrix(2, 2), "2026-03-02");
    // 0C to 13 are the values 12 to 19 seeded into data12 to data19 of the record with index 0.
    EXPECT_EQ(grid.textMatrix(2, 6), "0C0D0E0F10111213");
    EXPECT_EQ(grid.cellFontNameAt(2, 6), "Liberation Mono");

    sheet->showMaximized();
    QApplication::processEvents();
    const QImage image = sheet->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // With the variable set the picture stays in that directory; without it the picture goes into
    // a temporary directory that is deleted at the end of the test.
    const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR");
    QTemporaryDir scratch;
    const QString path =
        QDir(shots.isEmpty() ? scratch.path() : QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc997.png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

} // namespace
} // namespace q40::test
