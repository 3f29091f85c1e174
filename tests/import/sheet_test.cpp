// What an import wrote, as the user sees it: in the MMC's sheet, after Reload and after the file
// was closed and opened again, and in the sheet's print preview and its PDF.
#include "core/settings.h"
#include "import/import_fixture.h"
#include "print/preview_document.h"
#include "print/print_session.h"
#include "print/ui/frm_print.h"
#include "sheet/ui/frm_child.h"
#include <QDir>
#include <QFile>
#include <QProcess>

namespace q40::test {
namespace {

// Imports rows and then looks at them through the program's own sheets instead of the tables.
// Stations are added first because the import finds them by number, while the sheet rows are
// looked up by port. Each sheet is opened after the import, and again after reopenFile(), to show
// that the data was saved in the file. The first test goes on to the print preview and a PDF made
// from it.
class ImportedSheets : public ImportCase {
protected:
    // The text of column `col` in the row whose column `keyCol` shows `key`; "(no row)" when none.
    QString shown(int keyCol, const QString& key, int col) const
    {
        // A missing row gives a readable text, so the comparison fails with a clear message and
        // cell() is not called with a negative row.
        const int row = rowWith(keyCol, key);
        return row < 0 ? QStringLiteral("(no row)") : cell(row, col);
    }
    void chooseGroupText(const QString& text)
    {
        ComboModel& groups = sheet()->cboGroup();
        // Entries are trimmed before comparing, so padding in the list does not matter. The first
        // match is selected.
        for (int i = 0; i < groups.listCount(); ++i)
            if (groups.list(i).trimmed() == text) {
                selectGroup(i);
                return;
            }
        ADD_FAILURE() << "no group " << text.toStdString();
    }
};

TEST_F(ImportedSheets, StationNamesShowInTheSheetAfterReloadAndReopening)
{
    addStation(30, 1, QStringLiteral("9201"));
    addStation(31, 1, QStringLiteral("9202"));
    importRows(104, {{"9201", "Front desk"}, {"9202", "Anna's room"}}, {1, 2});
    ASSERT_NE(open(104), nullptr);
    EXPECT_EQ(shown(0, QStringLiteral("30"), 2), QStringLiteral("Front desk"));
    ASSERT_NE(reload(), nullptr);
    // Reads the other station this time, so both imported names are checked.
    EXPECT_EQ(shown(0, QStringLiteral("31"), 2), QStringLiteral("Anna's room"));
    reopenFile();
    ASSERT_NE(open(104), nullptr);
    EXPECT_EQ(shown(0, QStringLiteral("30"), 2), QStringLiteral("Front desk"));

    // The print preview and its PDF.
    SetDefaultSettings();
    LoadOptionSettings();
    sheet()->showPrintWindow();
    FrmPrint* window = CurrentPrintWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->session().document().paragraphs().join(u'\n').contains(QStringLiteral("Anna's room")));
    const QString path = QDir(dir_.path()).filePath(QStringLiteral("sheet.pdf"));
    // The path has to be queued before the click, which asks for the file name while it runs.
    dialogs_.queueSaveFile(path);
    window->mnuPrint1_Click(FrmPrint::ItemSavePdf);
    ASSERT_TRUE(QFile::exists(path));
    QProcess pdf;
    // "-" sends the extracted text to standard output. The wait also fails when pdftotext cannot
    // be started, so this test needs it installed.
    pdf.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdf.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdf.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Front desk"))) << text.toStdString();
    delete window;
}

TEST_F(ImportedSheets, SpeedDialsAndCodesShowInTheirSheets)
{
    addStation(40, 1, QStringLiteral("9401"));
    putRecord(QStringLiteral("606"), {{0, 40}, {1, 1}});
    importRows(105, {{"9401", "3", "0123456", "", "Taxi"}}, {1, 2, 3, 4, 5});
    importRows(707, {{"5000", "2"}, {"4000", "3"}}, {1, 2});

    ASSERT_NE(open(105), nullptr);
    // The sheet shows one station's entries at a time, so the group must be chosen before looking
    // for entry 3.
    chooseGroupText(QStringLiteral("9401"));
    EXPECT_EQ(shown(0, QStringLiteral("3"), 1), QStringLiteral("0123456"));
    EXPECT_EQ(shown(0, QStringLiteral("3"), 3), QStringLiteral("Taxi"));
    closeSheet();
    ASSERT_NE(open(707), nullptr);
    // Checked first because a missing row gives -1, which would pass the order check below.
    EXPECT_NE(rowWith(1, QStringLiteral("4000")), -1);
    EXPECT_LT(rowWith(1, QStringLiteral("4000")), rowWith(1, QStringLiteral("5000")));
    reopenFile();
    ASSERT_NE(open(707), nullptr);
    EXPECT_NE(rowWith(1, QStringLiteral("5000")), -1);
}

} // namespace
} // namespace q40::test
