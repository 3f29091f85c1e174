/*
 * Keeps the MMC descriptions in one process-wide ordered map, filled by registration calls and
 * read by number afterwards. While a registration pass runs, a record on its stack, reached
 * through gPass, tells a new number from a repeat.
 */
#include "mmcapi/mmc_registry.h"
#include "core/mmc_list.h"
#include <map>
#include <set>

namespace q40 {

namespace {

std::map<int, MmcProcs>& registry()
{
    // Built on first use, so a registration does not depend on the initialization order of statics
    // elsewhere.
    static std::map<int, MmcProcs> procs;
    return procs;
}

// What the run of the group list under way has registered; null outside a run.
struct RegistrationPass {
    std::set<int> described;
    std::vector<int> twice;
};
RegistrationPass* gPass = nullptr;

} // namespace

void RegisterMmc(int mmc, MmcProcs procs)
{
    // Registering 830, 831, 830 in one pass keeps the first 830 and puts 830 in twice.
    if (gPass && !gPass->described.insert(mmc).second) {
        gPass->twice.push_back(mmc);
        return;
    }
    // Must come before the move below, which gives up the contents of procs.
    SetShownToEveryTenant(mmc, procs.shownToEveryTenant);
    registry()[mmc] = std::move(procs);
}

std::vector<int> RunMmcRegistrationPass(const std::function<void()>& registrations)
{
    RegistrationPass pass;
    // Saved so that a nested pass, or one that throws, hands gPass back instead of leaving it on a
    // dead local.
    RegistrationPass* const outer = gPass;
    gPass = &pass;
    try {
        registrations();
    } catch (...) {
        gPass = outer;
        throw;
    }
    gPass = outer;
    return pass.twice;
}

const MmcProcs* FindMmc(int mmc)
{
    const auto it = registry().find(mmc);
    // Map entries stay put, so the pointer survives later registrations; re-registering the number
    // changes the description it points to.
    return it == registry().end() ? nullptr : &it->second;
}

std::vector<int> DescribedMmcs()
{
    std::vector<int> mmcs;
    for (const auto& [mmc, procs] : registry())
        mmcs.push_back(mmc);
    return mmcs;
}

const MmcPrintLayout* OwnPrintLayout(int mmc, PrintGroup frame)
{
    const MmcProcs* procs = FindMmc(mmc);
    if (!procs || !procs->printLayout || procs->printLayout->frame() != frame)
        return nullptr;
    return procs->printLayout.get();
}

std::function<std::optional<QString>(int groupShown)> UploadOrderedBy(const char* keys)
{
    // Copied into a QString, so keys need not outlive this call.
    const QString suffix = QStringLiteral(" ORDER BY ") + QLatin1String(keys);
    return [suffix](int) -> std::optional<QString> { return suffix; };
}

int ColumnBeforeLastFixed(const GridModel& grid)
{
    // Three fixed columns give column 1; with fewer than two the result is negative.
    return grid.fixedCols() - 2;
}

} // namespace q40
