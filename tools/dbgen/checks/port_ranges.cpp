#include "dbgen/checks/check_support.h"
#include "dbgen/checks/checks.h"
#include "core/capacity.h"
#include "core/globals.h"
#include <algorithm>
#include <array>

namespace q40::dbgen {

namespace {

// The fixed port numbers of the program's capacity tables for one database version. They are
// read from the core itself (InitSystemCapacity), so that port_info is checked against the
// values the program uses and the two cannot drift apart.
struct PortLandmarks {
    int portMax;            // last port of the physical station range (cabinets 0 and 1)
    int stationBlockBase;   // first port of the IP station block (MMC 848 offsets, MMC 844 rule)
    int groupBase1;         // group n of table 601 sits at this port + n
    int groupBase2;         // group n of table 603 sits at this port + n
    int featureBase;        // first port of the feature-number block (device 208)
    int numberListFirst;    // the MMC 824 block
    int numberListLast;
    int extraPickPort;      // feature 2, offered by several pick lists
    std::array<int, 4> pickPorts;  // features 154 to 157, offered by MMC 763

    bool operator==(const PortLandmarks&) const = default;
};

// The capacity tables as the program sets them for `version`. The globals the core keeps are
// put back afterwards.
PortLandmarks landmarksFor(int version)
{
    const int savedVersion = gDbVersion;
    gDbVersion = version;
    InitSystemCapacity();
    const PortLandmarks l{gPortMax, gMmc844PortBase, gGroupPortBase1, gGroupPortBase2, gFeaturePortBase, gMmc824PortBase, gMmc824PortLast, gExtraPickPort, {gMmc763PickPorts[0], gMmc763PickPorts[1], gMmc763PickPorts[2], gMmc763PickPorts[3]}};
    gDbVersion = savedVersion;
    InitSystemCapacity();
    return l;
}

// The versions at which the capacity tables change, within the versions the check covers.
std::vector<int> layoutBreakpoints()
{
    std::vector<int> out{kLowestVersion};
    PortLandmarks previous = landmarksFor(kLowestVersion);
    for (int version = kLowestVersion + 1; version <= kProgramVersion; ++version) {
        const PortLandmarks here = landmarksFor(version);
        if (!(here == previous))
            out.push_back(version);
        previous = here;
    }
    return out;
}

constexpr int kCabinetPortStep = 136;  // the card sheet lists cabinet c's ports from c x 136
constexpr int kFeatureDevice = 208;
constexpr int kFirstClassCabinet = 200;  // 200 and up: read as a class by the number-plan print
constexpr int kNoCabinet = 255;
const QString kVirtualExtensions = QStringLiteral("VIRTUAL-EXT");

struct Range {
    int cabinet;
    int slot;
    int start;
    int end;
    int count;
    int device;
    QString group;
    Applicability applies;
    Origin origin;

