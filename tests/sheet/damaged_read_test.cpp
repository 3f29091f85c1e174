// A configuration file whose rows cannot be read: the fill procedures trap the error, but the
// user is told once and no sheet window shows the damage as an empty sheet.
#include "common/damaged_file.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/database.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "sheet_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

constexpr int kMmc = 150;

class DamagedRead : public SheetFixture {
protected:
    // A fill that reads a row for each line of its sheet and traps its errors, as the group
    // procedures do.
    static void fillReadingStations(SheetSurface& sheet, int, int, int)
    {
        GridModel& grid = sheet.grdForm();
        grid.setRows(grid.fixedRows());
        for (int line = 0; line < 3; ++line) {
            try {
                auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 104"));
                if (!rs->eof()) {
                    grid.setRows(grid.rows() + 1);
                    grid.setTextMatrix(grid.rows() - 1, 1, rs->field(1).toString());
                }
            } catch (const db::DbError&) {
                // the neutral result: the line stays empty
            }
        }
    }

    void damageTheStations()
    {
        const QString path = gDbConfig->path();
        gDbConfig.reset();
        ASSERT_TRUE(DamageTableRows(path, QStringLiteral("104")));
        gDbConfig = db::Database::open(path);
    }

    int damageMessages() const
    {
        int n = 0;
        for (const auto& p : dialogs_.prompts(dialogs::PromptKind::MessageBox))
            n += p.title == LoadTitleString(SheetText::DamagedFileTitle);
        return n;
    }
};

TEST_F(DamagedRead, IsReportedOnceAndOpensNoEmptySheet)
{
    LayoutRow row;
    row.rows = 1;
    setLayout(kMmc, row);
    setList({{kMmc, 1}});
    RegisterSheetGroup(SheetGroup::G100, {fillReadingStations, {}});
    damageTheStations();

    openMmc(kMmc);
    EXPECT_EQ(damageMessages(), 1);
    const auto prompts = dialogs_.prompts(dialogs::PromptKind::MessageBox);
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_TRUE(prompts.last().prompt.contains(QStringLiteral("test.QVM"))) << "the message names the file";
    EXPECT_FALSE(shownText(SheetText::EmptySheet, SheetText::EmptySheetTitle)) << "the file is damaged, not empty";
    EXPECT_EQ(sheetOf(kMmc), nullptr);
    EXPECT_EQ(gOpenSheetCount, 0);
    EXPECT_EQ(gActiveSheet, nullptr);
}

TEST_F(DamagedRead, ASoundFileStillOpensItsEmptySheetWithTheEmptyMessage)
{
    LayoutRow row;
    row.rows = 1;
    setLayout(kMmc, row);
    setList({{kMmc, 1}});
    RegisterSheetGroup(SheetGroup::G100, {fillReadingStations, {}});

    openMmc(kMmc);
    EXPECT_EQ(damageMessages(), 0);
    EXPECT_TRUE(shownText(SheetText::EmptySheet, SheetText::EmptySheetTitle));
    EXPECT_NE(sheetOf(kMmc), nullptr);
}

} // namespace
