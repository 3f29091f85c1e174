// MMC 840, 841, 843, 844 and 8421 printed from their sheets: the preview's lines and a PDF.
#include "../mmc840/mmc840_fixture.h"
#include "core/settings.h"
#include "common/pdf_text.h"
#include "common/sheet_print.h"

namespace q40::test {
namespace {

// A 40-place item of the SIP phone and SIP information layouts.
QString item(const QString& title, const QString& value)
{
    // 14 places for the title and 2 for the separator leave 24 for the value. leftJustified() pads
    // but does not cut here, so a longer title or value makes the item wider than 40.
    return (title.leftJustified(14) + QStringLiteral(": ") + value).leftJustified(40);
}

// Q40_SCREENSHOT_DIR=folder keeps the sheet and its preview for a look.
void keepScreenshots(QWidget* sheet, QWidget* preview, const QString& name)
{
    if (!ScreenshotsWanted())
        return;
    preview->resize(900, 700);
    KeepScreenshot(sheet, name + QStringLiteral("_sheet.png"));
    KeepScreenshot(preview, name + QStringLiteral("_preview.png"));
}

// A test calls printed() first, which opens the preview and returns its lines. printedPdf() then
// saves that same preview, so it needs the window to be open already.
class PrintSheets : public Mmc840 {
protected:
    void SetUp() override
    {
        Mmc840::SetUp();
        // The settings are put back to their defaults and then loaded, so that the layout of the
        // lines does not depend on options left from elsewhere.
        SetDefaultSettings();
        LoadOptionSettings();
    }
    void TearDown() override
    {
        // The preview is deleted before the base class tears down, so that no print window remains
        // as the current one for the next test.
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        Mmc840::TearDown();
    }
    // The preview's lines as they are printed, trailing blanks dropped.
    QStringList printed()
    {
        sheet()->showPrintWindow();
        FrmPrint* window = CurrentPrintWindow();
        // Without a window the list is empty, and the checks on the number or content of the lines
        // fail instead of a null pointer being used.
        if (!window)
            return {};
        QStringList lines;
        for (const QString& line : window->session().document().paragraphs()) {
            QString l = line;
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            lines << l;
        }
        return lines;
    }
    QString printedPdf()
    {
        const QString path = dir_.filePath(QStringLiteral("sheet.pdf"));
        // The file name is queued before the click, because the save dialog is answered while the
        // click is being handled.
        dialogs_.queueSaveFile(path);
        CurrentPrintWindow()->mnuPrint1_Click(FrmPrint::ItemSavePdf);
        return PdfText(path);
    }
};

TEST_F(PrintSheets, StationBlockTwoColumnsALine)
{
    useFile();
    addPhones();
    putRecord("840", {{0, kPort}, {1, 10}, {2, 0}, {3, 0}, {4, 1}, {11, "Reception"}});
    ASSERT_NE(open(840), nullptr);
    const QStringList lines = printed();
    // A station has 21 columns, printed two to a line, which makes 11 lines. Two stations give 22,
    // and the second one starts at index 11.
    ASSERT_GE(lines.size(), 22);
    // The number with its blank takes 7 places, and each title 14 and its separator 2. The first
    // value is padded to 20 places, so that the right-hand titles stand under each other. A
    // missing hardware address prints as FFFFFFFFFFFF.
    EXPECT_EQ(lines[0], QStringLiteral("(2001) IP Address    : 10.0.0.1            MAC Address   : FFFFFFFFFFFF"));
    EXPECT_EQ(lines[1], QStringLiteral("       Station Name  : Reception           Short Name    :"));
    EXPECT_EQ(lines[4], QStringLiteral("       Alert Tone    : Tone 3              Feature Flags : 00000000"));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("       Voice Port Base: 5000                Signal Port   : 6000")))
        << lines[5].toStdString() << ": a title of 15 characters is followed directly by \": \"";
    EXPECT_TRUE(lines[11].startsWith(QStringLiteral("(2002) "))) << lines[11].toStdString();
    const QString pdf = printedPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("(2001) IP Address    : 10.0.0.1"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Voice Port Base: 5000")));
    keepScreenshots(sheet(), CurrentPrintWindow(), QStringLiteral("mmc840"));
}

TEST_F(PrintSheets, SipPhonePortsEightColumnsOnFourLines)
{
    useFile();
    addStation(kPort, 78, QStringLiteral("3001"));
    putRecord("8421", {{0, kPort}, {1, 1}, {2, 10}, {3, 0}, {4, 0}, {5, 9}});
    ASSERT_NE(open(8421), nullptr);
    const QStringList lines = printed();
    // Eight columns, two to a line, give four lines for the one station. The number stands on the
    // first of them, and the others are indented by its 7 places.
    ASSERT_EQ(lines.size(), 4);
    const QString indent(7, QLatin1Char(' '));
    EXPECT_EQ(lines[0], QStringLiteral("(3001) ") + item("Phone Kind", "Advanced SIP") + "IP Address    : 10.0.0.9");
    EXPECT_EQ(lines[1], indent + item("MAC Address", "FFFFFFFFFFFF") + "Phone Name    :");
    EXPECT_EQ(lines[2], indent + item("User ID", "") + "Transport     : UDP");
    EXPECT_EQ(lines[3], indent + item("Codec", "G.711") + "DTMF Method   : DTMF RFC2833");
    const QString pdf = printedPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("(3001) Phone Kind    : Advanced SIP"))) << pdf.toStdString();
}

TEST_F(PrintSheets, SettingsMaskThePasscodes)
{
    useFile();
    // One passcode is set and the other is Null, to tell a masked value from a missing one.
    putRecord("841", {{16, "4321"}, {17, QVariant()}});
    ASSERT_NE(open(841), nullptr);
    const QStringList lines = printed();
    const QString label = QStringLiteral("Security_Passcode 1");
    // The line is found by its label and not by its index, since hidden rows are left out of the
    // print and move the lines after them.
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(label); });
    ASSERT_NE(line, lines.end());
    EXPECT_EQ(*line, label.leftJustified(41) + QStringLiteral(": ****"));
    // The passcode may not appear anywhere in the print, so the joined text is searched and not
    // just its own line.
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("4321")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Security_Passcode 2").leftJustified(41) + QStringLiteral(":")))
        << "an unset passcode prints empty";
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("Reserved"))) << "hidden rows are not printed";
    keepScreenshots(sheet(), CurrentPrintWindow(), QStringLiteral("mmc841"));
}

TEST_F(PrintSheets, ItemsAndPhoneTypes)
{
    useFile();
    ASSERT_NE(open(843), nullptr);
    // No record was put for this sheet. Two items share a line, the left one padded to 40 places,
    // and an item without a value still prints its title.
    EXPECT_EQ(printed(),
              QStringList({QStringLiteral("Signalling Mode: SIP").leftJustified(40) + QStringLiteral("Proxy Use : Proxy Off"),
                           QStringLiteral("Domain Name: ").leftJustified(40) + QStringLiteral("Proxy Address:")}));
    // The first preview and its sheet are closed before the next is opened, so that the current
    // print window belongs to MMC 844.
    delete CurrentPrintWindow();
    closeSheet();
    addPhones(65);   // a port without a record shows the type of the device it holds
    ASSERT_NE(open(844), nullptr);
    // A phone type is short enough for both ports to share one line.
    EXPECT_EQ(printed(), QStringList({QStringLiteral("(2001) Wireless IP Phone   (2002) Wireless IP Phone")}));
}

} // namespace
} // namespace q40::test
