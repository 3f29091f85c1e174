/*
 * Copies constant tables into the writable, bounds-checked globals and resets the duplicate list
 * and the port selection. Before InitCodeTables runs, the pairs hold empty texts and the card
 * codes are 0, so it must come before their first use. A later call also discards the ports
 * selected by then.
 */
#include "core/code_tables.h"
#include "core/request_list.h"
#include <array>

namespace q40 {

namespace {

// Some pairs list the higher code first; the rule that uses them looks both ways.
constexpr std::array<std::array<const char*, 2>, 31> kCodePairs = {{
    {"MNF04", "MNF05"},
    {"MNF06", "MNF07"},
    {"MNF18", "MNF19"},
    {"MJC10", "MJC11"},
    {"MJC06", "MJC07"},
    {"MJC08", "MJC09"},
    {"MJC04", "MJC05"},
    {"MJD01", "MJD02"},
    {"MJD21", "MJD22"},
    {"MJD03", "MJD04"},
    {"MJD05", "MJD06"},
    {"MJD07", "MJD08"},
    {"MNF10", "MNF11"},
    {"MJC17", "MJC16"},
    {"MJE08", "MJE09"},
    {"MJD13", "MJD14"},
    {"MJD11", "MJD12"},
    {"MJD15", "MJD16"},
    {"MJE02", "MJE01"},
    {"MJE04", "MJE05"},
    {"MJE06", "MJE07"},
    {"MNF16", "MNF17"},
    {"MNG01", "MNG02"},
    {"MNG03", "MNG04"},
    {"MJC13", "MJC12"},
    {"MJC15", "MJC14"},
    {"MNF08", "MNF09"},
    {"MNF12", "MNF13"},
    {"MNF26", "MNF27"},
    {"MNF28", "MNF29"},
    {"", ""},
}};

// Rows are logical cabinets (lpno), columns slots; codes 0xC0 to 0xCA.
constexpr std::array<std::array<std::uint8_t, 6>, 4> kVcDefaultCard = {{
    {192, 192, 193, 193, 194, 194},
    {194, 194, 194, 194, 194, 194},
    {195, 195, 195, 195, 198, 198},
    {199, 199, 200, 200, 201, 202},
}};

} // namespace

CheckedArray<CodePair, 31> gCodePairs;
CheckedArray<CheckedArray<std::uint8_t, 6>, 4> gVcDefaultCard;
QStringList gDuplicateList;

void InitCodeTables()
{
    // The bound is the size of gCodePairs, and kCodePairs is indexed without a check, so the two
    // sizes must stay equal.
    for (int i = 0; i < gCodePairs.size(); ++i)
        gCodePairs[i] = {QString::fromLatin1(kCodePairs[i][0]), QString::fromLatin1(kCodePairs[i][1])};
    // Each row is replaced whole; for example, lpno 2, slot 4 becomes 198.
    for (int lpno = 0; lpno < gVcDefaultCard.size(); ++lpno)
        gVcDefaultCard[lpno] = CheckedArray<std::uint8_t, 6>{kVcDefaultCard[lpno]};
    // The list keeps one empty text, so its size is 1, not 0.
    gDuplicateList = QStringList{QString()};
    gSelectedPorts.clear();
}

} // namespace q40
