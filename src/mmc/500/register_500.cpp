// The group of MMC 500-599: timer, tone and calendar sheets. Its registration: the dispatch rows, MMCs, print layouts and
// editing rules it brings (see mmc/mmc_groups.h). Nothing is registered until the group is built.
namespace q40 {

void RegisterMmcGroup_500()
{
}

} // namespace q40
