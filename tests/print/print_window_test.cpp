// The print window over a sheet: the copy, header and footer, the document, PDF and printer
// output, the range selection, page set-up and the dispatch by MMC group.
#include "platform/clock.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "print/print_context.h"
#include "print/print_registry.h"
#include "print/ui/frm_print.h"
#include "print/ui/frm_select.h"
#include "print_fixture.h"
#include "print_test_text.h"
#include "mmcapi/sheet_surface.h"
#include "print/ui/show_print_window.h"
#include <QAction>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTest>
#include "core/lang.h"
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QFile>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace q40;
using namespace q40::test;

namespace {

// The footer prints the date, so the tests need a day that does not move.
const QDate kPrintDay(2026, 12, 16);

// A sheet window's models, as the sheet window would hold them.
class Sheet : public ModelSheet {
public:
    // Row 0 of each grid holds the headings, so data starts in row 1. The first tenant is chosen,
    // which gives the "1" at the end of the header's " Tenant1".
    Sheet(int mmc, const SheetShape& shape, bool withTenant = true) : ModelSheet(SheetKind::Window)
    {
        txtMmc().setText(QString::number(mmc));
        FillGrid(grdForm(), shape);
        cboTenant().addItem("1");
        cboTenant().addItem("2");
        cboTenant().setListIndex(0);
        // Hiding leaves the list and its chosen item in place, so a header without the tenant can
        // only come from the visible flag.
        cboTenant().setVisible(withTenant);
        // The header keeps the blank before the word and drops the one after it, which gives "
        // Tenant1" with eight characters.
        lblTenant().setCaption(" Tenant ");
    }
};

// Item i is station 201 + i and lands in grid row i + 1, below the headings. A count of 150
// therefore ends with station 350, and the tests work out their page breaks from this.
SheetShape mmc100Stations(int count)
{
    SheetShape shape{2, {"Port", "Station", "Type", "Name"}, {}, {}};
    for (int i = 0; i < count; ++i)
        shape.rows.push_back(StationRow(i, QString::number(201 + i), {"Normal", QString("Ext %1").arg(201 + i)}));
    return shape;
}

// Runs of blanks as one, so that PDF text can be compared with the lines.
QString squeezed(const QString& text)
{
    // Tabs, line breaks and form feeds count as blanks too, and those at both ends are dropped.
    return text.simplified();
}

// The external tool pdftotext reads the file back. The -layout option keeps pieces printed side by
// side on one text line, and the "-" sends the result to standard output. If the tool does not
// start or takes longer than 30 seconds the text is empty, so a comparison with expected lines
// fails instead of hanging.
QString pdfText(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A result of -1 means that pdfinfo gave no "Pages:" line, for example because it could not run or
// read the file. No expected page count can match it.
int pdfPages(const QString& path)
{
    QProcess process;
    process.start("pdfinfo", {path});
    process.waitForFinished(30000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Lines that hold only white space are dropped, among them the form feed at a page's end, so the
// gaps between header, body and footer do not count in a comparison.
QStringList squeezedLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        const QString s = squeezed(line);
        if (!s.isEmpty())
            lines << s;
    }
    return lines;
}

// Each test fills a sheet, passes it to open() and then reads the session's document or drives the
// menu with answers queued in dialogs_. Members are destroyed in reverse order, so the window goes
// before the clock, the scripted dialogs and the reference data that it may still use. It does
// outlive the sheet, which is a local of the test.
class PrintWindowTest : public ::testing::Test {
protected:
    // The default locale belongs to the whole process. It is fixed for each test so that expected
    // texts do not depend on the machine, and TearDown puts the system's back.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Form_Load copies the sheet and builds the document at once, so the document can be read
    // without showing the window. Changes to the sheet that should print must come before this
    // call. A second call destroys the earlier window, and references taken from it are then no
    // longer valid.
    FrmPrint& open(Sheet& sheet, const QString& caption)
    {
        window_ = std::make_unique<FrmPrint>();
        window_->Form_Load(sheet, caption);
        return *window_;
    }

    ReferenceDbFixture reference_;   // the window's texts
    dialogs::ScriptedDialogs dialogs_;
    // It refers to dialogs_ and therefore has to be declared after it.
    dialogs::ScopedDialogs scope_{dialogs_};
    // The day must be set before a window loads, as the footer's date is part of the document
    // built there.
    ScopedClockOverride printDay_{kPrintDay};
    std::unique_ptr<FrmPrint> window_;
    QTemporaryDir dir_;
};

TEST_F(PrintWindowTest, Mmc100PrintsItsLayoutUnderTheSheetsHeaderAndTheDatedFooter)
{
    Sheet sheet(100, mmc100Stations(2));
    FrmPrint& window = open(sheet, "100 Station type");
    EXPECT_EQ(window.windowTitle(), "Print Preview");
    const print::PreviewDocument& doc = window.session().document();
    // The "||" parts the left text from the right one; here it is still in the raw header.
    EXPECT_EQ(doc.header(), "100 Station type|| Tenant1");
    // The raw footer keeps "%d", and each page puts its own number there.
    EXPECT_EQ(doc.footer(), "16-Dec-26|| Page %d ");
    ASSERT_EQ(doc.pageCount(), 1);
    const print::PageText page = doc.page(1);
    // A page line is 92 characters wide here: the caption takes 16 and " Tenant1" takes 8, so 68
    // blanks push the tenant to the right edge. The footer is filled in the same way with 9 and 8
    // characters.
    EXPECT_EQ(page.header, "100 Station type" + QString(92 - 16 - 8, ' ') + " Tenant1");
    EXPECT_EQ(page.footer, "16-Dec-26" + QString(92 - 9 - 8, ' ') + " Page 1 ");
    EXPECT_EQ(page.lines, Lines({
                              S("(~201)~Type:~Normal~~~~~~~~Name:~Ext~201~~~~~~~"),
                              S("(~202)~Type:~Normal~~~~~~~~Name:~Ext~202~~~~~~~"),
                          }));
    // A one-page document leaves Select Range closed.
    EXPECT_FALSE(window.mnuPrint1(FrmPrint::ItemSelectRange)->isEnabled());
    EXPECT_EQ(window.vpPrint()->pageCount(), 1);
    EXPECT_EQ(window.pageLabelText(), "Page 1 of 1");
}

// Three items fit on a line and the fourth goes to a second one. That line starts with seven
// blanks, as many as "( 201) " takes, so Hunt stands under COS. An empty value still prints its
// label.
TEST_F(PrintWindowTest, Mmc110PrintsItsLayout)
{
    Sheet sheet(110, {2,
                      {"Port", "Station", "COS", "Ring", "Pickup", "Hunt"},
                      {},
                      {StationRow(0, "201", {"1", "Normal", "2", ""})}});
    FrmPrint& window = open(sheet, "110 Station features");
    EXPECT_EQ(window.session().document().page(1).lines, Lines({
                                                             S("(~201)~COS~~~~~~~~~~~~~:~1~~~~~~Ring~~~~~~~~~~~~:~Normal~Pickup~~~~~~~~~~:~2~~~~~~"),
                                                             S("~~~~~~~Hunt~~~~~~~~~~~~:~~~~~~~~"),
                                                         }));
}

TEST_F(PrintWindowTest, SaveAsPdfWritesTheLinesTheHeaderAndTheFooter)
{
    Sheet sheet(110, {2,
                      {"Port", "Station", "COS", "Ring", "Pickup", "Hunt"},
                      {},
                      {StationRow(0, "201", {"1", "Normal", "2", ""}), StationRow(1, "202", {"3", "Off", "", "1"})}});
    FrmPrint& window = open(sheet, "110 Station features");
    const QString path = dir_.filePath("mmc110.pdf");
    // The answer must be queued before the click, because the dialog is asked and answered while
    // the click is being handled.
    dialogs_.queueSaveFile(path);
    window.mnuPrint1_Click(FrmPrint::ItemSavePdf);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(pdfPages(path), 1);
    const QStringList text = squeezedLines(pdfText(path));
    // In the PDF the two header parts stand apart by blanks alone, so "|| " becomes a single blank
    // before comparing.
    QStringList expected = {squeezed("110 Station features|| Tenant1").replace("|| ", " ")};
    // The expected lines come from the document itself, so this checks that the PDF agrees with
    // it; the layout has its own test. The simple order of header, lines and footer holds because
    // there is one page.
    for (const QString& line : window.session().document().paragraphs())
        expected << squeezed(line);
    expected << "16-Dec-26 Page 1";
    EXPECT_EQ(text, expected);
}

TEST_F(PrintWindowTest, SaveAsPdfAsksBeforeReplacingAFile)
{
    Sheet sheet(100, mmc100Stations(1));
    FrmPrint& window = open(sheet, "100 Station type");
    const QString path = dir_.filePath("kept.pdf");
    {
        // The inner block closes the file, so its content is on disk before the window looks at
        // the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    dialogs_.queueSaveFile(path);
    // This answers the question about replacing the file, which comes after the file name has been
    // given.
    dialogs_.queueMessage(dialogs::MsgResult::No);
    window.mnuPrint1_Click(FrmPrint::ItemSavePdf);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
    // A cancelled dialog writes nothing.
    dialogs_.queueSaveFile(QString());
    window.mnuPrint1_Click(FrmPrint::ItemSavePdf);
    // The count still includes the question from the first click. It stays at one because the
    // cancelled file dialog led to no message.
    EXPECT_EQ(dialogs_.prompts(dialogs::PromptKind::MessageBox).size(), 1);
}

TEST_F(PrintWindowTest, SaveAsPdfReportsAFileThatCannotBeWritten)
{
    Sheet sheet(100, mmc100Stations(1));
    FrmPrint& window = open(sheet, "100 Station type");
    // The folders do not exist, so the file cannot be created whatever rights the user has. There
    // is also nothing to replace, which leaves the error as the one message.
    dialogs_.queueSaveFile(dir_.filePath("no/such/folder/x.pdf"));
    window.mnuPrint1_Click(FrmPrint::ItemSavePdf);
    ASSERT_EQ(dialogs_.prompts(dialogs::PromptKind::MessageBox).size(), 1);
    EXPECT_EQ(dialogs_.prompts(dialogs::PromptKind::MessageBox).first().prompt,
              "The PDF file could not be written.");
}

TEST_F(PrintWindowTest, PrintGoesThroughThePrintDialogToThePrinter)
{
    Sheet sheet(100, mmc100Stations(150));
    FrmPrint& window = open(sheet, "100 Station type");
    // At 67 lines a page the 150 stations fill two pages and put 16 on a third.
    ASSERT_EQ(window.session().document().pageCount(), 3);
    const QString path = dir_.filePath("printed.pdf");
    // The callback stands in for the user and runs while the click is being handled. Returning 0
    // for any other kind of form means Rejected, so nothing would print and the check for the file
    // would fail.
    dialogs_.queueModal([&path](QObject* form) {
        auto* dialog = qobject_cast<QPrintDialog*>(form);
        if (!dialog)
            return 0;
        // The dialog's printer is turned to a PDF file, which keeps the test away from real
        // devices. The file appears only if the window prints through this same printer.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(path);
        return int(QDialog::Accepted);
    });
    window.mnuPrint1_Click(FrmPrint::ItemPrint);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(pdfPages(path), 3);
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Page 3")) << text.toStdString();
    // Station 350 is the last of the 150, so finding it shows that printing ran to the end.
    EXPECT_TRUE(squeezed(text).contains(squeezed(S("(~350)~Type:~Normal~~~~~~~~Name:~Ext~350"))));
    // A cancelled print dialog prints nothing.
    QFile::remove(path);
    dialogs_.queueModal([](QObject*) { return int(QDialog::Rejected); });
    window.mnuPrint1_Click(FrmPrint::ItemPrint);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PrintWindowTest, ALongDocumentIsPagedAndOpensSelectRange)
{
    Sheet sheet(100, mmc100Stations(150));
    FrmPrint& window = open(sheet, "100 Station type");
    const print::PreviewDocument& doc = window.session().document();
    EXPECT_EQ(doc.pageCount(), 3);   // 67 lines a page on A4
    // Page 1 takes the first 67 stations, 201 to 267, so page 2 begins with 268.
    EXPECT_EQ(doc.page(2).lines.first(), S("(~268)~Type:~Normal~~~~~~~~Name:~Ext~268~~~~~~~"));
    EXPECT_EQ(doc.page(3).lines.size(), 150 - 2 * 67);
    // Trimming removes the blank that closes " Page 3 ", so the expected text ends with the
    // number.
    EXPECT_EQ(doc.page(3).footer.trimmed(), "16-Dec-26" + QString(92 - 9 - 8, ' ') + " Page 3");
    EXPECT_EQ(window.vpPrint()->pageCount(), 3);
    EXPECT_TRUE(window.mnuPrint1(FrmPrint::ItemSelectRange)->isEnabled());
}

TEST_F(PrintWindowTest, AStationOfSeveralLinesIsNotCutByThePageEnd)
{
    // Two lines a station: 34 stations fill 68 lines, one more than an A4 page holds.
    SheetShape shape{2, {"Port", "Station", "COS", "Ring", "Pickup", "Hunt"}, {}, {}};
    // With all four values filled, each station takes a line for three items and another for Hunt.
    for (int i = 0; i < 34; ++i)
        shape.rows.push_back(StationRow(i, QString::number(201 + i), {"1", "Normal", "2", "3"}));
    Sheet sheet(110, shape);
    FrmPrint& window = open(sheet, "110 Station features");
    const print::PreviewDocument& doc = window.session().document();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.page(1).lines.size(), 66);
    ASSERT_FALSE(doc.page(2).lines.isEmpty());
    EXPECT_TRUE(doc.page(2).lines.first().startsWith("( 234)")) << "the second page starts with its station";
}

TEST_F(PrintWindowTest, ThePageLabelFollowsThePageShown)
{
    Sheet sheet(100, mmc100Stations(150));
    FrmPrint& window = open(sheet, "100 Station type");
    window.resize(900, 700);
    window.show();
    // The preview's scrolling depends on a view that has been laid out, so the test waits until
    // the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Actions are found by their text, looked up by number without its "&" mark, so the test needs
    // no access to the tool bar's members. An unknown text gives null, which the assertion below
    // catches before any use.
    const auto tool = [&window](int text) -> QAction* {
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == QString(LoadTitleString(text)).remove('&'))
                return a;
        return nullptr;
    };
    QAction* next = tool(22110);
    QAction* last = tool(22111);
    QAction* first = tool(22108);
    ASSERT_TRUE(next && last && first);
    EXPECT_EQ(window.pageLabelText(), "Page 1 of 3");
    next->trigger();
    EXPECT_EQ(window.pageLabelText(), "Page 2 of 3");
    last->trigger();
    EXPECT_EQ(window.pageLabelText(), "Page 3 of 3");
    first->trigger();
    EXPECT_EQ(window.pageLabelText(), "Page 1 of 3");
    // Scrolling to the end of the document shows the last page.
    auto* view = window.vpPrint()->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    // No action is triggered here. The label can be right only if it follows the view's position
    // and does not just count clicks.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    // The label is compared with the window's own page number first, and the next check fixes that
    // number at 3, so the two cannot be wrong together.
    EXPECT_EQ(window.pageLabelText(), QString("Page %1 of 3").arg(window.currentPage()));
    EXPECT_EQ(window.currentPage(), 3);
}

// The item opens the print dialog, so its text has to differ from the one for printing to a file.
TEST_F(PrintWindowTest, ThePrintItemPrintsRatherThanWritingAFile)
{
    Sheet sheet(100, mmc100Stations(2));
    FrmPrint& window = open(sheet, "100 Station type");
    EXPECT_EQ(window.mnuPrint1(FrmPrint::ItemPrint)->text(), "&Print...");
    EXPECT_NE(window.mnuPrint1(FrmPrint::ItemPrint)->text(), LoadTitleString(25)) << "text 25 is the File menu's print to file";
}

TEST_F(PrintWindowTest, ARangeOfTwoStationsPrintsOnlyThem)
{
    Sheet sheet(100, mmc100Stations(100));
    FrmPrint& window = open(sheet, "100 Station type");
    // A hundred stations take two pages, 67 and 33 lines, and more than one page is what opens
    // this item.
    ASSERT_TRUE(window.mnuPrint1(FrmPrint::ItemSelectRange)->isEnabled());
    dialogs_.queueModal([](QObject* form) {
        auto* select = qobject_cast<FrmSelect*>(form);
        if (!select)
            return 0;
        EXPECT_EQ(select->windowTitle(), "Select Print Range");
        EXPECT_EQ(select->cmdButton(RangeSelection::OK)->text(), "OK");
        ListBoxModel& input = select->selection().lstInput();
        // Making an item current also selects it, and Add moves nothing without a current item.
        // The second station is then selected on top, so both move with one click.
        input.setListIndex(4);            // 205
        input.setSelected(41, true);      // 242
        select->cmdButton(RangeSelection::Add)->click();
        select->cmdButton(RangeSelection::OK)->click();
        // The form's own result goes back as the dialog's, so the window sees OK just as if a user
        // had pressed it.
        return select->result();
    });
    // OK sets row heights in the window's copy and the document is built anew from it. Station
    // 202, in grid row 2, is left out of the print while the same row of the sheet keeps its
    // height of 300.
    window.mnuPrint1_Click(FrmPrint::ItemSelectRange);
    const print::PreviewDocument& doc = window.session().document();
    EXPECT_EQ(doc.paragraphs(), Lines({
                                    S("(~205)~Type:~Normal~~~~~~~~Name:~Ext~205~~~~~~~"),
                                    S("(~242)~Type:~Normal~~~~~~~~Name:~Ext~242~~~~~~~"),
                                }));
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(window.vpPrint()->pageCount(), 1);
    // Once open, Select Range stays open.
    EXPECT_TRUE(window.mnuPrint1(FrmPrint::ItemSelectRange)->isEnabled());
    // The sheet itself is not touched.
    EXPECT_EQ(sheet.grdForm().rowHeight(2), 300);
}

// AddAll moves every key before Cancel, so the document would change if moving keys alone had an
// effect. The copy is changed by OK, not by the lists.
TEST_F(PrintWindowTest, CancelledRangeSelectionLeavesTheDocument)
{
    Sheet sheet(100, mmc100Stations(100));
    FrmPrint& window = open(sheet, "100 Station type");
    dialogs_.queueModal([](QObject* form) {
        auto* select = qobject_cast<FrmSelect*>(form);
        select->cmdButton(RangeSelection::AddAll)->click();
        select->cmdButton(RangeSelection::Cancel)->click();
        return select->result();
    });
    window.mnuPrint1_Click(FrmPrint::ItemSelectRange);
    EXPECT_EQ(window.session().document().paragraphs().size(), 100);
}

TEST_F(PrintWindowTest, DoubleClicksMoveKeysBetweenTheLists)
{
    Sheet sheet(100, mmc100Stations(3));
    FrmPrint& window = open(sheet, "100 Station type");
    // The form is built directly on the window and never run as a dialog, so the lists can be
    // driven step by step without a queued answer.
    FrmSelect select(window);
    ListBoxModel& input = select.selection().lstInput();
    ListBoxModel& output = select.selection().lstOutput();
    input.setListIndex(1);
    input.fireDblClick();
    ASSERT_EQ(output.listCount(), 1);
    EXPECT_EQ(output.list(0), "202");
    // Each list has its own current item. The key that arrived here is not relied on to be
    // current, so it is chosen before the second double click.
    output.setListIndex(0);
    output.fireDblClick();
    EXPECT_EQ(output.listCount(), 0);
    EXPECT_EQ(input.listCount(), 3);
}

TEST_F(PrintWindowTest, PageSetupLaysTheDocumentOutOnTheNewPaper)
{
    Sheet sheet(100, mmc100Stations(100));
    FrmPrint& window = open(sheet, "100 Station type");
    // Portrait holds 67 lines, so 100 stations take two pages. Landscape holds 44, and 44 + 44 +
    // 12 makes three.
    ASSERT_EQ(window.session().document().pageCount(), 2);
    dialogs_.queueModal([](QObject* form) {
        auto* dialog = qobject_cast<QPageSetupDialog*>(form);
        if (!dialog)
            return 0;
        // The window reads the new paper from the dialog's printer once the dialog is accepted.
        dialog->printer()->setPageOrientation(QPageLayout::Landscape);
        return int(QDialog::Accepted);
    });
    window.mnuPrint1_Click(FrmPrint::ItemPageSetup);
    EXPECT_TRUE(window.session().document().pageSetup().landscape);
    EXPECT_EQ(window.session().document().pageCount(), 3);   // 44 lines a landscape page
    EXPECT_EQ(window.vpPrint()->pageCount(), 3);
    // Cancel keeps the paper.
    dialogs_.queueModal([](QObject* form) {
        // The printer is changed before the dialog is rejected, so the test shows that a change
        // alone is not taken over.
        qobject_cast<QPageSetupDialog*>(form)->printer()->setPageOrientation(QPageLayout::Portrait);
        return int(QDialog::Rejected);
    });
    window.mnuPrint1_Click(FrmPrint::ItemPageSetup);
    EXPECT_TRUE(window.session().document().pageSetup().landscape);
}

// With no tenant there is no "||" and no right part, so the page header is the bare caption and is
// not filled up to 92 characters.
TEST_F(PrintWindowTest, AHiddenTenantSelectorLeavesTheCaptionAlone)
{
    Sheet sheet(100, mmc100Stations(1), false);
    FrmPrint& window = open(sheet, "100 Station type");
    EXPECT_EQ(window.session().document().header(), "100 Station type");
    EXPECT_EQ(window.session().document().page(1).header, "100 Station type");
}

TEST_F(PrintWindowTest, TheCopyKeepsHeightsHiddenFlagsWidthsAndTexts)
{
    Sheet sheet(100, mmc100Stations(3));
    GridModel& grid = sheet.grdForm();
    // Grid row r holds station 200 + r, so station 202 gets the height of 0 and 203 the hidden
    // flag. The two mean different things to the print, and so both must reach the copy unchanged.
    grid.setRowHeight(2, 0);
    grid.setRowHidden(3, true);
    // The sizes and flags are set before open(), because the copy is taken there.
    grid.setColWidth(3, 2400);
    grid.setColHidden(2, true);
    FrmPrint& window = open(sheet, "100 Station type");
    const GridModel& copy = window.grdPrint();
    ASSERT_EQ(copy.rows(), grid.rows());
    ASSERT_EQ(copy.cols(), grid.cols());
    // The one fixed row holds the headings, and the two fixed columns are the port and the
    // station.
    EXPECT_EQ(copy.fixedRows(), 1);
    EXPECT_EQ(copy.fixedCols(), 2);
    for (int r = 0; r < grid.rows(); ++r) {
        EXPECT_EQ(copy.rowHeight(r), grid.rowHeight(r));
        EXPECT_EQ(copy.rowHidden(r), grid.rowHidden(r));
        for (int c = 0; c < grid.cols(); ++c)
            EXPECT_EQ(copy.textMatrix(r, c), grid.textMatrix(r, c));
    }
    for (int c = 0; c < grid.cols(); ++c) {
        EXPECT_EQ(copy.colWidth(c), grid.colWidth(c));
        EXPECT_EQ(copy.colHidden(c), grid.colHidden(c));
    }
    // The row of height 0 is left out; the hidden one prints.
    EXPECT_EQ(window.session().document().paragraphs().size(), 2);
}

TEST_F(PrintWindowTest, Mmc807PrintsTheSecondGridOnItsSecondGroup)
{
    struct Case {
        int mmc;
        int group;
        const char* firstCell;
    };
    // The second grid is used when both conditions hold, MMC 807 and group index 1. The other two
    // cases each break one of them and get the form grid.
    const Case cases[] = {{807, 1, "toll"}, {807, 0, "form"}, {806, 1, "form"}};
    for (const Case& c : cases) {
        // The trace joins both values into one number: MMC 807 with group 1 shows as 8071.
        SCOPED_TRACE(c.mmc * 10 + c.group);
        // Each grid has a single heading cell, so cell (0, 0) of the copy tells which grid it came
        // from.
        Sheet sheet(c.mmc, {0, {"form"}, {}, {}});
        FillGrid(sheet.grdToll(), {0, {"toll"}, {}, {}});
        sheet.cboGroup().addItem("a");
        sheet.cboGroup().addItem("b");
        sheet.cboGroup().setListIndex(c.group);
        FrmPrint& window = open(sheet, "sheet");
        EXPECT_EQ(window.grdPrint().textMatrix(0, 0), c.firstCell);
    }
}

TEST_F(PrintWindowTest, RebuildingKeepsTheSheetThePreviewWasCopiedFrom)
{
    Sheet sheet(105, {1, {"No", "Number", "Start", "Time"}, {}, {{"1", "555", "08", "17"}}});
    sheet.cboGroup().addItem("201");
    sheet.cboGroup().setListIndex(0);
    FrmPrint& window = open(sheet, "105 Speed dial");
    // The list is held by value, so the rebuild below cannot change what it is compared with.
    const QStringList before = window.session().document().paragraphs();
    // The user turns to another station in the sheet, or another sheet becomes active.
    sheet.cboGroup().addItem("202");
    sheet.cboGroup().setListIndex(1);
    // The rebuild runs with station 202 chosen in the sheet, yet the lines still begin with 201:
    // the group's text is kept from the load and not read again.
    window.PrintForEachMMC(window.mmc());
    EXPECT_EQ(window.session().document().paragraphs(), before);
    EXPECT_TRUE(before.first().startsWith(S("(~201)~[~1]")));
    EXPECT_EQ(window.session().document().header(), "105 Speed dial|| Tenant1");
}

// MMC 8511 falls into group Mmc850. The document has no lines but still counts one page, since
// header and footer need a page to stand on.
TEST_F(PrintWindowTest, ANumberWithoutALayoutPrintsHeaderAndFooterOnly)
{
    Sheet sheet(8511, mmc100Stations(3));
    FrmPrint& window = open(sheet, "8511 Something");
    EXPECT_TRUE(window.session().document().paragraphs().isEmpty());
    EXPECT_EQ(window.session().document().pageCount(), 1);
    // Printing still works: the page holds the header and the footer.
    const QString path = dir_.filePath("empty.pdf");
    dialogs_.queueSaveFile(path);
    window.mnuPrint1_Click(FrmPrint::ItemSavePdf);
    EXPECT_EQ(squeezedLines(pdfText(path)), QStringList({"8511 Something Tenant1", "16-Dec-26 Page 1"}));
}

// The first line reaches the document through handOver(), and the cell outside the grid then makes
// the layout fail halfway, with one line already built.
void throwAfterOneLine(print::PrintContext& print, int)
{
    print.line = "first";
    print.handOver();
    print.cell(999, 0);   // out of the grid
}

TEST_F(PrintWindowTest, ALayoutThatFailsLeavesWhatItBuilt)
{
    // MMC 512 belongs to group Mmc500, so this function is what the load will call. The registry
    // is shared by the whole process, and the entry is emptied right after the load so that later
    // windows do not run it.
    RegisterPrintLayout(PrintGroup::Mmc500, &throwAfterOneLine);
    Sheet sheet(512, mmc100Stations(1));
    FrmPrint& window = open(sheet, "512 Holidays");
    RegisterPrintLayout(PrintGroup::Mmc500, nullptr);
    EXPECT_EQ(window.session().document().paragraphs(), QStringList{"first"});
    // The error does not leave Form_Load as an exception. It is kept as text in the session, and
    // the document is closed all the same, so its one line can still be shown.
    EXPECT_FALSE(window.session().layoutError().isEmpty());
    EXPECT_FALSE(window.session().document().isOpen());
}

TEST_F(PrintWindowTest, CancelClosesTheWindow)
{
    Sheet sheet(100, mmc100Stations(1));
    FrmPrint& window = open(sheet, "100 Station type");
    window.show();
    window.mnuPrint1_Click(FrmPrint::ItemCancel);
    EXPECT_FALSE(window.isVisible());
}

// ShowPrintWindow keeps its own window, so this test does without the fixture and sets the locale
// itself. While a window is open, a second command leaves its sheet and document alone: two
// stations remain, not the five of the second sheet.
TEST(PrintWindowEntry, ASecondPrintCommandBringsTheOpenWindowForward)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Sheet first(100, mmc100Stations(2));
    Sheet second(100, mmc100Stations(5));
    ShowPrintWindow(first, "first sheet");
    // The pointer turns null by itself when the window is deleted, which makes the deletion
    // visible further down.
    QPointer<FrmPrint> window = CurrentPrintWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    ShowPrintWindow(second, "second sheet");
    EXPECT_EQ(CurrentPrintWindow(), window.data());
    EXPECT_EQ(window->session().document().paragraphs().size(), 2);
    EXPECT_EQ(window->session().sheet().caption, "first sheet");
    // Closed, it is gone; the next Print command builds everything anew.
    window->close();
    // Closing only schedules the deletion, which normally waits for the event loop. No loop runs
    // here, so the pending deletions are carried out by hand; without this the pointer would still
    // be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    ShowPrintWindow(second, "second sheet");
    ASSERT_TRUE(CurrentPrintWindow());
    EXPECT_EQ(CurrentPrintWindow()->session().document().paragraphs().size(), 5);
    // The last window is closed and deleted too, so that later tests do not find one open.
    CurrentPrintWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(QLocale::system());
}

