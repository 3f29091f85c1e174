/*
 * Reads one table of the configuration database and turns each row into a fixed-length binary
 * record, then has the records sent as frames. UploadItemToSystem drives it: PackItemRecords finds
 * the wire layout, builds the query and fills gUploadBuffer, and only when that succeeds with at
 * least one row is SendItemFrames called. A row is packed by the table's built-in runs where such
 * a layout applies, otherwise field by field from the generic widths.
 */
#include "link/item_upload.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/value_errors.h"
#include "core/wait_message.h"
#include "core/wire_pack.h"
#include "link/builtin_layouts.h"
#include "link/frame.h"
#include "link/item_send.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "link/record_layout.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "core/mmc_list.h"

namespace q40::link {

namespace {

QString fieldText(const db::Recordset& rs, int field)
{
    const QVariant v = rs.field(field);
    return v.isNull() ? QString() : v.toString();
}

// `pos` runs on from one record to the next, so the widths must add up to the record length for
// records to start where they should.
void packGenericRecord(const db::Recordset& rs, const WireRecordLayout& layout, int& pos)
{
    for (int j = 0; j < layout.fieldCount; ++j) {
        const int width = layout.widths[size_t(j)];
        switch (GenericFieldKind(layout.table, j, width, WireDirection::Send)) {
        case GenericField::None:
            break;
        case GenericField::Byte:
            PackFieldBytes(rs, j, 1, pos);
            break;
        case GenericField::Word:
            PackFieldWords(rs, j, 1, pos);
            break;
        case GenericField::Text:
        case GenericField::ShortText:
            PackString(fieldText(rs, j).trimmed(), width, pos);
            break;
        }
        // Moves on even for a field of kind None, whose bytes stay zero. Widths 1, 2 and 16 put
        // the fields at offsets 0, 1 and 3.
        pos += width;
    }
}

void packBuiltInRecord(const db::Recordset& rs, const std::vector<LayoutRun>& runs, int recordStart)
{
    for (const LayoutRun& run : runs) {
        const int at = recordStart + run.offset;
        switch (run.kind) {
        case RunKind::Byte:
        case RunKind::CharBytes:
            PackFieldBytes(rs, run.firstField, run.count, at);
            break;
        case RunKind::Word:
            PackFieldWords(rs, run.firstField, run.count, at);
            break;
        case RunKind::Text:
            PackString(fieldText(rs, run.firstField).trimmed(), run.width, at);
            break;
        case RunKind::TextNullZero:
            // Under Text a null is packed as an empty string; here PackString is not called at
            // all.
            if (rs.field(run.firstField).isNull())
                break;  // the cleared buffer holds the zeros
            PackString(fieldText(rs, run.firstField).trimmed(), run.width, at);
            break;
        case RunKind::TextAsStored:
            // Not trimmed: leading and trailing spaces go out with the text.
            PackString(fieldText(rs, run.firstField), run.width, at);
            break;
        }
    }
}

} // namespace

// An empty suffix reads the whole table; nullopt comes only from uploadSelection and makes
// PackItemRecords fail.
std::optional<QString> UploadQuerySuffix(int table, int groupIndex)
{
    const MmcProcs* procs = FindMmc(table);
    if (!procs || !procs->uploadSelection)
        return QString();
    return procs->uploadSelection(groupIndex);
}

bool PackItemRecords(int itemId, int* recordLength, int* rowCount, int sheetGroupIndex)
{
    gUploadBuffer.clear();
    *rowCount = 0;
    const std::optional<WireRecordLayout> layout = FindWireRecordLayout(itemId);
    if (!layout || !gDbConfig || !gDbConfig->isOpen())
        return false;
    const int length = layout->recordLength;
    *recordLength = length;
    // The width check keeps packGenericRecord from indexing past the end of `widths`.
    if (length < 1 || length > kMaxUploadRecordLength || int(layout->widths.size()) < layout->fieldCount)
        return false;
    const std::optional<QString> suffix = UploadQuerySuffix(layout->table, sheetGroupIndex);
    if (!suffix)
        return false;

    try {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM ") + QString::number(layout->table) + *suffix);
        const int rows = rs->recordCount();
        // With both limits the buffer is at most 32767 * 255 = 8355585 bytes, so the int offsets
        // cannot overflow.
        if (rows > kMaxUploadRows)
            return false;
        *rowCount = rows;
        // Sized and zeroed before packing, as the packers write in place: 3 rows of 20 bytes make
        // 60 bytes, the third starting at 40.
        gUploadBuffer = QByteArray(qsizetype(rows) * length, '\0');
        const auto builtIn = BuiltInLayout(layout->table, layout->fieldCount, length, gDbVersion, WireDirection::Send);
        int pos = 0;
        for (int k = 0; !rs->eof(); rs->moveNext(), ++k) {
            if (builtIn) {
                packBuiltInRecord(*rs, *builtIn, k * length);
            } else {
                packGenericRecord(*rs, *layout, pos);
            }
        }
        return true;
    } catch (const db::DbError&) {
    } catch (const ConversionError&) {
    } catch (const IndexError&) {
    }
    // A failure at a later row also drops the rows already packed, so no partial item is left to
    // send.
    gUploadBuffer.clear();
    *rowCount = 0;
    return false;
}

} // namespace q40::link

namespace q40 {

using namespace link;

LinkRequest UploadItemToSystem(int itemId, int op, int sheetGroupIndex)
{
    LinkRequest request;
    op &= 0xFF;
    // In a whole upload the item's name is not shown here; any other op counts as a single send.
    const bool single = op != OpUploadFirst && op != OpUploadMiddle && op != OpUploadLast;
    if (single) {
        if (const auto entry = FindMmcListEntryByItem(itemId))
            ShowWaitMessage(entry->text, LoadTitleString(texts::SendingItem));
    }
    request.framesSent = false;
    int recordLength = 0;
    int rows = 0;
    if (!PackItemRecords(itemId, &recordLength, &rows, sheetGroupIndex)) {
        request.replyOk = false;
        request.sendFailure = SendFailure::NotPacked;
    } else if (rows == 0) {
        request.replyOk = true;  // an empty table: nothing to send, nothing refused
    } else {
        request.framesSent = true;
        SendItemFrames(request, itemId, op, recordLength);
    }
    HideWaitMessage();
    return request;
}

} // namespace q40
