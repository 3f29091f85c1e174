// The fixed reports: each layout over a small fixture, the frame's empty-table line, the
// window that shows them, and printing a report to PDF.
#include "common/pdf_text.h"
#include "common/sheet_harness.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/clock.h"
#include "print/preview_document.h"
#include "print/reports/report_builder.h"
#include "print/ui/frm_report.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace q40::test {
namespace {

QString text(int id) { return LoadTitleString(id); }
QString none() { return text(10000); }
// Label `id` of the MMC's mmc_text rows, as the reports read it.
QString GetLabel(int mmc, int id)
{
    auto rs = gDbSheetInfo->openRecordset("SELECT * FROM mmc_text WHERE mmc_no = ?", {mmc});
    return GetItemText(*rs, id);
}

// Builds reports in two ways: report() fills document_ directly and returns its lines, while
// ReportForEachMMC goes through the window. Stations have no numbers until a test gives them one,
// so a report shows only what the test put in.
class Reports : public SheetHarness {
protected:
    void SetUp() override
    {
        SheetHarness::SetUp();
        useFile();
        // Only the stations a test numbers have numbers.
        execute("UPDATE 724 SET tenant1_no = NULL, tenant2_no = NULL");
    }
    void TearDown() override
    {
        if (FrmReport* window = CurrentReportWindow())
            delete window;
        SheetHarness::TearDown();
    }
    // The lines of the report of the MMC, as the Report menu builds it.
    QStringList report(int mmc)
    {
        // Gives the menu group and report index for each MMC; the index runs on through the groups
        // instead of starting again at 0. An MMC that is not listed makes at() throw.
        static const std::map<int, std::pair<int, int>> kMenu = {
            {104, {0, 0}}, {100, {0, 1}}, {722, {0, 2}}, {404, {1, 3}}, {714, {1, 4}}, {302, {2, 5}}, {601, {2, 6}}, {604, {2, 7}}, {605, {2, 8}}, {512, {3, 9}}, {606, {3, 10}}, {707, {3, 11}}, {708, {3, 12}}, {728, {3, 13}}};
        const auto [group, index] = kMenu.at(mmc);
        // A failure comes back as text in error_, and the lines written up to then can still be
        // read from document_.
        error_ = reports::BuildReport(document_, mmc, group, index);
        return document_.paragraphs();
    }
    static void clear(const QString& table) { execute("DELETE FROM " + table); }