    // Rows of cabinets 200..254 only name a class for the print: they must hold no ports, or
    // the new-file and virtual-cabinet procedures would add ports for them.
    bool isClass() const { return cabinet >= kFirstClassCabinet && cabinet != kNoCabinet; }
    bool holds(int port) const { return start <= port && port <= end; }
    QString text() const
    {
        return QStringLiteral("%1-%2 (%3, %4)").arg(start).arg(end).arg(group, origin.text());
    }
};

void checkRows(const std::vector<Range>& ranges, Problems& problems)
{
    for (const Range& r : ranges) {
        if (r.isClass()) {
            if (r.start <= r.end || r.count != 0)
                problems.add(r.origin, QStringLiteral("class row (cabinet %1) must hold no ports: Count 0 and End below Start").arg(r.cabinet));
            continue;
        }
        if (r.start < 0 || r.end < r.start)
            problems.add(r.origin, QStringLiteral("range %1-%2 is empty or negative").arg(r.start).arg(r.end));
        else if (r.count != r.end - r.start + 1)
            problems.add(r.origin, QStringLiteral("Count %1 differs from the %2 ports of %3-%4")
                                       .arg(r.count)
                                       .arg(r.end - r.start + 1)
                                       .arg(r.start)
                                       .arg(r.end));
    }
}

void checkConfiguration(const std::vector<const Range*>& ranges, const Configuration& at, FindingsByConfiguration& findings)
{
    const QString where = QStringLiteral("table port_info");
    // Every version of [at.version, at.lastVersion] has the same tables (the stretches start at
    // the tables' breakpoints too).
    const PortLandmarks l = landmarksFor(at.version);
    auto find = [&](auto&& test) -> const Range* {
        for (const Range* r : ranges)
            if (!r->isClass() && test(*r))
                return r;
        return nullptr;
    };

    std::vector<const Range*> real;
    for (const Range* r : ranges)
        if (!r->isClass() && r->start <= r->end)
            real.push_back(r);
    std::sort(real.begin(), real.end(), [](const Range* a, const Range* b) { return a->start < b->start; });
    for (size_t i = 1; i < real.size(); ++i)
        if (real[i]->start <= real[i - 1]->end)
            findings.add(where, QStringLiteral("ranges %1 and %2 overlap").arg(real[i - 1]->text(), real[i]->text()), at);

    for (const Range* r : real)
        if ((r->cabinet == 0 || r->cabinet == 1) && r->end > l.portMax)
            findings.add(where, QStringLiteral("physical range %1 ends above port %2").arg(r->text()).arg(l.portMax), at);

    for (int cabinet = 0; cabinet <= 1; ++cabinet) {
        const Range* slot0 = find([&](const Range& r) { return r.cabinet == cabinet && r.slot == 0; });
        if (!slot0)
            findings.add(where, QStringLiteral("cabinet %1 has no range for slot 0").arg(cabinet), at);
        else if (slot0->start != cabinet * kCabinetPortStep)
            findings.add(where, QStringLiteral("slot 0 of cabinet %1 starts at %2, not at %3").arg(cabinet).arg(slot0->start).arg(cabinet * kCabinetPortStep), at);
    }

    const struct {
        int port;
        const char* what;
    } starts[] = {
        {l.stationBlockBase, "the IP station block"},
        {l.groupBase1, "the groups of MMC 601"},
        {l.groupBase2, "the groups of MMC 603"},
    };
    for (const auto& s : starts)
        if (!find([&](const Range& r) { return r.start == s.port; }))
            findings.add(where, QStringLiteral("no range starts at port %1 (%2)").arg(s.port).arg(QLatin1String(s.what)), at);

    const Range* features = find([&](const Range& r) { return r.device == kFeatureDevice && r.start == l.featureBase; });
    if (!features) {
        findings.add(where, QStringLiteral("no feature block (Device 208) starts at port %1").arg(l.featureBase), at);
    } else {
        std::vector<int> picks(l.pickPorts.begin(), l.pickPorts.end());
        picks.push_back(l.extraPickPort);
        for (int port : picks)
            if (!features->holds(port))
                findings.add(where, QStringLiteral("pick port %1 lies outside the feature block %2").arg(port).arg(features->text()), at);
    }

    if (!find([&](const Range& r) { return r.start == l.numberListFirst && r.end == l.numberListLast; }))
        findings.add(where, QStringLiteral("no range spans the MMC 824 block %1-%2").arg(l.numberListFirst).arg(l.numberListLast), at);

    const bool hasClass = std::any_of(ranges.begin(), ranges.end(), [](const Range* r) { return r->cabinet >= kFirstClassCabinet; });
    if (!hasClass)
        findings.add(where, QStringLiteral("no row of cabinet 200 or above (the class the number-plan print reads)"), at);

    if (!find([&](const Range& r) { return r.group == kVirtualExtensions; }))
        findings.add(where, QStringLiteral("no %1 range").arg(kVirtualExtensions), at);
}

} // namespace

void checkPortRanges(const DataSet& data, Problems& problems)
{
    std::vector<Range> ranges;
    for (const RowRef& row : data.reference.rowsOf(QStringLiteral("port_info"))) {
        if (row.number(QStringLiteral("syskind"), -1) != kSystemIndex)
            continue;  // rows of other system kinds are never read
        ranges.push_back({row.number(QStringLiteral("cabinet"), -1), row.number(QStringLiteral("slot"), -1),
                          row.number(QStringLiteral("Start"), -1), row.number(QStringLiteral("End"), -2),
                          row.number(QStringLiteral("Count"), -1), row.number(QStringLiteral("Device"), -1),
                          row.text(QStringLiteral("grp_name")).trimmed(), row.applicability(), row.origin()});
    }
    checkRows(ranges, problems);

    std::vector<Applicability> applies;
    for (const Range& r : ranges)
        applies.push_back(r.applies);
    const std::vector<int> extra = layoutBreakpoints();

    FindingsByConfiguration findings;
    forEachConfiguration(versionBreakpoints(applies, extra), [&](const Configuration& at) {
        std::vector<const Range*> here;
        for (const Range& r : ranges)
            if (r.applies.appliesAt(at.countryId, at.systemIndex, at.version))
                here.push_back(&r);
        checkConfiguration(here, at, findings);
    });
    findings.reportTo(problems);
}

} // namespace q40::dbgen
