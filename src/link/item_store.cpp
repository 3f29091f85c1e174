#include "link/item_store.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/value_errors.h"
#include "core/wire_pack.h"
#include "data/field_positions.h"
#include "link/builtin_layouts.h"
#include "link/frame.h"
#include "link/record_layout.h"
#include "platform/db/append_only.h"
#include "platform/db/database.h"
#include "platform/text/codec.h"

#include <map>
#include <optional>
#include <vector>

namespace q40 {

using namespace link;

namespace {

constexpr int kNumberPlanTable = 724;

// Runs one field write; a value the field does not take, or bytes beyond the payload, skip it.
template <typename F>
void writeField(F&& write)
{
    try {
        write();
    } catch (const db::DbError&) {
    } catch (const ConversionError&) {
    } catch (const IndexError&) {
    }
}

void storeGenericRecord(db::Recordset& rs, const WireRecordLayout& layout, int fieldCount, int& pos)
{
    for (int j = 0; j < fieldCount; ++j) {
        const int width = j < int(layout.widths.size()) ? layout.widths[size_t(j)] : 1;
        const int at = pos;
        switch (GenericFieldKind(layout.table, j, width, WireDirection::Receive)) {
        case GenericField::None:
            break;
        case GenericField::Byte:
            writeField([&] { UnpackFieldBytes(rs, j, 1, at); });
            break;
        case GenericField::Word:
            writeField([&] { UnpackFieldWords(rs, j, 1, at); });
            break;
        case GenericField::ShortText:
            writeField([&] { rs.setField(j, UnpackString(width, at)); });
            break;
        case GenericField::Text:
            writeField([&] {
                const QString text = UnpackString(width, at);
                if (!text.isEmpty())
                    rs.setField(j, text);
            });
            break;
        }
        pos += width;
    }
}

void storeBuiltInRecord(db::Recordset& rs, const std::vector<LayoutRun>& runs, int recordStart)
{
    for (const LayoutRun& run : runs) {
        const int at = recordStart + run.offset;
        switch (run.kind) {
        case RunKind::Byte:
            for (int i = 0; i < run.count; ++i)
                writeField([&] { UnpackFieldBytes(rs, run.firstField + i, 1, at + i); });
            break;
        case RunKind::Word:
            for (int i = 0; i < run.count; ++i)
                writeField([&] { UnpackFieldWords(rs, run.firstField + i, 1, at + 2 * i); });
            break;
        case RunKind::CharBytes:
            for (int i = 0; i < run.count; ++i)
                writeField([&] {
                    if (at + i >= gReassembly.size())
                        throw IndexError(QStringLiteral("beyond the payload"));
                    rs.setField(run.firstField + i, codec::fromAnsi(gReassembly.mid(at + i, 1)));
                });
            break;
        case RunKind::Text:
        case RunKind::TextNullZero:
        case RunKind::TextAsStored:
            // A text of a built-in layout is written even when blank.
            writeField([&] { rs.setField(run.firstField, UnpackString(run.width, at)); });
            break;
        }
    }
}

// The device codes of the number plan: for each port, the codes from the card map, then those of
// the port blocks that belong to no slot (given later, so they win), in the order given. They are
// read before the plan is stored, so that each port's first record takes its code as it is added.
using DeviceCodes = std::map<int, std::vector<QVariant>>;

DeviceCodes gatherDeviceCodes(db::Database& config)
{
    DeviceCodes given;
    try {
        auto cards = config.openRecordset(QStringLiteral("SELECT * FROM 8061 ORDER BY port_no"));
        for (; !cards->eof(); cards->moveNext()) {
            const QVariant port = cards->field(F8061::port_no);
            if (!port.isNull())
                given[port.toInt()].push_back(cards->field(F8061::device_id));
        }
    } catch (const db::DbError&) {
    }
    if (gDbSheetInfo) {
        try {
            auto blocks = gDbSheetInfo->openRecordset(
                QStringLiteral("SELECT * FROM port_info WHERE syskind = ? and slot = 255 ORDER BY device"),
                {int(gSystemIndex)});
            for (; !blocks->eof(); blocks->moveNext()) {
                if (!IsRowApplicable(*blocks))
                    continue;
                const QVariant device = blocks->field(QStringLiteral("Device"));
                const int first = blocks->field(QStringLiteral("Start")).toInt();
                const int last = blocks->field(QStringLiteral("End")).toInt();
                for (int port = first; port <= last; ++port)
                    given[port].push_back(device);
            }
        } catch (const db::DbError&) {
        }
    }
    return given;
}

// The first record of each port in the plan takes the last code given to its port that its field
// takes; a code the field does not take is skipped and the one given before it stays. Gives the
// port's codes, to be dropped once the record is stored, so that a later record of the port keeps
// its own; the end of `given` when the port has none left.
DeviceCodes::iterator setDeviceCode(db::Recordset& rs, DeviceCodes& given)
{
    QVariant port;
    try {
        port = rs.field(F724::port_no);
    } catch (const db::DbError&) {
        return given.end();
    }
    if (port.isNull())
        return given.end();
    const auto codes = given.find(port.toInt());
    if (codes == given.end())
        return codes;
    for (auto code = codes->second.rbegin(); code != codes->second.rend(); ++code) {
        try {
            rs.setField(F724::Device, *code);
            break;
        } catch (const db::DbError&) {
        }
    }
    return codes;
}

} // namespace

bool StoreItemToDb(int itemId, int total)
{
    const std::optional<WireRecordLayout> layout = FindWireRecordLayout(itemId);
    if (!layout)
        return true;
    if (!gDbConfig || !gDbConfig->isOpen())
        return false;
    db::Database& config = *gDbConfig;
    const QString tableName = QString::number(layout->table);
    if (!config.tableExists(tableName))
        return true;

    int fieldCount = layout->fieldCount;
    int recordLength = layout->recordLength;
    if (itemId == SystemItemId) {
        fieldCount = total - 3;
        recordLength = total;
    }
    total = std::min<int>(total, int(gReassembly.size()));
    const int records = recordLength > 0 ? total / recordLength : 0;

    try {
        db::Transaction transaction(config);
        // The item replaces the table: emptied first, and its records are only added.
        config.execute(QStringLiteral("DELETE * FROM ") + tableName);
        std::unique_ptr<db::Recordset> rs;
        if (records > 0)
            rs = db::OpenAppendOnly(config, tableName);
        std::optional<DeviceCodes> devices;
        if (records > 0 && layout->table == kNumberPlanTable)
            devices = gatherDeviceCodes(config);

        const auto builtIn = BuiltInLayout(layout->table, fieldCount, recordLength, gDbVersion, WireDirection::Receive);
        int pos = 0;
        for (int k = 0; k < records; ++k) {
            const int recordStart = k * recordLength;
            try {
                rs->addNew();
                if (builtIn) {
                    storeBuiltInRecord(*rs, *builtIn, recordStart);
                } else {
                    storeGenericRecord(*rs, *layout, fieldCount, pos);
                }
                const auto codes = devices ? setDeviceCode(*rs, *devices) : DeviceCodes::iterator();
                rs->update();
                if (devices && codes != devices->end())
                    devices->erase(codes);
            } catch (const db::DbError&) {
                // The row cannot be saved: it is dropped and the next record is added.
                try {
                    rs->cancelUpdate();
                } catch (const db::DbError&) {
                }
            }
            if (builtIn)
                pos = recordStart + recordLength;
        }
        if (rs)
            rs->close();
        transaction.commit();
    } catch (const db::DbError&) {
        return false;
    }
    return true;
}

} // namespace q40
