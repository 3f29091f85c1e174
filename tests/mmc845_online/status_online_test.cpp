// MMC 850 on-line, against the simulated telephone system: the system's status record, and each
// slot row in the form of the card the system has in that slot.
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "platform/db/database.h"
#include "sheet/ui/frm_child.h"

namespace q40::test {
namespace {

constexpr int kValue = 2;

// A card the system has in a cabinet and slot, and the status byte of that slot.
struct SlotCard {
    int cabinet;
    int slot;
    int card;
    int status;
};
constexpr SlotCard kSlots[] = {
    {0, 0, 48, 3},    // 16SLI: eight bits
    {0, 1, 29, 6},    // 4TRK, four ports: a digit per two ports
    {0, 2, 52, 5},    // 12SLI, twelve ports: a digit per four ports
    {0, 3, 38, 255},  // 8TRK: nothing
    {1, 0, 48, 255},  // not set: eight clear bits
    {1, 2, 64, 33},   // 4MOD: a letter per module
};

class StatusOnLine : public OnLineSheetTest {
protected:
    StatusOnLine() : OnLineSheetTest({.onLine = true}) {}

    void seedSystem(db::Database& system) override
    {
        system.execute(QStringLiteral("DELETE FROM 806"));
        for (int cabinet = 0; cabinet <= 1; ++cabinet)
            for (int slot = 0; slot <= 4; ++slot)
                system.execute(QStringLiteral("INSERT INTO 806 (cabinet_no, slot_no, card_id) VALUES (?, ?, 255)"),
                               {cabinet, slot});
        system.execute(QStringLiteral("DELETE FROM 850"));
        system.execute(QStringLiteral("INSERT INTO 850 (status0, status8, status11, status12, status16) "
                                      "VALUES (7, 48, 5, 1, 0)"));
        for (const SlotCard& s : kSlots) {
            system.execute(QStringLiteral("UPDATE 806 SET card_id = ? WHERE cabinet_no = ? AND slot_no = ?"),
                           {s.card, s.cabinet, s.slot});
            system.execute(QStringLiteral("UPDATE 850 SET status%1 = ?").arg(26 + 9 * s.cabinet + s.slot), {s.status});
        }
    }
};

TEST_F(StatusOnLine, ShowsTheSystemsStatusAndEachSlotByItsCard)
{
    FrmChild* sheet = openFromTree(QStringLiteral("850 "));
    ASSERT_NE(sheet, nullptr);
    const GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), 54);
    const std::pair<int, QString> cases[] = {
        {1, "7"},
        {2, ""},
        {9, "16SLI"},
        {10, "NONE"},
        {12, "10100000"},
        {13, "Yes"},
        {17, "No"},
        {27, "11000000"},
        {28, "01"},
        {29, "101"},
        {30, ""},
        {31, ""},
        {36, "00000000"},
        {38, "CNSS"},
    };
    for (const auto& [row, text] : cases)
        EXPECT_EQ(grid.textMatrix(row, kValue), text) << "row " << row;
    for (int row = 1; row < grid.rows(); ++row) {
        const bool shown = row <= 12 || row == 17 || (row >= 27 && row <= 31) || (row >= 36 && row <= 40);
        EXPECT_EQ(grid.rowHeight(row) > 0, shown) << "row " << row;
    }
}

} // namespace
} // namespace q40::test
