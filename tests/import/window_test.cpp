// The import window without its widgets: choosing the workbook and range, the mapping checks and
// the question, driven as a user does, over workbooks held in memory.
#include "core/lang.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "import/import_fixture.h"
#include "import/import_form.h"
#include "import/workbook_fixture.h"
#include "platform/spreadsheet/fake_spreadsheet.h"
#include "platform/spreadsheet/workbook_process.h"
#include "import/ui/frm_import.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QFontMetrics>
#include "platform/ui/grid_view.h"
#include <sys/stat.h>

namespace q40::test {
namespace {

using spreadsheet::FakeSpreadsheetReader;

// Drives the import form through the calls its buttons and fields make, and checks the messages,
// the preview grid, the settings and the database afterwards. The usual path is to choose a
// workbook, read a range into the preview, pick an MMC, map file columns to its fields and press
// Create. A fake reader serves the workbook contents from memory, while two tests switch to the
// real reader to see it cancelled or refusing a file. Create and the reading of a range return
// only when the work is over, so a test acts in the middle of them through onQuestion or a timer.
// The last two tests put the real widgets over the same form.
class ImportWindow : public ImportCase {
protected:
    void SetUp() override
    {
        ImportCase::SetUp();
        path_ = dir_.filePath(QStringLiteral("stations.xls"));
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));   // the window tests that the file exists
        file.close();
        reader_.addWorkbook(path_, {{QStringLiteral("Stations"),
                                     {{"Station", "Name", "", "", "", "x"}, {"9201", "Front desk"}, {"9202", "Anna's room"}}},
                                    {QStringLiteral("Other"), {{"1"}}}});
        // Stands in for the window going away, so that a test can count how often and when the
        // form asks to be closed.
        form_.onUnload = [this] { ++unloads_; };
    }

    // The file name must be queued before the click, because the open dialog takes its reply from
    // the queue during the click.
    void openWithWorkbook()
    {
        dialogs_.queueOpenFile(path_);
        form_.load();
        form_.cmdFileClick();
    }
    // The click returns after the range has been read or refused, so callers can check the result
    // straight away.
    void readRange(const QString& from, const QString& to)
    {
        form_.txtCell(0).setText(from);
        form_.txtCell(1).setText(to);
        form_.cmdImportClick();
    }
    // Selects by the text of the entry, as a user would. If the number is not in the list nothing
    // changes, and the test goes on with the MMC chosen before.
    void chooseMmc(int mmc)
    {
        for (int i = 0; i < form_.cboMmc().listCount(); ++i)
            if (form_.cboMmc().list(i) == QString::number(mmc))
                form_.cboMmc().userSelect(i);
    }
    // Row 0 of the mapping grid is its heading, so the fields count from 1. Column 0 shows the
    // field's label and column 1 takes the number of the file column.
    void mapColumn(int fieldRow, const QString& text) { form_.grdDatabase().setTextMatrix(fieldRow, 1, text); }
    // A message is recorded as its text, a bar and its title, which is why the tests compare with
    // text, "|" and title.
    QString lastMessage() const { return messages().isEmpty() ? QString() : messages().last(); }
    static QString text(int id) { return LoadTitleString(id); }

    FakeSpreadsheetReader reader_;
    // Built from reader_ and used by the form, so it must stand between the two: members are built
    // in this order and destroyed in reverse.
    spreadsheet::ScopedSpreadsheetReader scopedReader_{reader_};
    import::ImportForm form_;
    QString path_;
    int unloads_ = 0;
};

