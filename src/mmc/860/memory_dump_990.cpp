// MMC 990: the memory dump the system sends, one record per 32-byte block. Each block shows as
// two rows of sixteen byte cells, each row led by its address in eight hexadecimal digits. The
// sheet is view-only: its Save runs the dump's export (sheet window), never a save.
#include "core/conversions.h"
#include "data/field_positions.h"
#include "mmc/860/group_860.h"
#include "mmc/860/mmc990_export.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

namespace {

constexpr int kBytesPerRow = 16;

void fillDump(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    db::Recordset& dump = context.table();
    if (dump.eof())
        return;
    const int byteCols = std::min(kBytesPerRow, grid.cols() - 1);
    for (dump.moveFirst(); !dump.eof(); dump.moveNext()) {
        // An address that is not set counts 0, as an empty one does.
        const QString address = dump.field(F990::address).toString();
        for (int half = 0; half < 2; ++half) {
            const int row = grid.rows();
            grid.setRows(row + 1);
            grid.setTextMatrix(row, 0, HexTextToCode(address, half));
            for (int col = 1; col <= byteCols; ++col) {
                const int first = F990::char1 + 2 * kBytesPerRow * half + 2 * (col - 1);   // two characters a byte
                grid.setTextMatrix(row, col, dump.field(first).toString() + dump.field(first + 1).toString());
            }
        }
    }
}

} // namespace

void RegisterMemoryDumpSheet()
{
    // Save writes the memory dump to a file of its own.
    RegisterMmc(990, {.fill = fillDump, .printLayout = OwnPrint(PrintOf990()), .saveInstead = PrintFileOfMmc_990});
}

} // namespace q40
