/*
 * Turns the rows of a configuration database into the byte records of an item and back, and builds
 * the identity record. open() brings in two databases: the configuration, which holds the rows,
 * and the reference, whose db_info says how a record's bytes map to columns. setSystem() picks the
 * version and country that filter db_info; encoding and storing then go through layoutOf(), which
 * keeps the filtered layouts until the reference's stamp or the system changes. A free function
 * fills the card and port tables of a configuration given by path.
 */
#include "q40sim/sim_config.h"
#include "platform/db/append_only.h"
#include "platform/db/database.h"
#include "platform/db/durability.h"
#include <map>

namespace q40sim {

using q40::db::Database;
using q40::db::DbError;
using q40::db::FieldType;

namespace {

bool isTextType(FieldType type)
{
    return type == FieldType::Text || type == FieldType::Memo;
}

// Does a reference row apply to this country and version? The system index is 1.
bool applies(const QString& country, const QString& system, const QString& version, int countryId, int dbVersion)
{
    const QString c = country.trimmed();
    const QString s = system.trimmed();
    const QString v = version.trimmed();
    // The country string is a row of flags indexed by country number: with "010", country 1 passes
    // and country 0 does not. A string too short to reach the position counts as no.
    if (countryId >= c.size() || c.at(countryId) != QLatin1Char('1'))
        return false;
    if (s.isEmpty() || s.at(0) != QLatin1Char('1'))
        return false;
    // Two five-character numbers, the lowest and highest version, both inclusive: "0040000499"
    // admits 411. An empty string reads as 0 to 0 and rejects it.
    return v.left(5).toInt() <= dbVersion && dbVersion <= v.mid(5, 5).toInt();
}

QByteArray paddedText(const QString& text, int width)
{
    // Cutting comes before padding, so the result has exactly `width` bytes: at width 4, "12"
    // gains two blanks and "12345" becomes "1234".
    QByteArray bytes = text.trimmed().toLatin1().left(width);
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QString readText(const QByteArray& bytes)
{
    QByteArray b = bytes;
    // Zero bytes become blanks first because trimmed() does not remove them.
    b.replace('\0', ' ');
    return QString::fromLatin1(b).trimmed();
}

} // namespace

QByteArray Identity::encode() const
{
    QByteArray b;
    b.append(char(systemId));
    b.append(char(swMajor));
    b.append(char(swMinor));
    b.append(char(country));
    // Takes four bytes whatever the passcode's length, which keeps the reserved byte at offset 8
    // and the mode at offset 11.
    b.append(paddedText(passcode, 4));
    b.append(char(reserved));
    b.append(char(dbMajor));
    b.append(char(dbMinor));
    b.append(char(mode));
    b.append(char(ringPlan1));
    b.append(char(ringPlan2));
    return b;
}

SimConfig::SimConfig() = default;
SimConfig::~SimConfig() = default;

bool SimConfig::open(const QString& configPath, const QString& referencePath, QString* error)
{
    layouts_.reset();
    try {
        config_ = Database::open(configPath);
        // A stand-in's file: its commits (one per item sent to it) need not wait for the disk.
        q40::db::SetDurable(*config_, false);
        reference_ = Database::open(referencePath, true);
        return true;
    } catch (const DbError& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        // Both are dropped even if the first one opened, so later calls see null databases and
        // return their empty results.
        config_.reset();
        reference_.reset();
        return false;
    }
}

void SimConfig::close()
{
    config_.reset();
    reference_.reset();
    layouts_.reset();
}

Identity SimConfig::identityFromFile() const
{
    // Starts from the defaults, so an empty table or a null version, country or mode leaves the
    // usual value. An error part-way keeps what was read before it.
    Identity id;
    if (!config_)
        return id;
    try {
        auto rs = config_->openRecordset(QStringLiteral("SELECT * FROM file_info"));
        if (rs->eof())
            return id;
        const QVariant version = rs->field(QStringLiteral("db_version"));
        if (!version.isNull()) {
            // Hundreds are the major part: 411 gives 4 and 11.
            id.dbMajor = version.toInt() / 100;
            id.dbMinor = version.toInt() % 100;
        }
        const QVariant country = rs->field(QStringLiteral("country_id"));
        if (!country.isNull())
            id.country = country.toInt();
        // Passcode and mode are taken by position, so the column order of file_info matters. A
        // mode above 2 is ignored and the default stays.
        id.passcode = rs->field(5).toString().trimmed();
        const QVariant mode = rs->field(6);
        if (!mode.isNull() && mode.toInt() <= 2)
            id.mode = mode.toInt();
    } catch (const DbError&) {
    }
    return id;
}

void SimConfig::setSystem(int dbVersion, int country)
{
    if (dbVersion == dbVersion_ && country == country_)
        return;
    dbVersion_ = dbVersion;
    country_ = country;
    layouts_.reset();
}

std::optional<SimConfig::Layout> SimConfig::layoutOf(int itemId) const
{
    if (!reference_)
        return std::nullopt;
    // The stamp is taken before the read, so that a change made during the read still shows as one
    // on the next call. A failed read leaves layouts_ empty, and the next call tries again.
    const q40::db::ChangeStamp stamp = q40::db::StampOf(*reference_);
    if (!layouts_ || !(stamp == layoutsStamp_)) {
        layouts_ = readLayouts();
        layoutsStamp_ = stamp;
    }
    if (!layouts_)
        return std::nullopt;
    const auto found = layouts_->find(itemId);
    if (found == layouts_->end())
        return std::nullopt;
    return found->second;
}

std::optional<std::map<int, SimConfig::Layout>> SimConfig::readLayouts() const
{
    std::map<int, Layout> byItem;
    try {
        auto rs = reference_->openRecordset(QStringLiteral("SELECT * FROM db_info"));
        for (; !rs->eof(); rs->moveNext()) {
            const QVariant item = rs->field(QStringLiteral("msg_id"));
            // A row that applies() turns down is not entered, so a later row of the same item can
            // still supply the layout.
            if (item.isNull() || byItem.count(item.toInt()))
                continue;
            if (!applies(rs->field(QStringLiteral("country")).toString(), rs->field(QStringLiteral("System")).toString(),
                         rs->field(QStringLiteral("Version")).toString(), country_, dbVersion_))
                continue;
            Layout layout;
            layout.table = rs->field(QStringLiteral("table")).toInt();
            layout.recordLength = rs->field(QStringLiteral("record_length")).toInt();
            const int count = rs->field(QStringLiteral("field_count")).toInt();
            for (int j = 0; j < count; ++j) {
                const QVariant w = rs->field(QStringLiteral("width%1").arg(j));
                layout.widths.push_back(w.isNull() ? 1 : w.toInt());
            }
            byItem.emplace(item.toInt(), std::move(layout));
        }
    } catch (const DbError&) {
        // Gives up the partly filled map; keeping it would make items not yet reached look as if
        // they had no layout.
        return std::nullopt;
    }
    return byItem;
}

std::optional<QByteArray> SimConfig::encodeItem(int itemId) const
{
    const auto layout = layoutOf(itemId);
    if (!layout || !config_)
        return std::nullopt;
    const QString table = QString::number(layout->table);
    try {
        if (!config_->tableExists(table))
            return std::nullopt;
        const auto def = config_->tableDef(table);
        auto rs = config_->openRecordset(QStringLiteral("SELECT * FROM ") + table);
        // Stays empty for a table without rows, unlike the nullopt of a missing layout or table.
        QByteArray payload;
        for (; !rs->eof(); rs->moveNext()) {
            QByteArray record;
            for (size_t j = 0; j < layout->widths.size(); ++j) {
                const int width = layout->widths[j];
                // Width 0 means the column is not sent; its number j is still used up, so later
                // columns keep their own widths.
                if (width == 0)
                    continue;
                const QVariant v = int(j) < rs->fieldCount() ? rs->field(int(j)) : QVariant();
                const bool text = j < def.fields.size() && isTextType(def.fields[j].type);
                // Numbers wider than two bytes travel as characters too: 411 at width 4 goes out
                // as "411" and a blank. Null becomes blanks.
                if (text || width > 2) {
                    record.append(paddedText(v.isNull() ? QString() : v.toString(), width));
                } else if (width == 1) {
                    record.append(char(v.isNull() ? 0xFF : (v.toInt() & 0xFF)));
                } else {
                    // High byte first: 411 is 0x019B and goes out as 01 9B. Null gives FF FF,
                    // which storeItem() reads back as -1.
                    const int word = v.isNull() ? 0xFFFF : (v.toInt() & 0xFFFF);
                    record.append(char(word >> 8));
                    record.append(char(word & 0xFF));
                }
            }
            // Zero bytes fill a record whose widths add up to less than its length, and left()
            // cuts one whose widths add up to more.
            record.append(layout->recordLength - record.size(), '\0');
            payload += record.left(layout->recordLength);
        }
        return payload;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

bool SimConfig::storeItem(int itemId, const QByteArray& payload)
{
    const auto layout = layoutOf(itemId);
    // A length of 0 or less must be refused: the loop below advances by it and would not end.
    if (!layout || !config_ || layout->recordLength <= 0)
        return false;
    const QString table = QString::number(layout->table);
    try {
        if (!config_->tableExists(table))
            return false;
        const auto def = config_->tableDef(table);
        q40::db::Transaction transaction(*config_);
        config_->execute(QStringLiteral("DELETE FROM ") + table);
        // Only adds rows, and reads none back: an item of many records is stored in a moment.
        auto rs = q40::db::OpenAppendOnly(*config_, table);
        // Takes whole records only: with a length of 10, a payload of 25 bytes gives two rows and
        // the last 5 bytes are dropped.
        for (int start = 0; start + layout->recordLength <= payload.size(); start += layout->recordLength) {
            rs->addNew();
            int pos = start;
            for (size_t j = 0; j < layout->widths.size(); ++j) {
                const int width = layout->widths[j];
                const QByteArray bytes = payload.mid(pos, width);
                // Advances before the skip below, so a column that is not stored still uses up its
                // bytes and the next is read from its own place.
                pos += width;
                if (width == 0 || j >= def.fields.size())
                    continue;
                QVariant value;
                if (isTextType(def.fields[j].type) || width > 2) {
                    const QString text = readText(bytes);
                    // Blank text in a field wider than two bytes is stored as null, the reverse of
                    // what encodeItem() does with null.
                    if (!text.isEmpty() || width <= 2)
                        value = text;
                } else if (width == 1) {
                    value = int(static_cast<unsigned char>(bytes.at(0)));
                } else {
                    value = int(static_cast<qint16>((static_cast<unsigned char>(bytes.at(0)) << 8)
                                                    | static_cast<unsigned char>(bytes.at(1))));
                }
                // A value the column refuses is left out, and the rest of the row is still stored.
                try {
                    rs->setField(int(j), value);
                } catch (const DbError&) {
                }
            }
            rs->update();
        }
        rs->close();
        transaction.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

std::vector<QVariantList> SimConfig::rows(const QString& table) const
{
    // On an error the rows gathered so far are returned, so an empty result does not tell an empty
    // table from one that could not be read.
    std::vector<QVariantList> out;
    if (!config_)
        return out;
    try {
        auto rs = config_->openRecordset(QStringLiteral("SELECT * FROM ") + table);
        for (; !rs->eof(); rs->moveNext()) {
            QVariantList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row.append(rs->field(i));
            out.push_back(row);
        }
    } catch (const DbError&) {
    }
    return out;
}

} // namespace q40sim

namespace q40sim {

namespace {

constexpr int kPortsPerSlot = 24;
constexpr int kCabinetPorts = 136;
constexpr int kCabinets = 2;
constexpr int kCardSlots = 8;
constexpr int kModuleSlots = 13;
constexpr int kNoCard = 255;
constexpr int kNoModule = 240;
constexpr int kNoDevice = 255;

// Cabinet 0 of the default system: (slot, card type, ports, device of its ports).
struct DefaultCard {
    int slot;
    int card;
    // Must not exceed kPortsPerSlot, or the ports would run into the numbers of the next slot.
    int ports;
    int device;
};
// Gives device 0 to ports 0 to 23, device 1 to ports 24 to 39 and device 6 to ports 48 to 55.
constexpr DefaultCard kDefaultCards[] = {
    {0, 50, 24, 0},  // 24SLI
    {1, 49, 16, 1},  // 16DLI
    {2, 38, 8, 6},   // 8TRK
};

// The virtual cabinet's cards, as a new configuration gets them.
constexpr int kVirtualCards[4][6] = {
    {192, 192, 193, 193, 194, 194},
    {194, 194, 194, 194, 194, 194},
    {195, 195, 195, 195, 198, 198},
    {199, 199, 200, 200, 201, 202},
};

} // namespace

bool FillDefaultHardware(const QString& configPath, QString* error)
{
    try {
        auto db = Database::open(configPath);
        // The tables are emptied and refilled in one transaction, so a second run gives the same
        // rows and not a second set.
        q40::db::Transaction transaction(*db);
        db->execute(QStringLiteral("DELETE FROM 806"));
        db->execute(QStringLiteral("DELETE FROM 8061"));
        db->execute(QStringLiteral("DELETE FROM 857"));
        std::map<int, int> devices;
        for (int cabinet = 0; cabinet < kCabinets; ++cabinet) {
            for (int slot = 0; slot < kModuleSlots; ++slot) {
                int card = slot < kCardSlots ? kNoCard : kNoModule;
                if (cabinet == 0) {
                    for (const DefaultCard& c : kDefaultCards) {
                        if (c.slot != slot)
                            continue;
                        card = c.card;
                        for (int p = 0; p < c.ports; ++p)
                            devices[slot * kPortsPerSlot + p] = c.device;
                    }
                }
                db->execute(QStringLiteral("INSERT INTO 806 (cabinet_no, slot_no, card_id, card2_id) VALUES (?, ?, ?, ?)"),
                            {cabinet, slot, card, kNoCard});
            }
        }
        // Writes 272 rows. Cabinet 1 starts at port 136, beyond the ports entered in `devices`, so
        // its ports get kNoDevice.
        for (int port = 0; port < kCabinets * kCabinetPorts; ++port) {
            const auto it = devices.find(port);
            db->execute(QStringLiteral("INSERT INTO 8061 (port_no, device_id) VALUES (?, ?)"),
                        {port, it == devices.end() ? kNoDevice : it->second});
        }
        for (int lpno = 0; lpno < 4; ++lpno)
            for (int slot = 0; slot < 6; ++slot)
                db->execute(QStringLiteral("INSERT INTO 857 (lpno, slot, card, state) VALUES (?, ?, ?, 0)"),
                            {lpno, slot, kVirtualCards[lpno][slot]});
        transaction.commit();
        return true;
    } catch (const DbError& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
}

int SimConfig::recordLength(int itemId) const
{
    const auto layout = layoutOf(itemId);
    return layout ? layout->recordLength : 0;
}

} // namespace q40sim
