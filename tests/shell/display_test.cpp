// Window > Display Setup: the sheet colours, the alternate-row switch, and what OK, Default and
// Close keep.
#include "platform/grid/grid_model.h"
#include "platform/ui/grid_view.h"
#include "shell/ui/frm_display.h"
#include "shell_fixture.h"
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

using namespace q40;
using dialogs::MsgResult;

namespace {

// Drives the display dialog through the real menu command, with queued answers in place of a
// user's choices in the colour dialogs and message boxes. A choice can land in three places, and
// the tests compare them: the sample grid inside the dialog, the colour globals and the OPTION
// settings. Globals a test needs are set before the dialog opens, answers are queued next, and
// displaySetup then runs the dialog while its lambda clicks the buttons. What was kept is read
// after displaySetup returns.
constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kGreen = 0x00FF00;
// Red is in the low byte and blue in the high one, so blue is 0xFF0000 and is stored as the
// decimal text 16711680.
constexpr qint32 kBlue = 0xFF0000;
constexpr qint32 kGrey = 0x808080;
constexpr qint32 kYellow = 0x00FFFF;

class DisplayTest : public ShellTest {
protected:
    // Runs Window > Display Setup with `drive` acting for the user while the dialog is up.
    void displaySetup(mdiKonfo& w, const std::function<void(frmDisplay&)>& drive)
    {
        // Queued before the menu command, because the dialog is modal and the command returns only
        // when the dialog is done.
        dialogs.queueModal([drive](QObject* form) {
            auto* display = qobject_cast<frmDisplay*>(form);
            EXPECT_NE(display, nullptr);
            // A form of another type gives a null pointer; the check then fails without the lambda
            // touching it.
            if (display)
                drive(*display);
            return 0;
        });
        w.mnuWindow_Click(0);
    }

