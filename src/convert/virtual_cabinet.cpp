/*
 * Brings every stored port of a file to the new numbering, one numeric table after another. A
 * fixed map from table number to field positions says where ports lie. The mapping is built first,
 * then each table is renumbered, cleared of removed ports and, for 724 and 8061, given devices or
 * card positions looked up by the new numbers. That order matters, as removal looks for the -1
 * that renumbering writes. A file must pass through only once: a new number that itself lies in
 * 0..1079 would be mapped again.
 */
#include "convert/virtual_cabinet.h"
#include "convert/port_mapping.h"
#include "core/applicability.h"
#include "core/destination_kinds.h"
#include "core/globals.h"
#include "core/wait_message.h"
#include "data/field_positions.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <map>

namespace q40::convert {

namespace {

// Both ends are included: range(6, 51, 3) gives 6, 9, 12 and so on up to 51, sixteen positions.
std::vector<int> range(int first, int last, int step = 1)
{
    std::vector<int> positions;
    for (int p = first; p <= last; p += step)
        positions.push_back(p);
    return positions;
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The tables that hold ports and where. Records of removed ports are deleted exactly from the
// tables whose position 0 is a port.
const std::map<int, PortFields>& portFieldTable()
{
    // Built on the first call and never changed afterwards, so pointers to its entries stay valid.
    // A table number listed twice would keep only its last entry.
    static const std::map<int, PortFields> table = [] {
        std::map<int, PortFields> t;
        auto keyed = [&t](std::initializer_list<int> tables, const std::vector<int>& positions) {
            for (int n : tables)
                t[n] = {positions, true};
        };
        // Records of these tables outlive their ports: a removed port leaves -1 in the field and
        // the rest of the record stays.
        auto kept = [&t](std::initializer_list<int> tables, const std::vector<int>& positions) {
            for (int n : tables)
                t[n] = {positions, false};
        };
        std::initializer_list<int> keyedByPort = {
            100, 101, 103, 104, 108, 109, 110, 111, 112, 114, 115, 117, 119, 120, 121, 122, 125, 203, 204, 207,
            208, 221, 223, 300, 301, 302, 304, 305, 310, 312, 314, 317, 318, 319, 320, 321, 326, 400, 401, 402,
            403, 404, 405, 407, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 420, 421, 422, 423, 425,
            427, 430, 434, 435, 436, 437, 438, 502, 503, 606, 608, 609, 611, 612, 614, 716, 722, 724, 741, 745,
            748, 749, 822, 840, 842, 844, 846, 849, 867, 890, 4251, 8061};
        keyed(keyedByPort, {0});
        // Position 0 alone decides whether a record goes. A removed port in one of the other
        // positions becomes -1 inside a record that stays.
        keyed({102}, {0, 1, 3, 5, 7, 9});
        keyed({105}, {0, 4});
        keyed({118}, {0, 2, 4, 6, 8});
        keyed({205, 209, 217, 222, 306, 308, 309, 315, 316, 325, 428, 616}, {0, 1});
        keyed({211, 406}, range(0, 6));
        keyed({212}, range(0, 7));
        keyed({214, 600}, range(0, 5));
        keyed({303}, range(0, 4));
        keyed({408, 743}, range(0, 2));
        keyed({426}, join({0}, range(5, 10)));
        kept({224}, {2, 3, 5});
        kept({514, 705, 848}, {2});
        kept({601}, range(6, 54));
        kept({603, 604}, range(2, 100));
        kept({605}, range(2, 9));
        kept({607}, {6, 13});
        kept({615}, range(4, 35));
        t[709] = {{2}, false, true};
        kept({712}, {4});
        kept({714}, range(4, 10));
        kept({718}, {1});
        // A destination's value is a port only where its kind names a station (a group number, a
        // digit string or a pilot number stays as it is): one per entry of a destination table,
        // four per plan.
        t[732] = {.kinded = {{F732::value, F732::kind}}, .keepsStation = destination::HoldsStationPort};
        t[733] = {.kinded = {{F733::dest12, F733::kind11}, {F733::dest15, F733::kind14}, {F733::dest18, F733::kind17}, {F733::dest21, F733::kind20}},
                  .keepsStation = destination::PlanHoldsStationPort};
        kept({759}, range(2, 13));
        kept({763}, {5, 6});
        kept({825}, {2, 6, 8, 10, 12, 14, 16});
        kept({862}, range(6, 51, 3));
        return t;
    }();
    return table;
}

constexpr int kEntryOfPortText = 200;

bool isNumber(const QString& name, int* number)
{
    // toInt also accepts a sign or leading blanks, hence the check of the first character. A name
    // such as 822_old fails the conversion and is no number.
    bool ok = false;
    *number = name.toInt(&ok);
    return ok && !name.isEmpty() && name.at(0).isDigit();
}

// Whether the record's value at `port` holds a port by the kind stored beside it (a kind of
// Null names nothing).
bool holdsPort(const db::Recordset& rs, const KindedPort& port, const PortFields& fields)
{
    // A Null would turn into 0 in toInt and be judged as kind 0, so it is ruled out first.
    const QVariant kind = rs.field(port.kind);
    return !kind.isNull() && fields.keepsStation(kind.toInt());
}

void renumber(db::Recordset& rs, const PortFields& fields)
{
    if (fields.textPortOfEntry200) {
        rs.findFirst(db::Criteria::eq(QStringLiteral("entry_no"), kEntryOfPortText));
        if (rs.noMatch())
            return;
        // The text is turned into a number before the lookup, because MapPortNo hands texts back
        // unchanged. The result is stored as text again, "-1" for a removed port. Null, empty or
        // non-numeric text stays as it is.
        const QVariant stored = rs.field(fields.positions.front());
        bool whole = false;
        const int port = stored.toString().trimmed().toInt(&whole);
        if (stored.isNull() || !whole)
            return;  // no port to move
        rs.edit();
        rs.setField(fields.positions.front(), MapPortNo(port).toString());
        rs.update();
        return;
    }
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // A fresh list for each record, since the kinds stored in it decide which values join the
        // fixed positions.
        std::vector<int> ports = fields.positions;
        for (const KindedPort& port : fields.kinded) {
            if (holdsPort(rs, port, fields))
                ports.push_back(port.value);
        }
        // Happens in 732 and 733, which have no fixed positions, when no kind in the record names
        // a station.
        if (ports.empty())
            continue;
        rs.edit();
        for (int position : ports)
            rs.setField(position, MapPortNo(rs.field(position)));
        rs.update();
    }
}

// Must run after renumber, which writes the -1 looked for here. A record that held -1 beforehand
// goes too, as the mapping leaves that value alone; a Null port stays.
int deleteRemoved(db::Recordset& rs)
{
    int deleted = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant port = rs.field(0);
        if (!port.isNull() && port.toInt() == kRemovedPort) {
            rs.deleteCurrent();
            ++deleted;
        }
    }
    return deleted;
}

// The port ranges with a cabinet from `firstPort` on, applicable at V4.10, in port order.
struct PortRange {
    // Cabinet and slot are where the range begins; the later ports of a long range can lie further
    // on.
    int cabinet;
    int slot;
    int start;
    int end;
    int device;
};

std::vector<PortRange> cabinetRanges(int firstPort)
{
    // The ranges of the numbering the file is being brought to.
    const int keptVersion = gDbVersion;
    // gDbVersion is shared by the whole program, so it is put back on both ways out, after the
    // last row and when the read throws.
    gDbVersion = 410;
    std::vector<PortRange> ranges;
    try {
        auto rs = gDbSheetInfo->openRecordset(
            QStringLiteral("SELECT * FROM port_info WHERE syskind = ? and cabinet <> 255 and start >= ? ORDER BY start"),
            {int(gSystemIndex), firstPort});
        for (; !rs->eof(); rs->moveNext()) {
            if (!IsRowApplicable(*rs))
                continue;
            ranges.push_back({rs->field(QStringLiteral("cabinet")).toInt(), rs->field(QStringLiteral("slot")).toInt(),
                              rs->field(QStringLiteral("Start")).toInt(), rs->field(QStringLiteral("End")).toInt(),
                              rs->field(QStringLiteral("Device")).toInt()});
        }
    } catch (...) {
        gDbVersion = keptVersion;
        throw;
    }
    gDbVersion = keptVersion;
    return ranges;
}

// Ports are looked up by their new numbers, so 724 must already be renumbered.
void setNumberPlanDevices(db::Recordset& rs)
{
    for (const PortRange& range : cabinetRanges(238)) {
        for (int p = range.start; p <= range.end; ++p) {
            rs.findFirst(db::Criteria::eq(QStringLiteral("port_no"), p));
            if (rs.noMatch())
                continue;
            rs.edit();
            rs.setField(F724::Device, range.device);
            rs.update();
        }
    }
}

// Eight ports to a slot and six slots to a cabinet: a range longer than a slot runs on into
// the next slots. Ports without a record take no place.
void setCardPorts(db::Recordset& rs)
{
    int cabinet = 0;
    int slot = 0;
    int index = 0;
    for (const PortRange& range : cabinetRanges(232)) {
        // A range that names the slot the previous one stopped in goes on counting there: two
        // ranges of four ports in one slot take 0-3 and 4-7. Any other place starts at 0 again.
        // This relies on the ranges coming in port order.
        if (range.cabinet != cabinet || range.slot != slot)
            index = 0;
        cabinet = range.cabinet;
        slot = range.slot;
        for (int p = range.start; p <= range.end; ++p) {
            rs.findFirst(db::Criteria::eq(QStringLiteral("port_no"), p));
            if (rs.noMatch())
                continue;
            rs.edit();
            rs.setField(F8061::device_id, range.device);
            rs.setField(F8061::cabinet, cabinet);
            rs.setField(F8061::slot, slot);
            rs.setField(F8061::port, index);
            // Sixteen recorded ports starting at cabinet 1, slot 5 fill that slot with 0-7; then
            // slot becomes 0 and cabinet 2, and the other eight take 0-7 there.
            index = (index + 1) % 8;
            if (index == 0) {
                slot = (slot + 1) % 6;
                if (slot == 0)
                    ++cabinet;
            }
            rs.update();
        }
    }
}

} // namespace

