// The group of MMC 840-859, 8421 and 8511: IP station, wireless and status sheets. Its registration: the dispatch rows, MMCs, print layouts and
// editing rules it brings (see mmc/mmc_groups.h). Nothing is registered until the group is built.
namespace q40 {

void RegisterMmcGroup_840()
{
}

} // namespace q40
