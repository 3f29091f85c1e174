// The group of MMC 400-499 and 4251: trunk sheets. Its registration: the dispatch rows, MMCs, print layouts and
// editing rules it brings (see mmc/mmc_groups.h). Nothing is registered until the group is built.
namespace q40 {

void RegisterMmcGroup_400()
{
}

} // namespace q40
