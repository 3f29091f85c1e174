#pragma once
#include <gtest/gtest.h>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

// How the whole-program checks of this folder are split into tests that ctest runs side by
// side: by file, or by block of MMCs and file.
namespace q40::test {

// The tree's MMCs (TreeMmcs) of twenty-five numbers, from `first`; an MMC of four digits goes with the
// first three (8051 with 805).
struct MmcBlock {
    int first;
    std::vector<int> mmcs;
};
std::vector<MmcBlock> TreeMmcBlocks();

// One block of MMCs on one of the checked files (CheckedFiles).
struct BlockOnFile {
    MmcBlock block;
    std::size_t file;
};
std::vector<BlockOnFile> EveryBlockOnEveryFile();
void PrintTo(const BlockOnFile& test, std::ostream* os);

// Test names: the file's name ("full_file"), and the block's numbers before it
// ("700_724_full_file").
std::string FileTestName(const ::testing::TestParamInfo<std::size_t>& info);
std::string BlockOnFileTestName(const ::testing::TestParamInfo<BlockOnFile>& info);

} // namespace q40::test
