// The program-file upload window's model against the simulated storage: choosing a file and its
// kind, deleting with the warnings and questions, uploading with the elapsed-time report.
#include "channel_fixture.h"
#include "fileupload/ui/frm_file_upload.h"
#include "core/main_window_port.h"
#include "fileupload/upload_form.h"
#include <QApplication>
#include <QDir>
#include <QTest>

namespace q40::test {
namespace {

using dialogs::MsgResult;
using fileupload::UploadForm;

// Drives the upload window's model through its click handlers, with dialog answers supplied in
// advance, and checks what it shows, what it tells the user and what arrives in the simulated
// storage. Three files are stored before a test connects, so their order and sizes are known to
// the list tests. Answers are used in the order they were queued, so each must be queued before
// the click that needs it. Most tests share the fixture's form; those that need a fresh connection
// build their own. The last test puts the real window on top of the same model.
class UploadWindow : public ProgramStorageTest {
protected:
    void SetUp() override
    {
        ProgramStorageTest::SetUp();
        // The names are deliberately out of order, so the sorting test proves something. The sizes
        // add up to 70 + 1000 + 30 = 1100, the used space that later tests expect.
        storeFiles({{"PRI7.ZPG", 70}, {"GUV100.ZPG", 1000}, {"STARTUP.PRE", 30}});
    }
    // The window as the menu shows it: connected, its list shown.
    void connectAndShow()
    {
        // A failed ASSERT leaves only this helper, not the calling test: the form is then not
        // activated and the test's own checks fail after it.
        ASSERT_TRUE(form_.RequestFileUploadConnect());
        form_.activate();
    }
    // Gives the texts of one column as the user sees them. Row 0 is the heading, and a row of
    // height 0 is hidden, so neither is counted.
    QStringList column(int col)
    {
        QStringList texts;
        for (int row = 1; row < form_.grdList().rows(); ++row)
            if (form_.grdList().rowHeight(row) > 0)
                texts << form_.grdList().textMatrix(row, col);
        return texts;
    }
    // Ticks the delete box of the rows showing this name. The name must be written as the list
    // shows it; one that is not listed ticks nothing and raises no failure here.
    void check(const QString& name)
    {
        for (int row = 1; row < form_.grdList().rows(); ++row)
            if (form_.grdList().textMatrix(row, UploadForm::ColName) == name)
                form_.grdList().setCellChecked(row, UploadForm::ColDelete, row, UploadForm::ColDelete,
                                               CheckState::Checked);
    }
    // Queues the path before the click, because the click opens the dialog and takes the answer at
    // once. An empty path plays a cancelled dialog.
    void choose(const QString& path)
    {
        dialogs_.queueOpenFile(path);
        form_.cmdOpenClick();
    }
    // Gives the first lit kind label, or -1 when none is lit. A second lit label would not be
    // noticed.
    int litLabel() const
    {
        for (int i = 0; i < fileupload::KindLabelCount; ++i)
            if (form_.kindLit(i))
                return i;
        return -1;
    }

