/*
 * Splits the MMC numbers of the tree into blocks of 25 and pairs each block with each checked
 * file, giving parameterized tests their values and names. TreeMmcBlocks groups the numbers,
 * EveryBlockOnEveryFile crosses them with the files by index, and the name functions turn a pair
 * or an index into text.
 */
#include "unchanged_save/check_split.h"
#include "unchanged_save/save_passes.h"
#include "unchanged_save/tree_mmcs.h"
#include <algorithm>
#include <cctype>
#include <ostream>

namespace q40::test {

namespace {

constexpr int kBlockSize = 25;

// Longer numbers are grouped by their first three digits: 8061 becomes 806, and 806 / 25 * 25
// gives 800.
int firstOfBlock(int mmc)
{
    while (mmc > 999)
        mmc /= 10;
    return mmc / kBlockSize * kBlockSize;
}

// GoogleTest wants letters, digits and underscores in a test name, so the rest become underscores.
// File names that differ only in such characters would collide. The cast is needed because isalnum
// is undefined for negative values.
std::string fileName(std::size_t file)
{
    std::string name;
    for (const char c : std::string(CheckedFiles().at(file).name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace

std::vector<MmcBlock> TreeMmcBlocks()
{
    std::vector<MmcBlock> blocks;
    for (const int mmc : TreeMmcs()) {
        const int first = firstOfBlock(mmc);
        auto block = std::find_if(blocks.begin(), blocks.end(), [&](const MmcBlock& b) { return b.first == first; });
        // Inserting at the upper bound keeps the blocks ascending whatever the order of the tree,
        // and taking the returned iterator keeps it valid after the vector grows.
        if (block == blocks.end())
            block = blocks.insert(std::upper_bound(blocks.begin(), blocks.end(), first,
                                                   [](int f, const MmcBlock& b) { return f < b.first; }),
                                  MmcBlock{first, {}});
        block->mmcs.push_back(mmc);
    }
    return blocks;
}

std::vector<BlockOnFile> EveryBlockOnEveryFile()
{
    std::vector<BlockOnFile> tests;
    for (const MmcBlock& block : TreeMmcBlocks())
        for (std::size_t file = 0; file < CheckedFiles().size(); ++file)
            tests.push_back({block, file});
    return tests;
}

void PrintTo(const BlockOnFile& test, std::ostream* os)
{
    *os << "MMC " << test.block.first << " to " << test.block.first + kBlockSize - 1 << " on the "
        << CheckedFiles().at(test.file).name;
}

std::string FileTestName(const ::testing::TestParamInfo<std::size_t>& info)
{
    return fileName(info.param);
}

std::string BlockOnFileTestName(const ::testing::TestParamInfo<BlockOnFile>& info)
{
    // The block of 800 gives a name starting with 800_824_, even for a member such as 8061.
    const int first = info.param.block.first;
    return std::to_string(first) + "_" + std::to_string(first + kBlockSize - 1) + "_" + fileName(info.param.file);
}

} // namespace q40::test