    print::PreviewDocument document_;
    QString error_;
};

// ---- extension reports

TEST_F(Reports, ExtensionListPutsThreeNumberedStationsOnALine)
{
    clear("104");
    addStation(10, 1, "201");
    addStation(11, 1, "202");
    addStation(12, 1, "203");
    addStation(14, 1, "2040");
    // Port 13 gets a name but no station number, and so does port 15 below. Both must be left out,
    // so four stations remain: three on the first line and one on the second.
    for (int port : {10, 11, 12, 13, 14})
        putRecord("104", {{0, port}, {1, QString("Name %1").arg(port)}});
    putRecord("104", {{0, 15}, {1, "No number"}});
    const QStringList lines = report(104);
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    // A station takes 24 characters: the number right-aligned to four in its brackets with a
    // blank, then the name padded to 17. Padding is kept at the end of the line too.
    const auto station = [](const QString& number, const QString& name) { return number + name.leftJustified(17); };
    EXPECT_EQ(lines[0], station("( 201) ", "Name 10") + station("( 202) ", "Name 11") + station("( 203) ", "Name 12"));
    EXPECT_EQ(lines[1], station("(2040) ", "Name 14"));
    EXPECT_EQ(document_.header(), text(500) + " -> " + text(504));
}

TEST_F(Reports, AnEmptyTableGivesTheNoEntryLine)
{
    clear("104");
    EXPECT_EQ(report(104), QStringList{text(2247)});
    EXPECT_EQ(document_.pageCount(), 1);
}

TEST_F(Reports, ExtensionDetailsShowsTypeAndRingPlans)
{
    clear("100");
    clear("301");
    addStation(10, 1, "201");
    putRecord("100", {{0, 10}, {1, 1}});
    // Stored ring plan groups count from 0, so 9 prints as 10 and 0 as 01. The value 255 in plan 3
    // and the missing values of plans 4 to 6 also print as 01.
    putRecord("301", {{0, 10}, {1, 9}, {2, 0}, {3, 255}});
    const QStringList lines = report(100);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("( 201) " + GetLabel(100, 2) + " : ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("RP1:10   RP2:01   RP3:01   RP4:01   RP5:01   RP6:01"))
        << lines[0].toStdString();
}

TEST_F(Reports, KeyProgrammingNumbersKeysFromOneAndSkipsPortsWithoutDevice)
{
    clear("722");
    addStation(10, 1, "201");
    addStation(11, 255, "202");   // no device: left out although it has keys
    // Only the first and the twelfth key have a function; the ten between hold 255. They are left
    // out, so 12 directly follows 01 on the line.
    for (int key = 0; key < 12; ++key)
        putRecord("722", {{0, 10}, {1, key}, {2, key == 0 || key == 11 ? 3 : 255}, {3, -1}});
    putRecord("722", {{0, 11}, {1, 0}, {2, 3}, {3, -1}});
    const QStringList lines = report(722);
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "( 201) ");
    EXPECT_TRUE(lines[1].startsWith(" 01(DND")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(")     12(DND")) << lines[1].toStdString();
}

// ---- trunk reports

TEST_F(Reports, DidTranslationShowsEntriesDestinationsAndRingPlans)
{
    clear("714");
    addStation(20, 1, "301");
    addStation(437, 208, "437");
    std::map<int, QVariant> entry{{0, 99}, {1, 0}, {2, 4}, {3, "5551234"}, {4, 2000}, {17, 255}};
    // Clears the kinds of the six ring plans first; the lines below then set plan 1, so their
    // order matters. A plan's destination is in field 4 + plan and its kind in field 10 + plan.
    for (int plan = 1; plan <= 6; ++plan)
        entry[10 + plan] = 0;
    // Kind 2 counts from the first group port: 437 is 5 above 432, so the plan shows the number of
    // the station at port 437.
    entry[5] = 5;   // ring plan 1: a station group, 5 above the first group port
    entry[11] = 2;
    entry[6] = 20;  // ring plan 2: kind 0 shows NONE even with a port in the value
    putRecord("714", entry);
    const QStringList lines = report(714);
    ASSERT_GE(lines.size(), 7) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "(" + text(8000) + "1)");
    EXPECT_TRUE(lines[1].startsWith("(100) ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(": " + text(10001))) << lines[2].toStdString();
    EXPECT_TRUE(lines[5].contains("(1) 437     (2) " + none())) << lines[5].toStdString();
    EXPECT_EQ(lines.value(7), "(" + text(8000) + "2)" + text(2247));
}

TEST_F(Reports, DidTranslationFindsGroupPortsByTheDatabaseVersion)
{
    // The group ports are worked out from the version, so InitSystemCapacity has to run again
    // after each change. Here the first group port is 752, and 5 above it is 757, not 437 as in
    // the test before.
    gDbVersion = 409;
    InitSystemCapacity();
    clear("714");
    addStation(757, 208, "757");
    std::map<int, QVariant> entry{{0, 0}, {1, 0}, {4, 32767}};
    for (int plan = 1; plan <= 6; ++plan)
        entry[10 + plan] = 0;
    entry[5] = 5;
    entry[11] = 2;
    putRecord("714", entry);
    const QStringList lines = report(714);
    // Put back before the first ASSERT, which would otherwise leave the test early with the old
    // version still set for the tests that follow.
    gDbVersion = 411;
    InitSystemCapacity();
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines[1].startsWith("(1  ) "));
    EXPECT_TRUE(lines[2].contains(": " + none())) << "port 32767 is unset";
    EXPECT_TRUE(lines[5].contains("(1) 757 ")) << lines[5].toStdString();
}

TEST_F(Reports, TrunkListTakesThePortsOfTheSecondTableWhenTheFirstIsEmpty)
{
    clear("404");
    clear("405");
    addStation(300, 6, "701");
    // Only table 405 has rows. The value that would come from 404 prints as 20 blanks, and port
    // 301 is left out for want of a station number.
    putRecord("405", {{0, 300}, {1, "Line B"}});
    putRecord("405", {{0, 301}, {1, "No number"}});
    EXPECT_EQ(report(404), QStringList{"( 701) " + text(8517) + " : " + QString(20, ' ') + text(8518) + " : Line B"});
}

// ---- group reports

TEST_F(Reports, StationGroupsShowDestinationsAndLeaveOutGroupsNumberedElsewhere)
{
    clear("601");
    const int base = gGroupPortBase1;
    addStation(base + 0, 208, "500");
    addStation(base + 1, 208, "501");
    addStation(base + 2, 208, "502");
    addStation(base + 3, 208, QString(), "503");   // numbered in tenant 2 only
    addStation(10, 1, "201");
    // The destinations are signed 16-bit values. -1 is unset, -28672 is 0x9000 and prints as 9000,
    // and 4660 is 0x1234 and prints as 1234: four decimal digits packed as hexadecimal ones.
    const int destinations[] = {-1, -28672, 4660};
    for (int g = 0; g < 3; ++g) {
        std::map<int, QVariant> group{{0, 0}, {1, g}, {6, destinations[g]}, {7, 10}, {55, QString("Group %1").arg(g)}};
        putRecord("601", group);
    }
    putRecord("601", {{0, 0}, {1, 3}, {55, "Elsewhere"}});
    const QStringList lines = report(601);
    const QString all = lines.join('\n');
    EXPECT_FALSE(all.contains("Elsewhere"));
    const auto lineAt = [&lines](int group) {
        const int start = lines.indexOf(QRegularExpression(QString(R"(^\(50%1\s*\) .*)").arg(group)));
        return start < 0 ? QString() : lines.value(start + 3);
    };
    // The destination stands after the label of line 4 and its ": ", padded to 22.
    const auto destination = [](const QString& line) { return line.mid(line.indexOf(": ") + 2, 22).trimmed(); };
    EXPECT_EQ(destination(lineAt(0)), none()) << lineAt(0).toStdString();
    EXPECT_EQ(destination(lineAt(1)), "9000");
    EXPECT_EQ(destination(lineAt(2)), "1234");
    EXPECT_TRUE(all.contains("01(201 )   02(" + none() + ")")) << all.toStdString();
    // The only numbered groups belong to tenant 1. Group 503 has a number in tenant 2 but its
    // record is in tenant 1, so neither tenant shows it.
    EXPECT_EQ(lines.last(), "(" + text(8000) + "2)" + text(2247));
}

// A destination that packs a number starting with 0 falls among the ports; it prints as the
// sheet shows it: the number of its port where the port has one, else its digits.
TEST_F(Reports, StationGroupDestinationsAmongThePortsPrintAsTheSheetShowsThem)
{
    clear("601");
    const int base = gGroupPortBase1;
    addStation(16, 1, "210");
    // 0x0123 is read as digits because port 291 has no number. In 0x01FF the F digits are fill,
    // leaving 01. 0x0010 is port 16, which has the number 210, and that wins over the digits.
    const std::pair<int, QString> destinations[] = {{0x0123, "0123"}, {0x01FF, "01"}, {0x0010, "210"}};
    for (int g = 0; g < 3; ++g) {
        addStation(base + g, 208, QString::number(500 + g));
        putRecord("601", {{0, 0}, {1, g}, {6, destinations[g].first}, {55, QString("Group %1").arg(g)}});
    }
    const QStringList lines = report(601);
    for (int g = 0; g < 3; ++g) {
        const int start = lines.indexOf(QRegularExpression(QString(R"(^\(50%1\s*\) .*)").arg(g)));
        ASSERT_GE(start, 0) << g;
        const QString line = lines.value(start + 3);
        EXPECT_EQ(line.mid(line.indexOf(": ") + 2, 22).trimmed(), destinations[g].second) << line.toStdString();
    }
}

TEST_F(Reports, InternalPageZonesHeadTheFifthZoneZero)
{
    clear("604");
    // Zones are stored from 0, so 4 is the fifth, and its heading shows 0 instead of 5. Field 2
    // holds the first member, port 10.
    putRecord("604", {{0, 0}, {1, 4}, {2, 10}});
    addStation(10, 1, "201");
    const QStringList lines = report(604);
    const QString heading = "(" + text(8000) + "1) ";
    // The heading contains brackets, which would be read as a group in the expression unless
    // escaped.
    const int zone = lines.indexOf(QRegularExpression("^" + QRegularExpression::escape(heading) + ".* : 0$"));
    ASSERT_GE(zone, 0) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.value(zone + 1).startsWith(text(8004) + " : 01(201 )"));
    EXPECT_EQ(lines.value(1), text(2247)) << "zone 1 has no record";
}

