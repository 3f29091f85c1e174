#pragma once
#include <vector>

namespace q40::test {

// The MMCs to save, in number order, before any test runs, so that each MMC is a test of its
// own: every MMC of the built reference database's TREE_TEXT that the tree may offer off-line
// (its rows in the tree's list outside the on-line group), and every MMC with a description
// that saves a sheet, but for those shown only on-line and the sub-items a sheet saves
// through its own group selector. Which of them a file offers is the program's own MMC list of
// that file.
std::vector<int> TreeMmcs();

// Those of them with a table of their own, named by their number, in the built template of a
// new configuration file.
std::vector<int> TreeMmcsWithATable();

} // namespace q40::test
