// The reports on-line: once going on-line has fetched the system's items, the Extension List shows
// the names the telephone system holds.
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "print/preview_document.h"
#include "print/ui/frm_report.h"

namespace q40::test {
namespace {

// Seeds the database of the telephone system rather than the local one, so names found in the
// report must have come over when going on-line.
class ReportsOnLine : public OnLineSheetTest {
protected:
    void seedSystem(db::Database& system) override
    {
        addPhone(system, kPhonePort, QStringLiteral("2301"));
        addPhone(system, kPhonePort + 1, QStringLiteral("2302"));
        for (const auto& [port, name] : {std::pair{kPhonePort, "Reception"}, std::pair{kPhonePort + 1, "Stores"}}) {
            // Deleting first leaves one row per port, whether or not addPhone has already made
            // one.
            system.execute(QStringLiteral("DELETE FROM 104 WHERE port_no = ?"), {port});
            system.execute(QStringLiteral("INSERT INTO 104 (port_no, name) VALUES (?, ?)"),
                           {port, QString::fromLatin1(name)});
        }
    }
    void TearDown() override
    {
        // The report window goes before the fixture beneath it is taken down; deleting a null
        // pointer does nothing if no report was opened.
        delete CurrentReportWindow();
        OnLineSheetTest::TearDown();
    }
};

TEST_F(ReportsOnLine, ExtensionListShowsTheNamesTheSystemHolds)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    ASSERT_NE(openFromTree(QStringLiteral("104 ")), nullptr);
    // The order matters: the system is on-line and sheet 104 has been opened before the report is
    // built from the names.
    ReportForEachMMC(104, 0, 0);
    FrmReport* report = CurrentReportWindow();
    ASSERT_NE(report, nullptr);
    const QString lines = report->reportDocument().paragraphs().join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("(2301) Reception"))) << qPrintable(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("(2302) Stores"))) << qPrintable(lines);
}

} // namespace
} // namespace q40::test