TEST_F(Reports, PickupGroupsPutFiveStationsOnALine)
{
    clear("302");
    for (int port = 10; port < 16; ++port) {
        addStation(port, 1, QString::number(191 + port));
        // The ports 10 to 15 get the numbers 201 to 206. Group -1 prints as none and group 0 as 1,
        // both padded to eight characters.
        putRecord("302", {{0, port}, {1, port == 10 ? -1 : 0}});
    }
    const QStringList lines = report(302);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("( 201) " + none().leftJustified(8) + "( 202) 1       "));
    EXPECT_EQ(lines[1], "( 206) 1       ");
}

// ---- table reports

TEST_F(Reports, HolidayScheduleShowsDatesSixToALine)
{
    clear("512");
    putRecord("512", {{0, 0}, {1, 0}, {2, 12}, {3, 25}});
    // A day of 255 leaves the date blank even though the month is set. The entry keeps its place,
    // so those after it do not move up.
    putRecord("512", {{0, 0}, {1, 1}, {2, 1}, {3, 255}});
    putRecord("512", {{0, 0}, {1, 59}, {2, 1}, {3, 5}});
    const QStringList lines = report(512);
    ASSERT_EQ(lines.size(), 12) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "(" + text(8000) + "1) " + GetLabel(512, 301) + " : " + none());
    EXPECT_EQ(lines[1], "01: 12-25   02:         03:         04:         05:         06:         ");
    EXPECT_TRUE(lines[10].endsWith("60: 01-05   "));
    EXPECT_EQ(lines[11], "(" + text(8000) + "2) " + text(2247));
}

