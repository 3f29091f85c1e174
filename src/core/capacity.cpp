/*
 * Keeps a set of port-number globals in step with the database version by copying one of two fixed
 * layouts into them. They start with the newer layout, and InitSystemCapacity then overwrites them
 * from gDbVersion. It has to run again after gDbVersion changes, or readers go on using the
 * earlier landmarks.
 */
#include "core/capacity.h"
#include "core/globals.h"

namespace q40 {

namespace {

// Both layouts below are filled by position, so a member moved or inserted here shifts their
// numbers without a compile error.
struct PortLandmarks {
    int portMax;
    int mmc844PortBase;
    int groupPortBase1;
    int groupPortBase2;
    int featurePortBase;
    int mmc824PortBase;
    int mmc824PortLast;
    int extraPickPort;
    std::array<int, 4> mmc763PickPorts;
};

// The layout of V4.10 and later, and the one of every older version.
constexpr PortLandmarks kLandmarksFrom410 = {237, 272, 432, 472, 502, 694, 792, 504, {656, 657, 658, 659}};
constexpr PortLandmarks kLandmarksBefore410 = {239, 304, 752, 792, 822, 984, 1079, 824, {976, 977, 978, 979}};
constexpr int kFirstVersionOfNewLayout = 410;

constexpr std::array<std::uint8_t, 14> kMmc822DeviceCodes = {5, 0, 1, 25, 47, 49, 50, 51, 55, 57, 59, 54, 78, 80};

} // namespace

// Until InitSystemCapacity runs, the values are those of the program's own version.
int gPortMax = kLandmarksFrom410.portMax;
int gMmc844PortBase = kLandmarksFrom410.mmc844PortBase;
int gGroupPortBase1 = kLandmarksFrom410.groupPortBase1;
int gGroupPortBase2 = kLandmarksFrom410.groupPortBase2;
int gFeaturePortBase = kLandmarksFrom410.featurePortBase;
int gMmc824PortBase = kLandmarksFrom410.mmc824PortBase;
int gMmc824PortLast = kLandmarksFrom410.mmc824PortLast;
int gExtraPickPort = kLandmarksFrom410.extraPickPort;
CheckedArray<int, 4> gMmc763PickPorts{kLandmarksFrom410.mmc763PickPorts};
CheckedArray<std::uint8_t, 14> gMmc822DeviceCodes{kMmc822DeviceCodes};

void InitSystemCapacity()
{
    // The bound is inclusive: version 410 gives a gPortMax of 237, version 409 gives 239.
    const PortLandmarks& l = gDbVersion >= kFirstVersionOfNewLayout ? kLandmarksFrom410 : kLandmarksBefore410;
    gPortMax = l.portMax;
    gMmc844PortBase = l.mmc844PortBase;
    gGroupPortBase1 = l.groupPortBase1;
    gGroupPortBase2 = l.groupPortBase2;
    gFeaturePortBase = l.featurePortBase;
    gMmc824PortBase = l.mmc824PortBase;
    gMmc824PortLast = l.mmc824PortLast;
    gExtraPickPort = l.extraPickPort;
    gMmc763PickPorts = CheckedArray<int, 4>{l.mmc763PickPorts};
    // The codes are the same for both layouts; assigning them again restores the table if an entry
    // was changed.
    gMmc822DeviceCodes = CheckedArray<std::uint8_t, 14>{kMmc822DeviceCodes};
}

} // namespace q40
