#pragma once

// Language texts of the hardware and system sheets.
namespace q40::texts800 {

constexpr int InputError = 2024;
constexpr int NoCard = 10000;
constexpr int SystemPage = 8477;          // MMC 810: the first column of the system page
constexpr int CabinetHeader = 8681;       // MMC 810: the first column of the cabinet and card pages
constexpr int AllCards = 8682;            // MMC 810: the one row of the system page
constexpr int CardStatusMode = 8728;      // MMC 816: mode 0
constexpr int PortStatusMode = 8729;      // MMC 816: mode 1
constexpr int CountryNotInList = 31000;   // MMC 812: a save without a country of the list
constexpr int CountryTitle = 31001;
constexpr int SettingNotANumber = 31002;  // MMC 807: a setting that is no number of its range

} // namespace q40::texts800