TEST_F(Reports, AccountCodesGoThreeToALinePerTenant)
{
    clear("708");
    for (int e = 0; e < 4; ++e)
        putRecord("708", {{0, e}, {1, 0}, {2, QString("10%1").arg(e)}});
    for (int e = 0; e < 2; ++e)
        putRecord("708", {{0, e}, {1, 1}, {2, QString("20%1").arg(e)}});
    const QStringList lines = report(708);
    // Four codes of the first tenant take two lines and two of the second take one; each tenant
    // adds a heading, which makes five.
    ASSERT_EQ(lines.size(), 5) << lines.join('\n').toStdString();
    const auto code = [](int entry, const QString& text) { return QString("(%1) ").arg(entry, -3) + text.leftJustified(17); };
    EXPECT_EQ(lines[1], code(1, "100") + code(2, "101") + code(3, "102"));
    EXPECT_EQ(lines[2], code(4, "103"));
    EXPECT_EQ(lines[4], code(1, "200") + code(2, "201"));
}

TEST_F(Reports, SystemSpeedDialAndCodesShowTheirUnsetValues)
{
    clear("606");
    clear("707");
    clear("728");
    addStation(10, 1, "201");
    // Port 9999 stands for the system and not for a station. Its 5 prints as 50 on a line of its
    // own, ahead of the stations; the 255 of port 10 prints as 10.
    putRecord("606", {{0, 9999}, {1, 5}});
    putRecord("606", {{0, 10}, {1, 255}});
    // A last field of 255 is unset and prints as 1, while 4 prints as 5 because it is counted from
    // 0.
    putRecord("707", {{0, 0}, {1, 0}, {2, "1234"}, {3, 255}});
    putRecord("707", {{0, 1}, {1, 0}, {2, "5678"}, {3, 4}});
    putRecord("728", {{0, 0}, {1, "0123"}, {2, "Office"}});
    EXPECT_EQ(report(606), (QStringList{GetLabel(606, 301) + " = 50", "( 201) 10   "}));
    const QStringList codes = report(707);
    ASSERT_EQ(codes.size(), 4);
    EXPECT_TRUE(codes[1].endsWith(" : 1"));
    EXPECT_TRUE(codes[2].endsWith(" : 5"));
    const QStringList clip = report(728);
    ASSERT_EQ(clip.size(), 1);
    // The entries of 728 are shown from 0, unlike those of the other tables, which are shown from
    // 1.
    EXPECT_TRUE(clip[0].startsWith("(0   ) ")) << clip[0].toStdString();
}

TEST_F(Reports, ADamagedTableEndsTheReportWithWhatWasWritten)
{
    // The report on 100 also reads table 301, so it fails although its own table is there. Nothing
    // had been written by then, so error_ is set and the document has no lines.
    execute("DROP TABLE 301");
    clear("100");
    const QStringList lines = report(100);
    EXPECT_FALSE(error_.isEmpty());
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(document_.pageCount(), 1) << "the document is ended and shows its header";
}

// ---- the window

