// The group of MMC 700-719, 7091 and 7092: class-of-service, code and routing sheets. Its registration: the dispatch rows, MMCs, print layouts and
// editing rules it brings (see mmc/mmc_groups.h). Nothing is registered until the group is built.
namespace q40 {

void RegisterMmcGroup_700()
{
}

} // namespace q40