// Three-digit numbers go by range, with the cases placed at the edges, such as 719 and 720.
// Four-digit ones do not simply follow their first three digits: 8051 joins 800 as 805 would, but
// 8421 goes to Mmc850 although 842 lies between 830 and 849. Numbers outside the ranges, such as
// 0, 99 and 1000, also end in Mmc850.
TEST(PrintDispatch, EveryNumberReachesTheLayoutOfItsGroup)
{
    struct Case {
        int mmc;
        PrintGroup group;
    };
    const Case cases[] = {
        {100, PrintGroup::Mmc100},
        {109, PrintGroup::Mmc100},
        {110, PrintGroup::Mmc110},
        {199, PrintGroup::Mmc110},
        {200, PrintGroup::Mmc200},
        {299, PrintGroup::Mmc200},
        {300, PrintGroup::Mmc300},
        {433, PrintGroup::Mmc400},
        {432, PrintGroup::Mmc400},
        {499, PrintGroup::Mmc400},
        {4251, PrintGroup::Mmc400},
        {500, PrintGroup::Mmc500},
        {600, PrintGroup::Mmc600},
        {700, PrintGroup::Mmc700},
        {719, PrintGroup::Mmc700},
        {7091, PrintGroup::Mmc700},
        {7092, PrintGroup::Mmc700},
        {720, PrintGroup::Mmc720},
        {739, PrintGroup::Mmc720},
        {740, PrintGroup::Mmc740},
        {799, PrintGroup::Mmc740},
        {800, PrintGroup::Mmc800},
        {829, PrintGroup::Mmc800},
        {8051, PrintGroup::Mmc800},
        {830, PrintGroup::Mmc830},
        {849, PrintGroup::Mmc830},
        {850, PrintGroup::Mmc850},
        {8421, PrintGroup::Mmc850},
        {8511, PrintGroup::Mmc850},
        {99, PrintGroup::Mmc850},
        {0, PrintGroup::Mmc850},
        {1000, PrintGroup::Mmc850},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintGroupOf(c.mmc), c.group) << c.mmc;
    EXPECT_NE(FindPrintLayout(PrintGroup::Mmc100), nullptr);
    EXPECT_NE(FindPrintLayout(PrintGroup::Mmc110), nullptr);
}

} // namespace
