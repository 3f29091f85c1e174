// The number plan's own editing rules: a station number may neither equal another shown number
// of its tenant nor begin one or be begun by one (the dialog offers to empty those); numbers of
// the number-list ports do not begin with 0; a station port has a number in one tenant only, and
// only the number of the column's tenant is typed.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/lang.h"
#include "core/open_database.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/720/after_edit_720.h"
#include "mmc/720/duplicate_numbers.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"
#include <algorithm>
#include <map>

namespace q40 {

using namespace rules;

namespace {

constexpr int kTenant1Col = 5;
constexpr int kTenant2Col = 6;
constexpr int kFeatureDevice = 208;
constexpr int kTextTenant = 8000;
constexpr int kTextLeadingZero = 2045;
constexpr int kTextInputError = 2024;

DuplicateWindow& duplicateWindow()
{
    static DuplicateWindow window;
    return window;
}

// Whether one number begins the other (an equal number included).
bool collides(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && (a.startsWith(b) || b.startsWith(a));
}

void checkNumber(MmcAfterEdit& e)
{
    GridModel& grid = e.grid;
    CheckMaxLengthCut(&e.sheet, e.row, e.col, 4, int(e.text.length()));
    if (!gEditAccepted)
        return;
    const QString number = vb::Trim(grid.textMatrix(e.row, e.col));

    DuplicateNumbers duplicates;
    if (e.col == kTenant1Col || e.col == kTenant2Col)
        duplicates.numberTitle = LoadTitleString(kTextTenant) + (e.col == kTenant1Col ? QStringLiteral("1") : QStringLiteral("2"));
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (r == e.row || !grid.rowShown(r))
            continue;
        const QString other = vb::Trim(grid.textMatrix(r, e.col));
        if (collides(number, other))
            duplicates.entries.push_back({int(vb::Val(grid.textMatrix(r, 0))), r, QString(), other});
    }
    if (!duplicates.entries.empty()) {
        NameDuplicatePorts(duplicates);
        if (OfferDuplicates(duplicates) == DuplicateChoice::OverWrite) {
            for (const DuplicateEntry& entry : duplicates.entries)
                grid.setTextMatrix(entry.row, e.col, QString());
        } else {
            gEditAccepted = false;
        }
    }

    if (gEditAccepted) {
        const int port = int(vb::Val(grid.textMatrix(e.row, 0)));
        if (port >= gMmc824PortBase && port <= gMmc824PortLast && number.startsWith(QLatin1Char('0'))) {
            rules::Refuse(grid, e.row, e.col, LoadTitleString(kTextLeadingZero), LoadTitleString(kTextInputError));
            return;
        }
        if (port <= gPortMax)
            grid.setTextMatrix(e.row, e.col == kTenant1Col ? kTenant2Col : kTenant1Col, QString());
        return;
    }
    grid.setTextMatrix(e.row, e.col, gOldCellText);
}

// Only the station number of the column's tenant, and never for a port of line type 31.
void editableNumber(MmcEditability& call)
{
    constexpr int kLineTypeCol = 1;
    constexpr int kFixedLineType = 31;
    const auto set = [&](bool editable) {
        call.grid.setEditable(int(editable ? EditMode::KeyboardMouse : EditMode::None));
    };
    if (call.col != kTenant1Col && call.col != kTenant2Col) {
        set(false);
        return;
    }
    if (LeadingNumber(call.grid.textMatrix(call.row, kLineTypeCol)) == kFixedLineType) {
        set(false);
        return;
    }
    set(false);   // a port that cannot be read stays read-only
    const int port = vb::CInt(call.grid.textMatrix(call.row, 0));
    set(IsPortOfTenant(port, call.col == kTenant1Col ? 0 : 1));
}

} // namespace

void SetDuplicateWindow(DuplicateWindow window)
{
    duplicateWindow() = std::move(window);
}

DuplicateChoice OfferDuplicates(const DuplicateNumbers& numbers)
{
    if (!duplicateWindow())
        return DuplicateChoice::Cancel;
    return duplicateWindow()(numbers);
}

void NameDuplicatePorts(DuplicateNumbers& numbers)
{
    auto devices = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM device_define"));
    auto features = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724 and id <= 200"));
    auto plan = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 724"));
    for (DuplicateEntry& entry : numbers.entries) {
        plan->findFirst(db::Criteria::eq(QStringLiteral("port_no"), entry.port));
        if (plan->noMatch())
            continue;
        const int device = plan->field(F724::Device).toInt();
        if (device == kFeatureDevice) {
            features->findFirst(db::Criteria::eq(QStringLiteral("Id"), entry.port - gFeaturePortBase));
            if (!features->noMatch())
                entry.name = GetFieldText(*features);
        } else {
            devices->findFirst(db::Criteria::eq(QStringLiteral("device_id"), device));
            if (!devices->noMatch())
                entry.name = devices->field(F_device_define::name).toString();
        }
    }
    std::stable_sort(numbers.entries.begin(), numbers.entries.end(),
                     [](const DuplicateEntry& a, const DuplicateEntry& b) { return a.port < b.port; });
}

MmcEditRules RulesOf724()
{
    return {.afterEdit = checkNumber, .editability = editableNumber};
}

} // namespace q40
