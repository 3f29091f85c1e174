/*
 * Compares the cards, port devices and virtual-cabinet cards of two databases and lists the
 * differences as grid rows. load prepares both grids, opens the databases and hands them to the
 * Disp methods, which read each table through readKeyed, match the records with PairByKey and add
 * a row for each pair that differs. Its result tells the caller whether there is anything to show.
 * A database that cannot be opened or a table that cannot be read counts as having no records,
 * which for the tables load tests first ends in a notice instead of an error.
 */
#include "transfer/cabinet_compare_form.h"
#include "core/applicability.h"
#include "core/card_lookup.h"
#include "core/checked_array.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "core/value_errors.h"
#include "platform/db/database.h"
#include "transfer/record_pairing.h"

namespace q40::transfer {

namespace {

constexpr int kTextCaption = 200;
constexpr int kTextHeading = 201;        // 202 to 204 follow
constexpr int kTextSlotColumn = 8384;
constexpr int kTextPortColumn = 8382;
constexpr int kTextCardHeader = 9143;
constexpr int kTextFileColumn = 9144;
constexpr int kTextDeviceHeader = 9145;
constexpr int kTextNoticeFirst = 9146;
constexpr int kTextNoticeSecond = 9147;
constexpr int kTextSystemColumn = 352;
constexpr int kTextNone = 10000;
constexpr int kVersion410 = 410;
constexpr int kEmptyCode = 255;
constexpr int kFirstModuleSlot = 8;
constexpr int kFirstMaskedSlot = 9;
constexpr int kFlagBits = 0xF0;
constexpr int kHeaderHeight = 350;
constexpr int kAlignCentre = 4;
constexpr int kMergeFixedOnly = 5;
constexpr int kVirtualCabinetOffset = 3;   // logical cabinet 0 reads C3, after C1 and C2

QString text(int number) { return LoadTitleString(number); }

// Null and 255 both stand for an empty place and are shown with the same text.
bool isEmptyCode(const QVariant& v) { return v.isNull() || v.toInt() == kEmptyCode; }

// The records of a query, keyed by their first `keyFields` fields; none when it cannot be read.
std::vector<KeyedRecord> readKeyed(db::Database* db, const QString& sql, int keyFields)
{
    std::vector<KeyedRecord> out;
    if (!db)
        return out;
    try {
        auto rs = db->openRecordset(sql);
        for (; !rs->eof(); rs->moveNext()) {
            KeyedRecord r;
            // The key fields stay in the values as well, so an index into values is the field's
            // position in the table.
            for (int i = 0; i < keyFields; ++i)
                r.key << rs->field(i).toInt();
            for (int i = 0; i < rs->fieldCount(); ++i)
                r.values << rs->field(i);
            out.push_back(std::move(r));
        }
    } catch (const db::DbError&) {
        // Drops the records read before the failure: half a table would show up as missing records
        // in the comparison.
        out.clear();
    }
    return out;
}

std::unique_ptr<db::Database> openQuietly(const QString& path)
{
    try {
        return db::Database::open(path, true);
    } catch (const db::DbError&) {
        return nullptr;
    }
}

QVariant valueAt(const std::optional<QVariantList>& record, int field)
{
    return record && field < record->size() ? record->at(field) : QVariant();
}

// Two values of a pair differ unless they are equal or one is empty (Null).
bool differ(const QVariant& a, const QVariant& b)
{
    // A missing value is no difference, but 255 is an ordinary number here: Null against 3 counts
    // as alike, 255 against 3 as different.
    return !a.isNull() && !b.isNull() && a.toInt() != b.toInt();
}

} // namespace

int ReferenceVirtualCard(int lpno, int slot)
{
    try {
        return gVcDefaultCard[lpno][slot];
    } catch (const IndexError&) {
        // An index outside the table counts as an empty place.
        return kEmptyCode;
    }
}

CabinetCompareForm::CabinetCompareForm(Kind kind, QObject* parent) : QObject(parent), kind_(kind) {}

QString CabinetCompareForm::CardText(const QVariant& card, int slot)
{
    if (isEmptyCode(card))
        return text(kTextNone);
    const int c = card.toInt();
    if (slot < kFirstModuleSlot) {
        try {
            return GetCardName(c);
        } catch (const db::DbError&) {
            return {};
        }
    }
    // Shows bits 4 to 7, lowest first, with X for a set bit: 0x50 has bits 4 and 6 set and gives
    // KRB DBD [XOXO]. The low four bits are not shown.
    QString marks;
    for (int bit = 4; bit <= 7; ++bit)
        marks += (c >> bit) & 1 ? QLatin1Char('X') : QLatin1Char('O');
    return QStringLiteral("KRB DBD [") + marks + QLatin1Char(']');
}

QString CabinetCompareForm::DeviceText(const QVariant& device)
{
    if (isEmptyCode(device))
        return text(kTextNone);
    try {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM device_define WHERE device_id = ?"), {device.toInt()});
        if (!rs->eof())
            return rs->field(F_device_define::name).toString();
    } catch (const db::DbError&) {
    }
    // No name for the code: the code itself.
    return QString::number(device.toInt());
}

QString CabinetCompareForm::VirtualCardText(const QVariant& card)
{
    if (isEmptyCode(card))
        return text(kTextNone);
    try {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = 857"));
        return GetItemText(*rs, card.toInt());
    } catch (const db::DbError&) {
        return {};
    }
}

void CabinetCompareForm::layOutGrid(GridModel& grid, int keyText, int valueText, int keyWidth)
{
    // The two fixed rows are the heading; going back to two rows also drops those of an earlier
    // load, and data starts at row 2.
    grid.setRows(2);
    grid.setCols(3);
    grid.setFixedRows(2);
    grid.setFixedCols(1);
    // Equal neighbouring texts merge: row 0 repeats the value heading over columns 1 and 2, and
    // column 0 repeats the key heading in both rows.
    grid.setMergeCells(kMergeFixedOnly);
    grid.setMergeRow(0, true);
    grid.setMergeCol(0, true);
    grid.setTextMatrix(0, 0, text(keyText));
    grid.setTextMatrix(1, 0, text(keyText));
    grid.setTextMatrix(0, 1, text(valueText));
    grid.setTextMatrix(0, 2, text(valueText));
    grid.setTextMatrix(1, 1, text(kTextSystemColumn));
    grid.setTextMatrix(1, 2, text(kTextFileColumn));
    grid.setRowHeight(0, kHeaderHeight);
    grid.setRowHeight(1, kHeaderHeight);
    grid.setColWidth(0, keyWidth);
    grid.setColWidth(1, 1700);
    grid.setColWidth(2, 1700);
    for (int c = 0; c < 3; ++c)
        grid.setColAlignment(c, kAlignCentre);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // setCellAlignment takes no position, so the cell is selected first.
            grid.select(r, c);
            grid.setCellAlignment(kAlignCentre);
        }
}