TEST_F(Reports, ASecondReportReplacesTheFirstInTheSameWindow)
{
    clear("104");
    clear("302");
    ReportForEachMMC(104, 0, 0);
    FrmReport* window = CurrentReportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Titled by the report it shows, not as a print preview.
    EXPECT_EQ(window->windowTitle(), text(31607).arg(text(504)));
    ReportForEachMMC(302, 2, 5);
    // The same pointer shows that the window was kept and only its document, header and title
    // changed.
    EXPECT_EQ(CurrentReportWindow(), window);
    EXPECT_EQ(window->windowTitle(), text(31607).arg(text(509)));
    EXPECT_EQ(window->reportDocument().header(), text(502) + " -> " + text(509));
    window->mnuPrint1_Click(FrmReport::ItemCancel);
    QApplication::processEvents();
    // Processing events does not by itself carry out deferred deletes when no event loop is
    // running, so they are sent explicitly before checking that the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CurrentReportWindow(), nullptr);
}

TEST_F(Reports, AReportThatStopsSaysSoInTheWindow)
{
    execute("DROP TABLE 728");
    ReportForEachMMC(728, 3, 13);
    // The window opens even though the report failed, and the failure is told in exactly one
    // message.
    ASSERT_NE(CurrentReportWindow(), nullptr);
    EXPECT_EQ(dialogs_.prompts(dialogs::PromptKind::MessageBox).size(), 1);
}

TEST_F(Reports, ExtensionListAndStationGroupsPrintToPdf)
{
    // Fixes the date until the test ends, so that the day printed on the page is known.
    const ScopedClockOverride day(QDate(2026, 12, 16));
    clear("104");
    clear("601");
    addStation(10, 1, "201");
    putRecord("104", {{0, 10}, {1, "Reception"}});
    addStation(gGroupPortBase1, 208, "500");
    putRecord("601", {{0, 0}, {1, 0}, {55, "Sales"}});
    for (const auto& [mmc, group, index, expected] :
         {std::tuple{104, 0, 0, QString("( 201) Reception")}, std::tuple{601, 2, 6, QString("(500 ) ")}}) {
        ReportForEachMMC(mmc, group, index);
        FrmReport* window = CurrentReportWindow();
        ASSERT_NE(window, nullptr);
        // Each report gets its own file, so the second save meets no existing one and needs no
        // answer about replacing.
        const QString path = dir_.filePath(QString("report%1.pdf").arg(mmc));
        dialogs_.queueSaveFile(path);
        window->mnuPrint1_Click(FrmReport::ItemSavePdf);
        const QString pdf = PdfText(path);
        EXPECT_TRUE(pdf.contains(reports::ReportHeader(group, index))) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains(expected)) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains("Page 1")) << pdf.toStdString();
        // Only the first two characters, the day 16, are looked for; the rest of the date depends
        // on how the locale writes the month.
        EXPECT_TRUE(pdf.contains(QLocale().toString(QDate(2026, 12, 16), "dd-MMM-yy").left(2)));
    }
}

// Renders the report window with DID Translation so that a person can look at it; set
// Q40_SCREENSHOT_DIR to keep the picture.
TEST_F(Reports, ScreenshotOfDidTranslation)
{
    clear("714");
    addStation(20, 1, "301");
    addStation(437, 208, "437");
    for (int e = 0; e < 3; ++e) {
        std::map<int, QVariant> entry{{0, e}, {1, 0}, {2, 4}, {3, QString("55512%1").arg(e)}, {4, e == 1 ? 2000 : 20}, {17, 1}, {18, QString("Line %1").arg(e + 1)}, {20, 0}, {21, 1}, {22, 0}};
        for (int plan = 1; plan <= 6; ++plan) {
            // Plans 1 to 3 use the kinds 2, 14 and 1 and the others 0, so the picture shows
            // several forms of destination side by side. The loop below gives each a value to
            // match.
            entry[10 + plan] = plan == 1 ? 2 : plan == 2 ? 14
                                           : plan == 3   ? 1
                                                         : 0;
            entry[4 + plan] = plan == 1 ? 5 : plan == 2 ? 0x472F
                                                        : 20;
        }
        putRecord("714", entry);
    }
    ReportForEachMMC(714, 1, 4);
    FrmReport* window = CurrentReportWindow();
    ASSERT_NE(window, nullptr);
    window->resize(900, 700);
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QByteArray dir = qgetenv("Q40_SCREENSHOT_DIR");
    const QString path = QDir(dir.isEmpty() ? dir_.path() : QString::fromLocal8Bit(dir)).filePath("report_did.png");
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

} // namespace
} // namespace q40::test
