#pragma once

namespace q40 {

// Lays out gActiveSheet for an MMC from its sheet_draw row and its mmc_text titles (selectors,
// grid shape, merges, titles, widths, heights, sort column), adds the MMC's layout exception,
// then fills it (Set_SheetOfMmc). Without an applicable sheet_draw row the sheet is left as
// it is and the user is told (texts 2340 and 2341); so is a failure while laying out, after
// which the grid keeps only its fixed rows.
void Draw_SheetOfMmc(int mmc, int tenant, int group);

// Data rows of every sheet are this high; fixed rows take their heights from sheet_draw.
constexpr int kDataRowHeight = 350;
constexpr int kDefaultLayoutColWidth = 1100;

} // namespace q40
