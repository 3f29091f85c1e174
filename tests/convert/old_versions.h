#pragma once

namespace q40::test {

// The old versions the conversion tests run over: files of one step's range of versions share
// a layout, so the first version of each range stands for it, and 2.59 beside 2.60, where the
// 2.61 layout begins.
inline constexpr int kOldVersions[] = {239, 243, 245, 246, 247, 259, 260, 262, 264, 265, 267, 269, 410};

} // namespace q40::test
