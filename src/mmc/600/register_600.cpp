// The group of MMC 600-699: group and zone sheets. Its registration: the dispatch rows, MMCs, print layouts and
// editing rules it brings (see mmc/mmc_groups.h). Nothing is registered until the group is built.
namespace q40 {

void RegisterMmcGroup_600()
{
}

} // namespace q40
