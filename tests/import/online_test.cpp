// The import on-line: the writer sends nothing to the simulated telephone system, and the menu
// offers no import while the program is on-line.
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "import/import_writer.h"
#include "shell/ui/mdi_konfo.h"
#include <QAction>

namespace q40::test {
namespace {

class OnLineImport : public OnLineSheetTest {
protected:
    void seedSystem(db::Database& system) override { addPhone(system, kPhonePort, QStringLiteral("201")); }
};

TEST_F(OnLineImport, TheWriterSendsNothingAndTheMenuOffersNoImportOnLine)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    // An on-line sheet fetches its items from the system when it opens, so the import is offered
    // only for a file opened off-line.
    EXPECT_FALSE(window_->mnuOption(0)->isEnabled());

    import::ImportInput input;
    input.mmc = 104;
    input.rows = {{"201", "Front desk"}};
    input.fieldColumn = {0, 1};
    input.fieldNames = {QStringLiteral("Station"), QStringLiteral("Name")};
    const auto result = import::Import_DataToDbOfMmc(*gDbConfig, input, [](const QString&, bool) { return import::AnswerNo; });
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 104 WHERE port_no = ?"), {kPhonePort})->field(1),
              QStringLiteral("Front desk"));
    EXPECT_TRUE(systemRows(QStringLiteral("104"), 1, QStringLiteral("Front desk")).empty()) << "nothing sent";
    EXPECT_TRUE(gOnLine);
}

} // namespace
} // namespace q40::test