TEST_F(ImportWindow, CellReferencesAreCheckedAndTheRangeIsPreviewed)
{
    openWithWorkbook();
    // Stops the test here if no dialog was shown, since last() on an empty list is not allowed.
    ASSERT_FALSE(dialogs_.prompts(dialogs::PromptKind::OpenFile).isEmpty());
    // If the title text could not be loaded, both sides of the next comparison might be empty and
    // still match.
    EXPECT_FALSE(text(31714).isEmpty());
    EXPECT_EQ(dialogs_.prompts(dialogs::PromptKind::OpenFile).last().title, text(31714));
    EXPECT_EQ(form_.cboSheet().listCount(), 2);
    EXPECT_EQ(form_.cboSheet().text(), QStringLiteral("Stations"));
    // A chosen workbook allows a range to be read, but Create stays off until a range is in the
    // preview.
    EXPECT_TRUE(form_.importEnabled());
    EXPECT_FALSE(form_.createEnabled());

    readRange(QStringLiteral("1A"), QStringLiteral("B2"));
    EXPECT_EQ(lastMessage(), text(2172) + QStringLiteral("|") + text(2024));
    // A reference of the wrong form is also emptied. A0 has the right form but no such row exists,
    // so it gets a message of its own.
    EXPECT_TRUE(form_.txtCell(0).text().isEmpty());
    readRange(QStringLiteral("A0"), QStringLiteral("B2"));
    EXPECT_EQ(lastMessage(), text(2180) + QStringLiteral("|") + text(2024));
    EXPECT_FALSE(form_.createEnabled());

    readRange(QStringLiteral("c2"), QStringLiteral("c2"));
    // One cell gives two rows, because row 0 holds the column numbers. These count from the start
    // of the range: column C alone is numbered 1, not 3.
    EXPECT_EQ(form_.grdFile().rows(), 2);
    EXPECT_EQ(form_.grdFile().cols(), 1);
    EXPECT_EQ(form_.grdFile().textMatrix(0, 0), QStringLiteral("1"));

    readRange(QStringLiteral("a1"), QStringLiteral("f3"));
    EXPECT_EQ(form_.txtCell(0).text(), QStringLiteral("A1"));
    EXPECT_EQ(form_.txtCell(1).text(), QStringLiteral("F3"));
    EXPECT_EQ(form_.grdFile().rows(), 4);
    EXPECT_EQ(form_.grdFile().cols(), 6);
    EXPECT_EQ(form_.grdFile().textMatrix(0, 5), QStringLiteral("6"));
    // With the heading in row 0 and a range that starts at A1, grid row 3 is sheet row 3, while
    // grid column 1 is B.
    EXPECT_EQ(form_.grdFile().textMatrix(3, 1), QStringLiteral("Anna's room"));
    EXPECT_TRUE(form_.createEnabled());
    // The path is remembered along with a successful read; a cancelled one leaves the setting
    // alone.
    EXPECT_EQ(GetRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("IMPORT_FILE_PATH")), path_);
}

TEST_F(ImportWindow, ARangeThatCannotBeReadLeavesThePreview)
{
    openWithWorkbook();
    readRange(QStringLiteral("A1"), QStringLiteral("B3"));
    // Puts a new workbook under the same path, with a cell in B1 that the reader cannot turn into
    // text. The range A1 to B1 would have given two grid rows, so the four found below are those
    // of the first read.
    reader_.addWorkbook(path_, {{QStringLiteral("Stations"), {{"1", FakeSpreadsheetReader::kNoTextForm}}}});
    readRange(QStringLiteral("A1"), QStringLiteral("B1"));
    EXPECT_TRUE(lastMessage().startsWith(text(31700)));
    EXPECT_EQ(form_.grdFile().rows(), 4);
    EXPECT_EQ(form_.grdFile().textMatrix(2, 1), QStringLiteral("Front desk"));
}