void CabinetCompareForm::addRow(GridModel& grid, const QString& key, const QString& system, const QString& file)
{
    const int row = grid.rows();
    grid.setRows(row + 1);
    grid.setTextMatrix(row, 0, key);
    grid.setTextMatrix(row, 1, system);
    grid.setTextMatrix(row, 2, file);
}

CabinetCompareForm::Result CabinetCompareForm::load(const QString& workPath, const QString& filePath)
{
    caption_ = text(kTextCaption);
    for (int i = 0; i < 4; ++i)
        labels_[size_t(i)].setCaption(text(kTextHeading + i));
    // Both grids are reset for either kind. For the virtual cabinet the port grid then keeps just
    // its heading and adds nothing to the result.
    layOutGrid(cards_, kTextSlotColumn, kTextCardHeader, 1200);
    layOutGrid(ports_, kTextPortColumn, kTextDeviceHeader, 900);
    // A notice from an earlier load may have left it off.
    okEnabled_ = true;

    auto work = openQuietly(workPath);
    if (kind_ == Kind::VirtualCabinet) {
        // This test also guards the dereference below: readKeyed returns no records for a null
        // database, so work is open past this point.
        if (readKeyed(work.get(), QStringLiteral("SELECT * FROM 857 ORDER BY lpno,slot"), 2).empty()) {
            prepareNotice();
            return Result::Notice;
        }
        DispVirtualCabinetIntoGrid(*work, nullptr);
    } else {
        auto file = openQuietly(filePath);
        // One empty table on either side is enough for a notice, since comparing with it would
        // list every record of the other side. Past the test both databases are open.
        const bool anyEmpty = readKeyed(work.get(), QStringLiteral("SELECT * FROM 806"), 2).empty()
                              || readKeyed(work.get(), QStringLiteral("SELECT * FROM 8061"), 1).empty()
                              || readKeyed(file.get(), QStringLiteral("SELECT * FROM 806"), 2).empty()
                              || readKeyed(file.get(), QStringLiteral("SELECT * FROM 8061"), 1).empty();
        if (anyEmpty) {
            prepareNotice();
            return Result::Notice;
        }
        DispCardListIntoGrid(*work, *file);
        DispPortListIntoGrid(*work, *file);
        // These rows go into the card grid after the cards, numbered from C3. An empty table 857
        // brings no notice here.
        if (gDbVersion >= kVersion410)
            DispVirtualCabinetIntoGrid(*work, file.get());
    }
    emit changed();
    const bool differs = cards_.rows() > cards_.fixedRows() || ports_.rows() > ports_.fixedRows();
    return differs ? Result::Differences : Result::NothingDiffers;
}