    // Constructed with the fixture, before SetUp has stored the files, so connecting has to wait
    // for connectAndShow.
    UploadForm form_;
};

TEST_F(UploadWindow, TheOpenDialogIsTitledByWhatItOpens)
{
    connectAndShow();
    choose(QString());
    const auto asked = dialogs_.prompts(dialogs::PromptKind::OpenFile);
    ASSERT_EQ(asked.size(), 1);
    // Without this check a missing text would let an empty title equal an empty text, and the next
    // line would pass for nothing.
    EXPECT_FALSE(text(31901).isEmpty());
    EXPECT_EQ(asked.first().title, text(31901));
}

TEST_F(UploadWindow, ListsTheStorageSortedByName)
{
    connectAndShow();
    EXPECT_EQ(column(UploadForm::ColName), (QStringList{"GUV100.ZPG", "PRI7.ZPG", "STARTUP.PRE"}));
    EXPECT_EQ(column(UploadForm::ColNumber), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(form_.lblUsed().caption(), "1100");
    EXPECT_TRUE(form_.deleteEnabled());
    EXPECT_EQ(form_.grdList().cellCheckedAt(1, UploadForm::ColDelete), CheckState::Unchecked);
}

TEST_F(UploadWindow, ChoosingAFileLightsItsKind)
{
    // The rows run in order on one form and build on each other: the third, answered No, expects
    // the Pri label and target 3 that PRI1.PGM left behind. Moving a row changes what the next
    // ones must expect.
    const struct {
        const char* file;
        QByteArray programName;
        bool question;   // the file name's prefix is not a known kind
        // Also decides which path is expected below, so a row without a question must carry Yes.
        MsgResult answer;
        int label;
        int target;
        bool uploadEnabled;
        bool toldNoKind;  // Upload stays off, and the user is told why
    } cases[] = {
        {"Startup.pre", "MAIN GUZ", false, MsgResult::Yes, fileupload::LabelStartup, 0, true, false},
        {"PRI1.PGM", "MAIN JQ7", false, MsgResult::Yes, fileupload::LabelPri, 3, true, false},
        {"xyz.zpg", "MAIN GUV", true, MsgResult::No, fileupload::LabelPri, 3, true, false},    // kept as it was
        {"xyz.zpg", "MAIN GUV", true, MsgResult::Yes, fileupload::LabelGuv, 0, true, false},
        {"GUV2.PGM", "MAIN ABC", false, MsgResult::Yes, -1, 0, false, true},   // no kind: Upload off
    };
    connectAndShow();
    for (const auto& c : cases) {
        const QString path = programFile(QString::fromLatin1(c.file), 2000, c.programName);
        const QString pathBefore = form_.lblPath().caption();
        const int questionsBefore = int(dialogs_.prompts(dialogs::PromptKind::MessageBox).size());
        // Queued only where a question is due, so that no unused answer is left over for a box of
        // a later row.
        if (c.question)
            dialogs_.queueMessage(c.answer);
        choose(path);
        const int questions = int(dialogs_.prompts(dialogs::PromptKind::MessageBox).size()) - questionsBefore;
        // The prompts pile up over all rows, so only the difference counts. The fourth row gives 1
        // + 0 for its question, the fifth 0 + 1 for the message that there is no kind.
        EXPECT_EQ(questions, (c.question ? 1 : 0) + (c.toldNoKind ? 1 : 0)) << c.file;
        if (c.question) {
            EXPECT_TRUE(messages().last().startsWith(text(2148) + "\n" + text(2149))) << c.file;
        }
        if (c.toldNoKind) {
            EXPECT_EQ(messages().last(), text(31903).arg(QString::fromLatin1(c.file).toUpper(),
                                                         QString::fromLatin1(c.programName))
                                             + "|" + text(2154));
        }
        // After No the box still holds the path of PRI1.PGM. A file without a known kind does
        // replace the path, although Upload stays off.
        EXPECT_EQ(form_.lblPath().caption(), c.answer == MsgResult::No ? pathBefore : path) << c.file;
        EXPECT_EQ(litLabel(), c.label) << c.file;
        EXPECT_EQ(form_.target(), c.target) << c.file;
        EXPECT_EQ(form_.uploadEnabled(), c.uploadEnabled) << c.file;
    }
    EXPECT_EQ(form_.lblVersion().caption(), "V1.2");
}

// A file whose header holds no text where a program file's name, version and date stand is
// not a program file: the user is told so, and no garbage stands in the boxes. A STARTUP file
// is taken by its name, whatever its header holds.
TEST_F(UploadWindow, AFileThatIsNotAProgramFileIsSaidSoAndLeavesTheBoxesEmpty)
{
    const auto binaryFile = [&](const QString& name) {
        QByteArray bytes(2000, '\0');
        // The bytes run from 0x80 to 0x80 + 96 = 0xE0 and start over at i = 97, so the header
        // holds neither a NUL nor an ASCII character that could pass for text.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(0x80 + i % 97);
        const QString path = QDir(dir_.path()).filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, since a failing ASSERT returns without a value and this
        // lambda returns the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    connectAndShow();
    // A good file comes first, so that the empty boxes below show they were cleared and not merely
    // never filled.
    choose(programFile(QStringLiteral("PRI1.PGM"), 2000, "MAIN JQ7"));
    ASSERT_TRUE(form_.uploadEnabled());

    choose(binaryFile(QStringLiteral("GUV5.ZPG")));
    ASSERT_FALSE(messages().isEmpty()) << "the user is told";
    EXPECT_EQ(messages().last(), text(31902).arg(QStringLiteral("GUV5.ZPG")) + "|" + text(2154));
    EXPECT_EQ(form_.lblPath().caption(), "");
    EXPECT_EQ(form_.lblName().caption(), "");
    EXPECT_EQ(form_.lblVersion().caption(), "");
    EXPECT_EQ(form_.lblDate().caption(), "");
    EXPECT_EQ(litLabel(), -1);
    EXPECT_FALSE(form_.uploadEnabled());

    // Earlier messages stay in the list, so an unchanged count shows that the STARTUP file raised
    // none.
    const int told = int(messages().size());
    choose(binaryFile(QStringLiteral("STARTUP2.PRE")));
    EXPECT_EQ(int(messages().size()), told) << "nothing to say";
    EXPECT_EQ(litLabel(), fileupload::LabelStartup);
    EXPECT_TRUE(form_.uploadEnabled());
    EXPECT_EQ(form_.lblName().caption(), "");
    // The version box of a STARTUP file gets a fixed text instead of staying empty like the name.
    EXPECT_EQ(form_.lblVersion().caption(), text(9183));
}

TEST_F(UploadWindow, ACancelledChoiceEmptiesThePathOnlyAndUploadAsksForAFile)
{
    connectAndShow();
    choose(programFile(QStringLiteral("PRI1.PGM"), 2000, "MAIN JQ7"));
    choose(QString());
    EXPECT_EQ(form_.lblPath().caption(), "");
    EXPECT_EQ(form_.lblName().caption(), "MAIN JQ7");
    EXPECT_TRUE(form_.kindLit(fileupload::LabelPri));
    EXPECT_EQ(form_.target(), 3);
    // Drops what connecting has logged, so that anything found below could only come from the
    // upload click.
    sim_.clearLog();
    bool hidden = false;
    form_.onHide = [&] { hidden = true; };
    form_.cmdUploadClick();
    EXPECT_EQ(messages(), (QStringList{text(2153) + "|" + text(2154), text(2155) + "|" + text(2156)}));
    EXPECT_FALSE(hidden) << "the window stays shown";
    EXPECT_TRUE(sim_.log().isEmpty()) << "nothing was sent";
}

TEST_F(UploadWindow, DeletesCheckedFilesWithWarningAndQuestion)
{
    // Stored before connecting so that the list includes it; used space starts at 1100 + 500 =
    // 1600.
    storeFiles({{"GUV200.ZPG", 500}});
    connectAndShow();
    check("GUV100.ZPG");
    check("GUV200.ZPG");
    dialogs_.queueMessage(MsgResult::No);   // keep GUV100
    dialogs_.queueMessage(MsgResult::OK);   // the warning before the last GUV file
    dialogs_.queueMessage(MsgResult::Yes);  // delete GUV200
    form_.cmdDeleteClick();

    const QStringList shown = messages();
    // Three answers but four boxes: the question for GUV100, the warning, the question for GUV200
    // and the closing report, which has no queued answer.
    ASSERT_EQ(shown.size(), 4) << shown.join("; ").toStdString();
    EXPECT_TRUE(shown[0].startsWith(text(2162) + "GUV100.ZPG")) << shown[0].toStdString();
    EXPECT_EQ(shown[1], "[GUV200.ZPG] " + text(2161) + "|" + text(112)) << "the warning before the second only";
    EXPECT_TRUE(shown[3].startsWith(text(2164) + " [GUV200.ZPG]"));
    EXPECT_EQ(column(UploadForm::ColName), (QStringList{"GUV100.ZPG", "PRI7.ZPG", "STARTUP.PRE"}));
    EXPECT_EQ(column(UploadForm::ColNumber), (QStringList{"1", "2", "3"}));
    // 1600 less the 500 of GUV200; GUV100 was kept and still counts.
    EXPECT_EQ(form_.lblUsed().caption(), "1100");
    EXPECT_EQ(form_.lblTotal().caption(), QString::number(sim_.programStorage().total()));
    // Row 1 is GUV100, which was ticked and then kept: its tick is gone after the run, so a second
    // click would not ask for it again.
    EXPECT_EQ(form_.grdList().cellCheckedAt(1, UploadForm::ColDelete), CheckState::Unchecked);
    EXPECT_EQ(sim_.programStorage().files().size(), 3);
}

TEST_F(UploadWindow, DeletingTheSecondOfThreeRowsRenumbers)
{
    connectAndShow();
    check("PRI7.ZPG");
    dialogs_.queueMessage(MsgResult::Yes);
    form_.cmdDeleteClick();
    EXPECT_EQ(column(UploadForm::ColName), (QStringList{"GUV100.ZPG", "STARTUP.PRE"}));
    EXPECT_EQ(column(UploadForm::ColNumber), (QStringList{"1", "2"}));
    EXPECT_EQ(form_.lblUsed().caption(), "1030");
    // value(0) gives an empty array when no request was sent, so the comparison fails instead of
    // reading past the list.
    const QByteArray request = sim_.programStorage().deleteRequests().value(0);
    // The name follows the first 8 bytes and is filled with blanks to 12: 8 characters and 4
    // blanks here.
    EXPECT_EQ(request.mid(8), QByteArray("PRI7.ZPG    "));
}

// The names and dates are the system's texts: a control byte in one shows as a blank, as in every
// text the system sends, and a delete still names the file as the system listed it.
TEST_F(UploadWindow, ControlBytesOfTheListShowAsBlanksAndTheDeleteNamesTheListedFile)
{
    storage([](q40sim::ProgramStorage& s) {
        // The literal is split because B is a hex digit: written together, the escape would take
        // it in as part of the number. The date is split before 05 for the same reason.
        s.addFile({QStringLiteral("A\x1b"
                                  "B.ZPG"),
                   QByteArray(10, 'p'), QStringLiteral("2026/01\x1b"
                                                       "05\x07")});
    });
    connectAndShow();
    EXPECT_EQ(column(UploadForm::ColName), (QStringList{"A B.ZPG", "GUV100.ZPG", "PRI7.ZPG", "STARTUP.PRE"}));
    // The control byte inside the date becomes a blank, while the one at its end leaves nothing
    // visible behind.
    EXPECT_EQ(column(UploadForm::ColDate).value(0), "2026/01 05");
    check("A B.ZPG");
    dialogs_.queueMessage(MsgResult::Yes);
    form_.cmdDeleteClick();
    EXPECT_TRUE(messages().value(0).startsWith(text(2162) + "A B.ZPG")) << messages().join("; ").toStdString();
    // The request carries the original byte, not the blank shown in the list: 7 characters and 5
    // blanks make the 12.
    EXPECT_EQ(sim_.programStorage().deleteRequests().value(0).mid(8), QByteArray("A\x1b"
                                                                                 "B.ZPG     "));
    EXPECT_EQ(column(UploadForm::ColName), (QStringList{"GUV100.ZPG", "PRI7.ZPG", "STARTUP.PRE"}));
}

TEST_F(UploadWindow, UploadsWithTheBusyBoxAndReportsTheElapsedTimes)
{
    connectAndShow();
    choose(programFile(QStringLiteral("GUV300.ZPG"), 2500, "MAIN GUV"));
    bool hidden = false;
    bool unloaded = false;
    form_.onHide = [&] { hidden = true; };
    form_.onUnload = [&] { unloaded = true; };
    form_.cmdUploadClick();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(unloaded);
    EXPECT_TRUE(told(2159, 2160)) << messages().join("; ").toStdString();
    // Only the beginning is compared, as the rest depends on how long the run took.
    EXPECT_TRUE(messages().last().startsWith("Elapsed time for file transmission [ 0 : 0"));
    EXPECT_FALSE(CurrentWaitMessage().shown);
    EXPECT_EQ(sim_.programStorage().lastUpload().content.size(), 2500);

    // A second form connects and reads the list anew, so the file is found in the storage and not
    // in what the first form remembers.
    UploadForm again;
    ASSERT_TRUE(again.RequestFileUploadConnect());
    again.activate();
    bool listed = false;
    for (int row = 1; row < again.grdList().rows(); ++row)
        listed = listed || again.grdList().textMatrix(row, UploadForm::ColName) == "GUV300.ZPG";
    EXPECT_TRUE(listed);
}

// A file's name may end in a blank beside a file without it: the one chosen is the one read
// and sent. A name that differs from every file by blanks names none, and is refused.
TEST_F(UploadWindow, TheFileUploadedIsExactlyTheFileChosen)
{
    connectAndShow();
    // The three files differ in size and version, so a mix-up of names shows both in the boxes and
    // in the bytes sent.
    const QString plain = programFile(QStringLiteral("GUV106.ZPG"), 2500, "MAIN GUV", "V1.0");
    const QString blank = programFile(QStringLiteral("GUV106.ZPG "), 3000, "MAIN GUV", "V2.0");
    const QString other = programFile(QStringLiteral("GUV107.ZPG"), 2000, "MAIN GUV", "V3.0");

    choose(other + QLatin1Char(' '));
    ASSERT_FALSE(messages().isEmpty()) << "the user is told";
    EXPECT_EQ(messages().last(), text(31904).arg(QStringLiteral("GUV107.ZPG ")) + "|" + text(2154));
    EXPECT_EQ(form_.lblPath().caption(), "") << "nothing was chosen";
    EXPECT_FALSE(form_.uploadEnabled());

    // Choosing the plain name first makes sure that the name ending in a blank is not taken for
    // the one already chosen.
    choose(plain);
    choose(blank);
    EXPECT_EQ(form_.lblPath().caption(), blank);
    EXPECT_EQ(form_.lblVersion().caption(), "V2.0");
    form_.cmdUploadClick();
    EXPECT_EQ(sim_.programStorage().lastUpload().content.size(), 3000);
    EXPECT_EQ(sim_.programStorage().lastUpload().content, [&] {
        QFile file(blank);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
}

// The main window as the busy box sees it: disabled while the box is up.
class MainWindowStandIn : public MainWindowPort {
public:
    // Only the enabled state matters to the test; the other calls are accepted and dropped.
    void applyProgramState(const ProgramStateLayout&) override {}
    void setStatusPanel(int, const QString&) override {}
    QString statusPanel(int) const override { return {}; }
    void setMainWindowEnabled(bool enabled) override { enabled_ = enabled; }
    bool mainWindowEnabled() const override { return enabled_; }

private:
    bool enabled_ = true;
};

TEST_F(UploadWindow, AnUploadTheSystemBreaksOffIsReported)
{
    const struct {
        const char* name;
        std::function<void(q40sim::ProgramStorage&)> script;
        bool unloaded;   // a refused description leaves the window hidden and loaded
        bool elapsedReport;   // only once the system has taken the whole file
    } cases[] = {
        {"the information refused",
         [](q40sim::ProgramStorage& s) { s.script(q40sim::ExchangeUploadInfo, q40sim::FileAnswer::Refuse); }, false,
         false},
        {"the connection dropped mid-file",
         [](q40sim::ProgramStorage& s) { s.script(q40sim::ExchangeData, q40sim::FileAnswer::Close); }, true,
         false},
        {"no write report in time",
         [](q40sim::ProgramStorage& s) {
             s.setWriteReports(0, 0xEF);
             s.reportPauseMs = 3000;   // the program gives up after 60 s scaled to 1.8 s
         },
         true, true},
    };
    MainWindowStandIn mainWindow;
    SetMainWindowPort(&mainWindow);
    qputenv("Q40_TIME_SCALE", "0.03");
    const QString path = programFile(QStringLiteral("GUV300.ZPG"), 20 * 1024, "MAIN GUV");
    for (const auto& c : cases) {
        // Each row must find its own messages, since the last one is checked for the elapsed time.
        dialogs_.clear();
        UploadForm form;
        ASSERT_TRUE(form.RequestFileUploadConnect()) << c.name;
        form.activate();
        // The helper choose() works on the fixture's form, so the same steps are done here on the
        // form of this row.
        dialogs_.queueOpenFile(path);
        form.cmdOpenClick();
        bool unloaded = false;
        form.onHide = [] {};
        form.onUnload = [&] { unloaded = true; };
        // Scripted only after connecting and choosing, so that the trouble strikes the upload and
        // not the steps before it.
        storage(c.script);
        form.cmdUploadClick();
        EXPECT_TRUE(told(2155, 2156)) << c.name << ": " << messages().join("; ").toStdString();
        EXPECT_FALSE(CurrentWaitMessage().shown) << c.name;
        // The main window must be usable again however the upload ended, or the user would be
        // locked out of it.
        EXPECT_TRUE(mainWindow.mainWindowEnabled()) << c.name;
        EXPECT_EQ(unloaded, c.unloaded) << c.name;
        EXPECT_EQ(messages().last().startsWith("Elapsed time"), c.elapsedReport) << c.name;
        storage([](q40sim::ProgramStorage& s) { s.reportPauseMs = 5; });
    }
    SetMainWindowPort(nullptr);
}

TEST_F(UploadWindow, AFileBeyondWhatTheChannelCountsIsRefusedBeforeAnythingGoes)
{
    connectAndShow();
    const QString path = programFile(QStringLiteral("GUV9.ZPG"), 2000, "MAIN GUV");
    // Chosen while still 2000 bytes long and enlarged afterwards, so it is the upload click that
    // has to notice the size.
    choose(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // One byte over the limit, the smallest size that must be refused.
    ASSERT_TRUE(file.resize(fileupload::kMaxFileBytes + 1));
    file.close();
    sim_.clearLog();
    form_.cmdUploadClick();
    EXPECT_TRUE(messages().last().startsWith(text(31900).arg(fileupload::kMaxFileBytes + 1).left(20)));
    EXPECT_TRUE(sim_.log().isEmpty());
}

TEST_F(UploadWindow, LooksRightOnScreen)
{
    connectAndShow();
    choose(programFile(QStringLiteral("PRI1.PGM"), 2000, "MAIN JQ7"));
    frmFileUpload window(form_);
    window.show();
    // The picture is taken only once the window is on screen; grabbing earlier could catch it
    // before its layout is settled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage picture = window.grab().toImage();
    EXPECT_GT(picture.width(), 400);
    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the picture.
    const QString folder = qEnvironmentVariable("Q40_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(folder + QStringLiteral("/frmFileUpload.png"));
}

} // namespace
} // namespace q40::test