// A workbook is read with the busy box up and its Cancel shown. Cancel, or Close, while the
// reader program works ends that process at once and changes nothing: the preview, Create, the
// remembered path, the chosen workbook and its sheets stay as they were, and nothing is said;
// Close then closes the window.
TEST_F(ImportWindow, ACancelledWorkbookReadEndsTheReaderAndChangesNothing)
{
    openWithWorkbook();
    // This read still goes through the fake reader and makes the preview of 4 rows and 2 columns
    // that the cases below must find unchanged.
    readRange(QStringLiteral("A1"), QStringLiteral("B3"));
    ASSERT_EQ(form_.grdFile().rows(), 4);
    const QString other = dir_.filePath(QStringLiteral("other.xls"));
    // Creates an empty file, enough for the window's check that the chosen file exists.
    QFile(other).open(QIODevice::WriteOnly);

    const test::ScopedTimeScale fullMinute("1");
    HangingReader hanging(dir_.path());
    spreadsheet::ScopedReaderProgram program(hanging.program());
    // Takes the place of the fixture's fake reader until the end of the test, so that a separate
    // process is really started and can be ended.
    spreadsheet::ScopedSpreadsheetReader realReader(spreadsheet::FreexlReader());
    enum class Read { Range,
                      SheetList };
    const struct {
        const char* what;
        Read read;
        bool close;
    } cases[] = {{"Cancel while the range is read", Read::Range, false},
                 {"Cancel while the sheets are listed", Read::SheetList, false},
                 {"Close while the range is read", Read::Range, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Differs from both workbook paths, so a path saved by mistake would show.
        SaveRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("IMPORT_FILE_PATH"), QStringLiteral("before"));
        // Clears the process number of the case before; otherwise the timer would press at once,
        // before the new reader has started.
        QFile::remove(hanging.pidFile());
        // Messages and closings add up over the cases, so each case compares with the counts at
        // its start.
        const int shown = int(messages().size());
        const int unloads = unloads_;
        bool cancelShown = false;
        QString caption;
        QTimer press;
        press.setInterval(5);
        // The read below blocks this function but keeps handling events, so the timer can fire
        // during it. It checks every 5 ms and waits until the reader has reported its process
        // number, which puts the press in the middle of the read.
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (hanging.pid() == 0)
                return;
            // Stopped before the press, so that Cancel or Close happens only once.
            press.stop();
            // Noted before the press, because the box is taken down when the read ends.
            cancelShown = CurrentWaitMessage().shown && CurrentWaitMessage().cancelVisible;
            caption = CurrentWaitMessage().title;
            EXPECT_TRUE(form_.running());
            if (c.close)
                form_.cmdCloseClick();
            else
                CancelWait();
        });
        // Must be started before the read, which does not return until something is pressed.
        press.start();
        if (c.read == Read::Range) {
            readRange(QStringLiteral("A1"), QStringLiteral("F3"));
        } else {
            dialogs_.queueOpenFile(other);
            form_.cmdFileClick();
        }
        EXPECT_TRUE(cancelShown);
        EXPECT_EQ(caption, text(280));   // what the box is about, as the window's own caption
        // Without a process number the reader never ran, and finding no such process would prove
        // nothing.
        ASSERT_NE(hanging.pid(), 0);
        EXPECT_FALSE(ProcessExists(hanging.pid()));
        EXPECT_FALSE(CurrentWaitMessage().shown);
        EXPECT_FALSE(form_.running());
        EXPECT_EQ(int(messages().size()), shown) << lastMessage().toStdString();
        // Close during the read unloads the window once, after the read has ended; Cancel leaves
        // it open.
        EXPECT_EQ(unloads_, unloads + (c.close ? 1 : 0));
        EXPECT_EQ(form_.grdFile().rows(), 4);
        // The cancelled range reached to column F, so 6 columns here would mean that it had
        // replaced the preview.
        EXPECT_EQ(form_.grdFile().cols(), 2);
        EXPECT_EQ(form_.grdFile().textMatrix(2, 1), QStringLiteral("Front desk"));
        EXPECT_TRUE(form_.createEnabled());
        EXPECT_EQ(GetRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("IMPORT_FILE_PATH")),
                  QStringLiteral("before"));
        // In the sheet list case another file had been picked, yet the window still names the
        // first workbook and keeps its two sheets.
        EXPECT_EQ(form_.lblFile().caption(), path_);
        EXPECT_EQ(form_.cboSheet().listCount(), 2);
    }
}

// A named pipe given a workbook's name is refused at once, and the message says why.
TEST_F(ImportWindow, AChosenFileThatIsNoWorkbookSaysWhy)
{
    const QString pipe = dir_.filePath(QStringLiteral("pipe.xls"));
    // Opening a pipe to read waits until someone opens it to write, and nobody does here. A reader
    // that simply opened the file would hang, so its kind has to be checked first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    spreadsheet::ScopedSpreadsheetReader realReader(spreadsheet::FreexlReader());
    dialogs_.queueOpenFile(pipe);
    form_.load();
    form_.cmdFileClick();
    EXPECT_EQ(form_.cboSheet().listCount(), 0);
    EXPECT_TRUE(lastMessage().startsWith(text(31709) + pipe + QStringLiteral("\r\n"))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("not a regular file"))) << lastMessage().toStdString();
}