const PortFields* PortFieldsOf(int table)
{
    const auto& t = portFieldTable();
    const auto it = t.find(table);
    return it == t.end() ? nullptr : &it->second;
}

std::vector<int> TablesWithPorts()
{
    // Ascending because std::map iterates in key order.
    std::vector<int> tables;
    for (const auto& [table, fields] : portFieldTable())
        tables.push_back(table);
    return tables;
}

void ConvertToVirtualCabinet(db::Database& file, ConversionLog& log)
{
    // Has to come before the loop: it reads 822 and 844 by old port number, and the loop renumbers
    // both.
    MakePortMappingTable(file, log);
    const QStringList names = file.tableNames();
    SetWaitProgressMax(names.size());
    for (int t = 0; t < names.size(); ++t) {
        int number = 0;
        if (!isNumber(names[t], &number))
            continue;
        auto rs = file.openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(names[t]));
        if (rs->eof())
            continue;
        // One transaction per table, so a failure further on leaves the earlier tables already
        // renumbered. Such a file cannot simply be run through again; the caller has to drop it.
        db::Transaction transaction(file);
        if (const PortFields* fields = PortFieldsOf(number)) {
            renumber(*rs, *fields);
            if (fields->deleteRemoved)
                deleteRemoved(*rs);
        }
        if (number == 724)
            setNumberPlanDevices(*rs);
        else if (number == 8061)
            setCardPorts(*rs);
        transaction.commit();
        rs->close();
        SetWaitProgress(t);
        // Lets the busy box repaint during the long loop, while clicks and keys wait until the
        // conversion is over.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Skipped tables do not move the progress and the last index is one short of the maximum, so
    // the end is set here.
    SetWaitProgress(names.size());
}

} // namespace q40::convert
