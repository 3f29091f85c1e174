#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// The MMC list of the configuration in hand (the tree's list, built from TREE_TEXT when a
// configuration is opened). The sheet code reads it through sheet/mmc_entries.h only, so
// this stand-in gives way to the MMC-list module without touching the sheet code.
namespace q40 {

struct MmcListEntry {
    uint8_t index = 0;        // its own position in the list
    int16_t msg_id = 0;       // wire item id
    int16_t mmc_no = 0;
    uint8_t mmc_group = 0;    // tree group 1..8
    QString text;             // title in the current language, beginning with the number
    uint8_t chosen = 255;
};

inline std::vector<MmcListEntry> gMmcList;

} // namespace q40
