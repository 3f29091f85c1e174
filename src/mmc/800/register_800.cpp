// The group of MMC 800-819 and 8051: hardware and system sheets. Its registration: the dispatch rows, MMCs, print layouts and
// editing rules it brings (see mmc/mmc_groups.h). Nothing is registered until the group is built.
namespace q40 {

void RegisterMmcGroup_800()
{
}

} // namespace q40
