#include "mmc/200/after_edit_200.h"

// The group of MMC 200-299: tenant and station sheets. Its registration: the dispatch rows,
// MMCs, print layouts and editing rules it brings (see mmc/mmc_groups.h).
namespace q40 {

void RegisterMmcGroup_200()
{
    RegisterAfterEditRules_200();
}

} // namespace q40
