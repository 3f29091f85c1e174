#include "mmc/mmc_groups.h"
#include "mmcapi/group_of_mmc.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/mmc_sheet_procs.h"
#include <QtGlobal>

namespace q40 {

// Defined in each group folder (register_NNN.cpp).
void RegisterMmcGroup_100();
void RegisterMmcGroup_200();
void RegisterMmcGroup_300();
void RegisterMmcGroup_400();
void RegisterMmcGroup_500();
void RegisterMmcGroup_600();
void RegisterMmcGroup_700();
void RegisterMmcGroup_720();
void RegisterMmcGroup_740();
void RegisterMmcGroup_800();
void RegisterMmcGroup_820();
void RegisterMmcGroup_840();
void RegisterMmcGroup_845();
void RegisterMmcGroup_860();

namespace {

// Which group an MMC belongs to: the lines are tested in order and the first that holds the
// number wins; a number in none fills through the 900 row and prints with the 850 layout.
constexpr MmcGroupLine kGroupLines[] = {
    {100, 109, SheetGroup::G100, PrintGroup::Mmc100},
    {110, 199, SheetGroup::G100, PrintGroup::Mmc110},
    {200, 299, SheetGroup::G200, PrintGroup::Mmc200},
    {300, 399, SheetGroup::G300, PrintGroup::Mmc300},
    {400, 499, SheetGroup::G400, PrintGroup::Mmc400},
    {4251, 4251, SheetGroup::G400, PrintGroup::Mmc400},
    {500, 599, SheetGroup::G500, PrintGroup::Mmc500},
    {600, 699, SheetGroup::G600, PrintGroup::Mmc600},
    {700, 719, SheetGroup::G700, PrintGroup::Mmc700},
    {7091, 7092, SheetGroup::G700, PrintGroup::Mmc700},
    {720, 739, SheetGroup::G720, PrintGroup::Mmc720},
    {740, 759, SheetGroup::G740, PrintGroup::Mmc740},
    {760, 799, SheetGroup::G760, PrintGroup::Mmc740},
    {800, 819, SheetGroup::G800, PrintGroup::Mmc800},
    {8051, 8051, SheetGroup::G800, PrintGroup::Mmc800},
    {820, 829, SheetGroup::G820, PrintGroup::Mmc800},
    {830, 839, SheetGroup::G820, PrintGroup::Mmc830},
    {840, 849, SheetGroup::G840, PrintGroup::Mmc830},
    {850, 859, SheetGroup::G840, PrintGroup::Mmc850},
    {8421, 8421, SheetGroup::G840, PrintGroup::Mmc850},
    {8511, 8511, SheetGroup::G840, PrintGroup::Mmc850},
    {860, 899, SheetGroup::G860, PrintGroup::Mmc850},
};
constexpr MmcGroupOf kOutsideEveryGroup = {SheetGroup::G900, PrintGroup::Mmc850};

// How a row runs the descriptions of its MMCs, where it differs from the plain fill and save.
// The IP station rows open the MMC's table first, so that a file without it fails the fill
// (840-859 also before a save); 855 and 858 have no sheet beyond that. From 860 up, a
// described MMC without a fill is one this build does not fill yet.
MmcRowRule ruleOfRow(SheetGroup row)
{
    switch (row) {
    case SheetGroup::G840: return {.opensTable = true, .opensTableToSave = true, .fillRequired = true};
    case SheetGroup::G860: return {.opensTable = true, .fillRequired = true};
    case SheetGroup::G900: return {.fillRequired = true};
    default: return {};
    }
}

void registerGroups()
{
    RegisterMmcGroup_100();
    RegisterMmcGroup_200();
    RegisterMmcGroup_300();
    RegisterMmcGroup_400();
    RegisterMmcGroup_500();
    RegisterMmcGroup_600();
    RegisterMmcGroup_700();
    RegisterMmcGroup_720();
    RegisterMmcGroup_740();
    RegisterMmcGroup_800();
    RegisterMmcGroup_820();
    RegisterMmcGroup_840();
    RegisterMmcGroup_845();
    RegisterMmcGroup_860();
}

void registerRows()
{
    for (const SheetGroup row : {SheetGroup::G100, SheetGroup::G200, SheetGroup::G300, SheetGroup::G400,
                                 SheetGroup::G500, SheetGroup::G600, SheetGroup::G700, SheetGroup::G720,
                                 SheetGroup::G740, SheetGroup::G760, SheetGroup::G800, SheetGroup::G820,
                                 SheetGroup::G840, SheetGroup::G860, SheetGroup::G900})
        RegisterSheetGroup(row, MmcSheetProcs(ruleOfRow(row)));
}

} // namespace

std::vector<int> RegisterMmcGroups()
{
    SetMmcGroupTable(kGroupLines, kOutsideEveryGroup);
    registerRows();
    const std::vector<int> twice = RunMmcRegistrationPass(registerGroups);
    // A number registered twice is a mistake of the build: the second registration was refused,
    // and the program does not run with a description that may not be the one meant.
    for (const int mmc : twice)
        qFatal("MMC %d is registered twice", mmc);
    return twice;
}

} // namespace q40
