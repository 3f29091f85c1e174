#pragma once
#include "common/sheet_harness.h"
#include "core/capacity.h"
#include <functional>

// A configuration with a few stations and groups for the group and zone sheets: stations 201 to
// 204 (and 301 in the second tenant), the station groups 500 and 501 (ports 432, 433) and the
// member group 550 (port 472).
namespace q40::test {

constexpr int kStationA = 10;   // 201
constexpr int kStationB = 11;   // 202
constexpr int kStationC = 12;   // 203
constexpr int kStationD = 13;   // 204
constexpr int kStationGroupDevice = 206;
constexpr int kMemberGroupDevice = 207;

class GroupSheets : public SheetHarness {
public:
    // Makes the file at the version and numbers the stations and groups.
    void useGroupFile(int version = 411)
    {
        SheetFile file;
        file.version = version;
        useFile(file);
        addStation(kStationA, 1, QStringLiteral("201"));
        addStation(kStationB, 1, QStringLiteral("202"), QStringLiteral("302"));
        addStation(kStationC, 1, QStringLiteral("203"));
        addStation(kStationD, 1, QStringLiteral("204"));
        addStation(groupPortA(), kStationGroupDevice, QStringLiteral("500"));
        addStation(groupPortB(), kStationGroupDevice, QStringLiteral("501"));
        addStation(gGroupPortBase2, kMemberGroupDevice, QStringLiteral("550"));
    }
    int groupPortA() const { return gGroupPortBase1; }
    int groupPortB() const { return gGroupPortBase1 + 1; }

    // The column of a group-port sheet (601, 603) that shows the port; -1 when none.
    int colOfPort(int port) const
    {
        for (int c = grid().fixedCols(); c < grid().cols(); ++c)
            if (cell(0, c).trimmed() == QString::number(port))
                return c;
        return -1;
    }

    // A choice from the cell's value list, as a click into the cell and a pick from its list do;
    // true when the list offered the text and the editing rules kept it in the cell.
    bool choose(int row, int col, const QString& text)
    {
        GridModel& g = grid();
        g.userMoveCursor(row, col);
        g.editCell();
        if (!g.isEditing() || !g.comboItems().contains(text)) {
            g.cancelEdit();
            return false;
        }
        g.setEditTextFromView(text);
        g.commitEdit();
        return cell(row, col).trimmed() == text;
    }

    // The tests' cases call the harness through these.
    using SheetHarness::addStation;
    using SheetHarness::cell;
    using SheetHarness::execute;
    using SheetHarness::grid;
    using SheetHarness::messages;
    using SheetHarness::open;
    using SheetHarness::put;
    using SheetHarness::putRecord;
    using SheetHarness::recordCount;
    using SheetHarness::reload;
    using SheetHarness::reopenFile;
    using SheetHarness::rowOfPort;
    using SheetHarness::save;
    using SheetHarness::selectGroup;
    using SheetHarness::selectTenant;
    using SheetHarness::sheet;
    using SheetHarness::stored;
    using SheetHarness::type;
};

// One case of a table: a name and what it does to the fixture.
struct SheetCase {
    const char* name;
    std::function<void(GroupSheets&)> run;
};
inline void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }
inline std::string CaseName(const ::testing::TestParamInfo<SheetCase>& info) { return info.param.name; }

class GroupSheetCases : public GroupSheets, public ::testing::WithParamInterface<SheetCase> {};

} // namespace q40::test