    // Reads the values in a fixed order with the switch last, so a test can compare one list. A
    // setting that was never written comes back as an empty string.
    static QStringList storedColours()
    {
        QStringList values;
        for (const char* name : {"FIXEDBACK", "FIXEDFONT", "FIELDBACK", "FIELDFONT", "ALTERCOLOR", "ALTERNATE"})
            values << setting("OPTION", name);
        return values;
    }
};

TEST_F(DisplayTest, LoadShowsTheCurrentColoursOnTheSample)
{
    gColorFieldBack = kYellow;
    gAlternateRows = true;
    gColorAlternate = kGrey;
    mdiKonfo& w = load();
    displaySetup(w, [](frmDisplay& d) {
        EXPECT_EQ(d.windowTitle(), text(240));
        EXPECT_EQ(d.grdSheet()->backColor(), kYellow);
        EXPECT_EQ(d.swatchColor(2), kYellow);
        // Swatches and colour buttons share one order: 0 fixed background, 1 fixed font, 2 field
        // background, 3 field font, 4 alternate rows.
        EXPECT_EQ(d.swatchColor(4), kGrey);
        EXPECT_EQ(d.grdSheet()->textMatrix(0, 0), QStringLiteral("ABC"));
        EXPECT_EQ(d.grdSheet()->textMatrix(1, 1), QStringLiteral("123"));
        EXPECT_EQ(d.grdSheet()->textMatrix(1, 2), QStringLiteral("456"));
        EXPECT_TRUE(d.chkAlter()->isChecked());
        EXPECT_TRUE(d.cmdColor(4)->isEnabled());
        EXPECT_EQ(d.cmdColor(0)->text(), text(245));
        EXPECT_EQ(d.cmdColor(1)->text(), text(246));
        EXPECT_FALSE(d.changed());
    });
}

TEST_F(DisplayTest, DefaultThenCloseAsksAndNoStoresNothing)
{
    gColorFieldBack = kYellow;
    gAlternateRows = true;
    mdiKonfo& w = load();
    dialogs.queueMessage(MsgResult::No);
    displaySetup(w, [](frmDisplay& d) {
        d.cmdButton(1)->click();   // Default
        // Default changes the dialog's sample and switch only; the globals still hold yellow and
        // the ticked switch after No.
        EXPECT_EQ(d.grdSheet()->backColor(), SystemColor::Window);
        EXPECT_FALSE(d.chkAlter()->isChecked());
        EXPECT_FALSE(d.cmdColor(4)->isEnabled());
        d.cmdButton(2)->click();   // Close
    });
    EXPECT_EQ(messages(), QStringList{text(2010) + QLatin1Char('|') + text(2011)});
    EXPECT_EQ(dialogs.prompts(dialogs::PromptKind::MessageBox)[0].buttons, dialogs::MsgButtons::YesNo);
    // Six empty strings: none of the settings was written, not even with its old value.
    EXPECT_EQ(storedColours(), QStringList(6, QString()));
    EXPECT_EQ(gColorFieldBack, kYellow);
    EXPECT_TRUE(gAlternateRows);
}

TEST_F(DisplayTest, OkStoresTheFiveColoursAndTheSwitch)
{
    mdiKonfo& w = load();
    // Each click on a colour button takes the next queued colour, so this order must match the
    // order of the clicks below.
    for (qint32 c : {kRed, kGreen, kBlue, kGrey, kYellow})
        dialogs.queueColor(c);
    displaySetup(w, [](frmDisplay& d) {
        // Stops before button 4, which is disabled until the check box is ticked. A click on a
        // disabled button does nothing and would leave yellow in the queue.
        for (int i = 0; i < 4; ++i)
            d.cmdColor(i)->click();
        d.chkAlter()->click();
        ASSERT_TRUE(d.cmdColor(4)->isEnabled());
        d.cmdColor(4)->click();
        d.cmdButton(0)->click();   // OK
    });
    // Colours are stored as decimal text, red as 255. The switch is stored as -1 when on and 0
    // when off.
    EXPECT_EQ(storedColours(), (QStringList{QString::number(kRed), QString::number(kGreen), QString::number(kBlue),
                                            QString::number(kGrey), QString::number(kYellow), QStringLiteral("-1")}));
    EXPECT_EQ(gColorFixedBack, kRed);
    EXPECT_EQ(gColorFixedFore, kGreen);
    EXPECT_EQ(gColorFieldBack, kBlue);
    EXPECT_EQ(gColorFieldFore, kGrey);
    EXPECT_EQ(gColorAlternate, kYellow);
    EXPECT_TRUE(gAlternateRows);
    // The colour dialog is titled with the button's caption and starts from the swatch.
    const auto asked = dialogs.prompts(dialogs::PromptKind::Color);
    ASSERT_EQ(asked.size(), 5);
    EXPECT_EQ(asked[0].title, text(245));
    EXPECT_EQ(asked[0].startColor, SystemColor::ButtonFace);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DisplayTest, OkWithAlternateRowsOffStoresZeroAndSystemColoursAsNumbers)
{
    gAlternateRows = true;
    mdiKonfo& w = load();
    displaySetup(w, [](frmDisplay& d) {
        d.cmdButton(1)->click();   // Default: every colour a system colour, alternate rows off
        d.cmdButton(0)->click();
    });
    // A system colour has the top bit set, so its signed decimal is negative: 0x8000000F is
    // -2147483648 + 15 = -2147483633. The third and fifth values are equal because Default gives
    // the alternate rows the field background.
    EXPECT_EQ(storedColours(), (QStringList{QStringLiteral("-2147483633"), QStringLiteral("-2147483630"),
                                            QStringLiteral("-2147483643"), QStringLiteral("-2147483640"),
                                            QStringLiteral("-2147483643"), QStringLiteral("0")}));
    EXPECT_FALSE(gAlternateRows);
}

TEST_F(DisplayTest, TogglingOnlyTheCheckBoxClosesWithoutAQuestion)
{
    mdiKonfo& w = load();
    displaySetup(w, [](frmDisplay& d) {
        d.chkAlter()->click();
        d.chkAlter()->click();
        // Two clicks put the box back to its first state, so there is nothing to ask about when
        // Close is clicked.
        EXPECT_FALSE(d.changed());
        d.cmdButton(2)->click();
    });
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(storedColours(), QStringList(6, QString()));
}

TEST_F(DisplayTest, WithAlternateRowsOffANewFieldBackgroundIsAlsoTheAlternate)
{
    gColorAlternate = kGrey;
    mdiKonfo& w = load();
    // Green answers button 2 and the cancelled dialog answers button 3.
    dialogs.queueColor(kGreen);
    dialogs.queueColor(std::nullopt);   // a cancelled dialog changes nothing
    displaySetup(w, [](frmDisplay& d) {
        d.cmdColor(2)->click();
        EXPECT_EQ(d.grdSheet()->backColor(), kGreen);
        // While the switch is off the sample's alternate rows follow the field background, but the
        // grey in gColorAlternate is not lost and returns with the tick.
        EXPECT_EQ(d.grdSheet()->backColorAlternate(), kGreen);
        EXPECT_EQ(d.swatchColor(4), kGreen);
        d.cmdColor(3)->click();
        EXPECT_EQ(d.grdSheet()->foreColor(), SystemColor::WindowText);
        // Ticked again, the alternate rows take back their own colour.
        d.chkAlter()->click();
        EXPECT_EQ(d.grdSheet()->backColorAlternate(), kGrey);
        d.cmdButton(0)->click();
    });
}

TEST_F(DisplayTest, OkRecoloursTheSheetInFrontOnly)
{
    mdiKonfo& w = load();
    // A sheet window as the sheet code makes it: a window named frmChild holding grdForm.
    GridModel sheetGrid;
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("frmChild"));
    auto* view = new GridView(&sheetGrid, sheet);
    view->setObjectName(QStringLiteral("grdForm"));
    (new QVBoxLayout(sheet))->addWidget(view);
    QMdiSubWindow* sub = w.mdiArea()->addSubWindow(sheet);
    sub->show();
    // OK recolours the active subwindow, so the sheet is activated explicitly and does not depend
    // on the order of showing.
    w.mdiArea()->setActiveSubWindow(sub);