TEST_F(ImportWindow, TheMappingIsCheckedBeforeAnythingIsWritten)
{
    openWithWorkbook();
    readRange(QStringLiteral("A1"), QStringLiteral("F3"));
    struct Case {
        int mmc;
        std::vector<QString> columns;
        int texts[2];        // the message's first two texts
        int selectedRow;     // the cell selected (-1: not checked)
        int emptiedRow;      // the column cell emptied (-1: none)
    };
    // The range A1 to F3 has six columns, so 0 and 7 fall just outside on either side. Such an
    // entry is emptied, and the message names 6 as the highest column.
    const Case cases[] = {
        {104, {"0", "2"}, {2176, 2177}, -1, 1},
        {104, {"1", "7"}, {2176, 2177}, -1, 2},
        {104, {"1", ""}, {2174, 2175}, 2, -1},
        {105, {"1", "2", "3", "", ""}, {2174, 2175}, 5, -1},
    };
    for (const Case& c : cases) {
        chooseMmc(c.mmc);
        // The columns are listed in field order from 0, while the grid's first field is in row 1.
        for (size_t i = 0; i < c.columns.size(); ++i)
            mapColumn(int(i) + 1, c.columns[i]);
        form_.cmdCreateClick();
        const QString message = lastMessage();
        EXPECT_TRUE(message.startsWith(text(c.texts[0]))) << c.mmc << " " << message.toStdString();
        EXPECT_TRUE(message.contains(text(c.texts[1]))) << c.mmc;
        // Only the message about a column outside the range states the limit.
        if (c.texts[0] == 2176) {
            EXPECT_TRUE(message.contains(text(2178) + QStringLiteral("6") + text(2179))) << message.toStdString();
        }
        if (c.selectedRow >= 0) {
            EXPECT_EQ(form_.grdDatabase().row(), c.selectedRow) << c.mmc;
        }
        if (c.emptiedRow >= 0) {
            EXPECT_TRUE(form_.grdDatabase().textMatrix(c.emptiedRow, 1).isEmpty()) << c.mmc;
        }
    }
    chooseMmc(104);
    // Both numbers lie inside the range, but two fields may not take the same file column.
    mapColumn(1, QStringLiteral("2"));
    mapColumn(2, QStringLiteral("2"));
    form_.cmdCreateClick();
    EXPECT_EQ(lastMessage(), QStringLiteral("[") + text(291) + QStringLiteral("]  ") + text(9185) + QStringLiteral("|") + text(9186));
    // Covers the whole test: none of the refused attempts left a record.
    EXPECT_EQ(recordCount(QStringLiteral("104")), 0);
}

TEST_F(ImportWindow, AColumnNumberTakesTwoDigitsAtMost)
{
    form_.load();
    GridModel& grid = form_.grdDatabase();
    grid.select(1, 1);
    grid.editCell();
    ASSERT_TRUE(grid.isEditing());
    // The x is dropped because it is no digit, and the 3 because two digits are already there.
    for (const int key : {'1', 'x', '2', '3'})
        grid.editKeyPress(key);
    EXPECT_EQ(grid.editText(), QStringLiteral("12"));
    // Key 8 is backspace. It takes 12 back to 1, and the 4 is then accepted, so the limit applies
    // to the length of the text and not to the number of keys pressed.
    grid.editKeyPress(8);
    grid.editKeyPress('4');
    EXPECT_EQ(grid.editText(), QStringLiteral("14"));
}

TEST_F(ImportWindow, TenantOptionsFollowTheMmcAndAChangeClearsTheMapping)
{
    form_.load();
    form_.optTenantClick(1);
    mapColumn(1, QStringLiteral("3"));
    chooseMmc(705);
    // MMC 705 has no tenant choice, but the option picked earlier is only disabled: 714 finds it
    // still at 1.
    EXPECT_FALSE(form_.tenantEnabled());
    // Four fields and the heading. The rows now stand for other fields, so the column number
    // mapped before must not stay.
    EXPECT_EQ(form_.grdDatabase().rows(), 5);
    EXPECT_TRUE(form_.grdDatabase().textMatrix(1, 1).isEmpty());
    chooseMmc(714);
    EXPECT_TRUE(form_.tenantEnabled());
    EXPECT_EQ(form_.tenantOption(), 1);
    EXPECT_EQ(form_.grdDatabase().rows(), 13);
}

