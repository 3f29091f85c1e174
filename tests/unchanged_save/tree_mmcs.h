#pragma once
#include <vector>

namespace q40::test {

// Every MMC the tree may offer off-line, in number order, read from the built reference
// database's TREE_TEXT (the rows in the tree's list that are not shown only on-line), before
// any test runs, so that each MMC is a test of its own.
std::vector<int> TreeMmcs();

} // namespace q40::test
