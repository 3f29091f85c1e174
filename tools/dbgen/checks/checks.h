#pragma once
#include "dbgen/data_set.h"
#include "dbgen/problems.h"

// The data checks, one per file. Each adds what it finds to `problems`; none throws.
namespace q40::dbgen {

// country, System and Version of every reference row: flags of 0 and 1 only, ten digits of
// version with the first not above the last, and no blanks around them.
void checkApplicabilityFields(const DataSet& data, Problems& problems);

// lang_table: one row per text number (a second row of a number is never read) and an
// English text in every row (the fall-back of every language).
void checkLanguageTexts(const DataSet& data, Problems& problems);

// TREE_TEXT: every title begins with its MMC number; mmc_group is 1..8.
void checkTreeTitles(const DataSet& data, Problems& problems);

// item_select: within one MMC, rows of different text numbers that apply together have
// different texts in every language column (else a chosen text reads back as the wrong code).
void checkValueListTexts(const DataSet& data, Problems& problems);

// port_info: the ranges agree with the fixed port numbers of the code tables, for every
// country and every database version; ranges do not overlap; class rows hold no ports.
void checkPortRanges(const DataSet& data, Problems& problems);

// The English group names of MMC 724's value list are grp_name values of port_info.
void checkGroupNames(const DataSet& data, Problems& problems);

// card_define: the card sheet offers no card whose ports the port sheets of the country leave
// out, and every card code has a row that applies in every configuration (its name).
void checkCardOffers(const DataSet& data, Problems& problems);

// Every MMC of the tree has a sheet_draw row where it applies. Skipped while sheet_draw is empty.
void checkSheetLayouts(const DataSet& data, Problems& problems);

// Every wire item of the tree has a db_info row where it applies, and every db_info row names
// a configuration table. Skipped while db_info is empty.
void checkWireLayouts(const DataSet& data, Problems& problems);

} // namespace q40::dbgen
