// The group of MMC 860-999: system option, log and maintenance sheets. Its registration: the dispatch rows, MMCs, print layouts and
// editing rules it brings (see mmc/mmc_groups.h). Nothing is registered until the group is built.
namespace q40 {

void RegisterMmcGroup_860()
{
}

} // namespace q40
