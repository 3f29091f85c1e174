// The group of MMC 720-739: key, numbering-plan and rate sheets. Its registration: the dispatch rows, MMCs, print layouts and
// editing rules it brings (see mmc/mmc_groups.h). Nothing is registered until the group is built.
namespace q40 {

void RegisterMmcGroup_720()
{
}

} // namespace q40
