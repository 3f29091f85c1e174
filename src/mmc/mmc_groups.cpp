#include "mmc/mmc_groups.h"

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

void RegisterMmcGroups()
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

void EnsureMmcGroupsRegistered()
{
    static bool done = false;
    if (done)
        return;
    // Set first: the registrations come back through the registries' own look-ups.
    done = true;
    RegisterMmcGroups();
}

} // namespace q40