void CabinetCompareForm::prepareNotice()
{
    // Label 0 keeps its heading; labels 1 and 2 get the notice and label 3 stays blank.
    for (int i = 1; i < 4; ++i)
        labels_[size_t(i)].setCaption(QString());
    labels_[1].setCaption(text(kTextNoticeFirst));
    labels_[2].setCaption(text(kTextNoticeSecond));
    cards_.setRows(2);
    ports_.setRows(2);
    okEnabled_ = false;
    emit changed();
}

void CabinetCompareForm::DispCardListIntoGrid(db::Database& work, db::Database& file)
{
    const QString sql = QStringLiteral("SELECT * FROM 806 ORDER BY cabinet_no,slot_no");
    for (const RecordPair& p : PairByKey(readKeyed(&work, sql, 2), readKeyed(&file, sql, 2))) {
        const int cabinet = p.key.value(0);
        const int slot = p.key.value(1);
        const QVariant system = valueAt(p.system, 2);
        const QVariant inFile = valueAt(p.file, 2);
        // A card found on one side only skips these tests and is listed in any case.
        if (p.system && p.file) {
            if (!differ(system, inFile))
                continue;
            // From slot index 9 the low four bits do not count: 0x31 against 0x3F is alike, 0x31
            // against 0x41 is not.
            if (slot >= kFirstMaskedSlot && (system.toInt() & kFlagBits) == (inFile.toInt() & kFlagBits))
                continue;
        }
        // Numbers are shown from 1: cabinet 0, slot 4 reads C1 - S5.
        addRow(cards_, QStringLiteral("C%1 - S%2").arg(cabinet + 1).arg(slot + 1),
               p.system ? CardText(system, slot) : text(kTextNone), p.file ? CardText(inFile, slot) : text(kTextNone));
    }
}

void CabinetCompareForm::DispPortListIntoGrid(db::Database& work, db::Database& file)
{
    const QString sql = QStringLiteral("SELECT * FROM 8061 ORDER BY port_no");
    for (const RecordPair& p : PairByKey(readKeyed(&work, sql, 1), readKeyed(&file, sql, 1))) {
        // Field 0 is the port number and the key, field 1 the device code.
        const QVariant system = valueAt(p.system, 1);
        const QVariant inFile = valueAt(p.file, 1);
        if (p.system && p.file && !differ(system, inFile))
            continue;
        addRow(ports_, QString::number(p.key.value(0)), p.system ? DeviceText(system) : text(kTextNone),
               p.file ? DeviceText(inFile) : text(kTextNone));
    }
}

void CabinetCompareForm::DispVirtualCabinetIntoGrid(db::Database& work, db::Database* file)
{
    const QString sql = QStringLiteral("SELECT * FROM 857 ORDER BY lpno,slot");
    // Without a file the 24 reference cards take its place, built with the same three fields so
    // that index 2 is the card on both sides.
    std::vector<KeyedRecord> other;
    if (file) {
        other = readKeyed(file, sql, 2);
    } else {
        // The reference: every place of the four logical cabinets with its new-file card.
        for (int lpno = 0; lpno < 4; ++lpno)
            for (int slot = 0; slot < 6; ++slot)
                other.push_back({{lpno, slot}, {lpno, slot, ReferenceVirtualCard(lpno, slot)}});
    }
    for (const RecordPair& p : PairByKey(readKeyed(&work, sql, 2), other)) {
        const QVariant system = valueAt(p.system, 2);
        const QVariant inOther = valueAt(p.file, 2);
        if (p.system && p.file && !differ(system, inOther))
            continue;
        if (!file && !p.system)
            continue;  // the reference names every place; only the working copy's places count
        addRow(cards_, QStringLiteral("C%1 - S%2").arg(p.key.value(0) + kVirtualCabinetOffset).arg(p.key.value(1) + 1),
               p.system ? VirtualCardText(system) : text(kTextNone), p.file ? VirtualCardText(inOther) : text(kTextNone));
    }
}

} // namespace q40::transfer
