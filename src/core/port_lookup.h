#pragma once
#include "platform/vb/runtime.h"
#include <QString>
#include <cstdint>
#include <vector>

// The shared lookups between ports and what the user sees: station numbers per tenant (table
// 724), the tenant of each port (table 803 over the port ranges of port_info), the first port of
// a slot, membership of a device class, paired stations (MMC 217) and the channel position of
// MMC 845. All work on gDbConfig and gDbSheetInfo. Values that come from users or files are
// bound, never written into a statement or a find criterion.
namespace q40 {

// Tenant index: 0 tenant 1 (tenant1_no), 1 tenant 2 (tenant2_no); the station-number lookups
// also take 2, either tenant, tenant 1 first.
constexpr int kEitherTenant = 2;
// The port that stands for all stations; it has no row of its own.
constexpr int kAllStationsPort = 2000;

// The tenant index of each port of the physical station ranges, from port 0 to gPortMax.
// Every access is checked: a port outside the map raises IndexError.
class PortTenantMap {
public:
    void reset(int lastPort);  // ports 0..lastPort, all tenant 0
    void clear() { tenants_.clear(); }
    bool empty() const { return tenants_.empty(); }
    int size() const { return static_cast<int>(tenants_.size()); }
    std::uint8_t at(int port) const;
    void set(int port, std::uint8_t tenant);

private:
    void check(int port) const;
    std::vector<std::uint8_t> tenants_;
};

// Rebuilt by GetPortTenant when a configuration is entered; the save of MMC 803 keeps it current.
extern PortTenantMap gPortTenant;

// The station number of a port in a tenant; text 10001 for port 2000; empty when none. Database
// errors give the empty text.
QString GetNumberOfPort(int portNo, int tenant);
// The port of a station number, compared as a whole text ("0201" is not "201"); -1 when none
// or on a database error.
int GetPortOfNumber(const QString& number, int tenant);
// Whether the station number belongs, in the tenant (0 or 1), to a port whose device is in the
// LineType class 1021.
bool CheckNumberOfLineType(int tenant, const QString& number);
// Rebuilds gPortTenant from the slot ranges 0..4 of cabinets 0 and 1 and table 803; a port that
// table 803 does not assign has the tenant of TenantOfUnassignedPort. A database error leaves
// the map as far as it was filled.
void GetPortTenant();
// The tenant index of a port that table 803 does not assign (no record, tenant not set): 1 when
// the port has a station number in the second tenant and none in the first, else 0. So an empty
// table 803 keeps every station in the tenant its number is held in.
int TenantOfUnassignedPort(int port);
// True when the port belongs to the tenant; ports above gPortMax belong to every tenant. A port
// outside the map (no configuration entered yet, a negative port) raises IndexError.
bool IsPortOfTenant(int port, int tenant);
// The first port of a cabinet's slot; -1 when no range applies.
int GetFirstPortOfSlot(int cabinet, int slot);
// The station number of the partner of a paired station; empty when it is not paired.
QString GetPairPort(const QString& number, int tenant);
// Trace hook of the database conversion; does nothing.
void TraceMessage(const QString& text);

// After an accepted edit of a station cell: copies the cells firstCol..lastCol of `row` to every
// row whose cell in `col` shows the partner of the station in (row, col). `grid` is the grid of
// the active sheet window, or nullptr when the active window is no sheet (then nothing happens).
// Grid: rows(), cols(), fixedRows(), textMatrix(r, c), setTextMatrix(r, c, text).
template <typename Grid>
void CheckPairPortInSheet(Grid* grid, int row, int col, int tenant, int firstCol, int lastCol)
{
    if (!grid)
        return;
    const int rows = grid->rows();
    const int cols = grid->cols();
    if (row < 0 || row >= rows || col < 0 || col >= cols)
        return;
    firstCol = firstCol < 0 ? 0 : firstCol;
    lastCol = lastCol >= cols ? cols - 1 : lastCol;
    const QString partner = GetPairPort(grid->textMatrix(row, col), tenant);
    if (vb::Trim(partner).isEmpty())
        return;
    for (int r = grid->fixedRows(); r < rows; ++r) {
        if (r == row || vb::Trim(grid->textMatrix(r, col)) != partner)
            continue;
        for (int c = firstCol; c <= lastCol; ++c)
            grid->setTextMatrix(r, c, grid->textMatrix(row, c));
    }
}

} // namespace q40