TEST_F(ImportWindow, ARememberedWorkbookThatIsGoneIsForgotten)
{
    SaveRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("IMPORT_FILE_PATH"), dir_.filePath(QStringLiteral("gone.xls")));
    form_.load();
    EXPECT_TRUE(form_.lblFile().caption().isEmpty());
    EXPECT_EQ(form_.cboSheet().listCount(), 0);
    EXPECT_FALSE(form_.importEnabled());
    EXPECT_FALSE(form_.createEnabled());
    // Only the window starts empty; the remembered path itself stays in the settings.
    EXPECT_EQ(GetRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("IMPORT_FILE_PATH")),
              dir_.filePath(QStringLiteral("gone.xls")));
}

TEST_F(ImportWindow, AnImportAsksInlineAndReportsWhatItWrote)
{
    addStation(30, 1, QStringLiteral("9201"));
    addStation(31, 1, QStringLiteral("9202"));
    // Only 9202 has a text to lose, so 9201 is written without a question and exactly this row
    // asks.
    putRecord(QStringLiteral("104"), {{0, 31}, {1, QStringLiteral("Old")}});
    openWithWorkbook();
    readRange(QStringLiteral("A1"), QStringLiteral("B3"));
    chooseMmc(104);
    mapColumn(1, QStringLiteral("1"));
    mapColumn(2, QStringLiteral("2"));
    QString question;
    bool createStillRunning = false;
    // Called while cmdCreateClick below is still waiting for the reply, so the click made in here
    // comes in the middle of the running import.
    form_.onQuestion = [&] {
        question = form_.lblMsg().caption();
        form_.cmdCreateClick();             // does nothing while the question waits
        createStillRunning = form_.running();
        // With the box checked, Yes counts as yes to all.
        form_.setAllChecked(true);
        form_.cmdYesClick();
    };
    form_.cmdCreateClick();
    EXPECT_TRUE(createStillRunning);
    EXPECT_EQ(question, form_.grdDatabase().textMatrix(1, 0).trimmed() + QStringLiteral(" : 9202"));
    EXPECT_EQ(stored(QStringLiteral("104"), 1, QStringLiteral("port_no = 31")), QStringLiteral("Anna's room"));
    // The heading row is skipped, and the report says why.
    EXPECT_EQ(lastMessage(), text(2181) + QStringLiteral("\r\n") + text(31703) + QStringLiteral("2\r\n") + text(31704)
                                 + QStringLiteral("1\r\n") + text(31730).arg(1) + QStringLiteral("|") + text(2160));
    // The title serves the end of a program file's writing too: it names neither.
    EXPECT_FALSE(text(2160).contains(QStringLiteral("Program"), Qt::CaseInsensitive)) << text(2160).toStdString();
    EXPECT_FALSE(form_.running());
    // The window stays open after an import, ready for another.
    EXPECT_EQ(unloads_, 0);
}

TEST_F(ImportWindow, CloseWhileTheQuestionWaitsEndsTheImportWithNothingWritten)
{
    addStation(30, 1, QStringLiteral("9201"));
    addStation(31, 1, QStringLiteral("9202"));
    putRecord(QStringLiteral("104"), {{0, 31}, {1, QStringLiteral("Old")}});
    openWithWorkbook();
    readRange(QStringLiteral("A1"), QStringLiteral("B3"));
    // No MMC is chosen here: the test relies on the window starting with 104, whose stored text
    // raises the question.
    mapColumn(1, QStringLiteral("1"));
    mapColumn(2, QStringLiteral("2"));
    const int shown = int(messages().size());
    form_.onQuestion = [&] {
        form_.cmdCloseClick();
        EXPECT_EQ(unloads_, 0);   // not while the import unwinds
    };
    form_.cmdCreateClick();
    // The window closes once cmdCreateClick has come to its end, and no report or error is shown.
    EXPECT_EQ(unloads_, 1);
    EXPECT_EQ(int(messages().size()), shown);
    // Row 9201 came before the question and had no conflict, yet it is not written either: the
    // import takes effect as a whole or not at all.
    EXPECT_EQ(recordCount(QStringLiteral("104"), QStringLiteral("port_no = 30")), 0);
    EXPECT_EQ(stored(QStringLiteral("104"), 1, QStringLiteral("port_no = 31")), QStringLiteral("Old"));
}