    dialogs.queueColor(kRed);
    displaySetup(w, [](frmDisplay& d) {
        d.cmdColor(0)->click();
        d.cmdButton(0)->click();
    });
    EXPECT_EQ(sheetGrid.backColorFixed(), kRed);
    EXPECT_EQ(sheetGrid.backColor(), SystemColor::Window);

    // The partial-setting window in front: nothing is recoloured, the choice is still stored.
    sheet->setObjectName(QStringLiteral("frmSelectPort"));
    // Only the window's object name differs from the first run, so a grid that stays red shows
    // that the name decides.
    dialogs.queueColor(kBlue);
    displaySetup(w, [](frmDisplay& d) {
        d.cmdColor(0)->click();
        d.cmdButton(0)->click();
    });
    EXPECT_EQ(sheetGrid.backColorFixed(), kRed);
    EXPECT_EQ(setting("OPTION", "FIXEDBACK"), QString::number(kBlue));
    // The main window belongs to the fixture and outlives this function, while sheetGrid is a
    // local. Deleting the view also removes it from its parent, so it is not deleted twice.
    delete view;   // before the grid it draws goes
}

TEST_F(DisplayTest, ColoursThatCannotBeStoredAreReported)
{
    mdiKonfo& w = load();
    // Blocked after the load, so that the store made by OK is the one that fails.
    blockSettingsWrites();
    displaySetup(w, [](frmDisplay& d) { d.cmdButton(0)->click(); });
    // One message stands for the whole failed store, although OK writes six values.
    EXPECT_EQ(messages(), QStringList{text(9950) + QLatin1Char('|') + text(112)});
}

} // namespace