TEST_F(ImportWindow, AFailedImportSaysWhatFailedAndWritesNothing)
{
    putRecord(QStringLiteral("714"), {{0, 0}, {1, 0}, {3, QStringLiteral("55")}});
    // Row 1 can be imported and row 2, with 300 in its third column, cannot. The failure thus
    // comes after a good row. The workbook must be in place before it is opened.
    reader_.addWorkbook(path_, {{QStringLiteral("Digits"), {{"11", "", "1"}, {"12", "", "300"}}}});
    openWithWorkbook();
    readRange(QStringLiteral("A1"), QStringLiteral("C2"));
    chooseMmc(714);
    mapColumn(1, QStringLiteral("1"));
    mapColumn(2, QStringLiteral("2"));
    mapColumn(11, QStringLiteral("3"));
    form_.onQuestion = [&] { form_.cmdYesClick(); };   // replace the tenant's entries
    form_.cmdCreateClick();
    // The message names row 2, the row that failed.
    EXPECT_TRUE(lastMessage().startsWith(text(31701) + QStringLiteral("2") + text(31702))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("|") + text(2024)));
    // The user agreed to replace the entries, but the failure undoes that too: 55 is back and row
    // 1 is absent.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 714"), 3), QStringList{"55"});
    EXPECT_FALSE(form_.running());
}

TEST_F(ImportWindow, TheWindowDrawsTheRangeTheMappingAndTheQuestion)
{
    addStation(31, 1, QStringLiteral("9202"));
    putRecord(QStringLiteral("104"), {{0, 31}, {1, QStringLiteral("Old")}});
    openWithWorkbook();
    readRange(QStringLiteral("A1"), QStringLiteral("F3"));
    mapColumn(1, QStringLiteral("1"));
    mapColumn(2, QStringLiteral("2"));
    // The window is only a view of form_, so it shows the range and mapping already set, and calls
    // on the form act on what it draws.
    frmImport window(form_);
    window.show();
    // Lets the event loop run so that the widgets are shown before they are looked at.
    QTest::qWait(20);
    auto* all = window.findChild<QCheckBox*>();
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(all->isVisible());
    // Both start at the value that fails the checks below, so the test cannot pass if the question
    // never comes or the button is not found.
    bool questionVisible = false;
    bool createEnabled = true;
    form_.onQuestion = [&] {
        QTest::qWait(20);
        questionVisible = all->isVisible();
        // The button is found by its caption, the same text the window loads for it.
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == LoadTitleString(287))
                createEnabled = button->isEnabled();
        // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the window.
        if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty())
            window.grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("import_window.png")));
        // Answered last, because the question must still be on screen for the checks and the
        // picture.
        form_.cmdNoClick();
    };
    form_.cmdCreateClick();
    EXPECT_TRUE(questionVisible);
    EXPECT_FALSE(createEnabled);
    // The box belongs to the question and is hidden again once the import is over.
    EXPECT_FALSE(all->isVisible());
    EXPECT_EQ(stored(QStringLiteral("104"), 1, QStringLiteral("port_no = 31")), QStringLiteral("Old"));
}

// The preview's column numbers and the headings in the range's first row read whole: the
// columns widen to them once the range is read.
TEST_F(ImportWindow, ThePreviewShowsWholeColumnHeadings)
{
    const QString headed = dir_.filePath(QStringLiteral("headed.xls"));
    QFile file(headed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    reader_.addWorkbook(headed, {{QStringLiteral("Stations"),
                                  {{"Imported 0001 station number", "Imported name of the station"}, {"9201", "Front desk"}}}});
    dialogs_.queueOpenFile(headed);
    form_.load();
    form_.cmdFileClick();
    frmImport window(form_);
    window.show();
    // Read after the window is shown, so the columns have to widen in a view that is already on
    // screen.
    readRange(QStringLiteral("A1"), QStringLiteral("B2"));
    QApplication::processEvents();
    GridView* preview = nullptr;
    // The window has more than one grid, so the preview is picked by the model it draws.
    for (GridView* view : window.findChildren<GridView*>())
        if (view->model() == &form_.grdFile())
            preview = view;
    ASSERT_NE(preview, nullptr);
    const QFontMetrics metrics(preview->font());
    // Row 0 holds the column numbers and row 1 the first row of the range, here the long headings.
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const QString text = form_.grdFile().textMatrix(r, c);
            // The text is measured in the grid's own font, and 6 pixels are added so that it does
            // not touch the cell's edges.
            EXPECT_LE(metrics.horizontalAdvance(text) + 6, preview->cellRect(r, c).width()) << text.toStdString();
        }
    }
}

} // namespace
} // namespace q40::test
