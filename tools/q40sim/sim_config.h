#pragma once
#include <QByteArray>
#include <QString>
#include <QVariantList>
#include "platform/db/change_stamp.h"
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace q40::db { class Database; }

// What the simulated system holds: its identity record and its configuration (a configuration
// file of the program, a .QVM). Items are served from the configuration's tables and uploads
// are written back into them, through the record layouts of the reference database's db_info.
// The encoder and decoder here are the simulator's own: they walk a layout by its field widths
// and read each table column's declared type, apart from the program's codec.
namespace q40sim {

// The identity record the system sends at the start of a session (item 254).
struct Identity {
    int systemId = 128;
    int swMajor = 4;
    int swMinor = 11;
    int country = 1;
    QString passcode;     // four characters; blanks when empty
    int reserved = 0;
    int dbMajor = 4;
    int dbMinor = 11;
    int mode = 1;
    int ringPlan1 = 0;
    int ringPlan2 = 0;

    int dbVersion() const { return dbMajor * 100 + dbMinor; }
    // 14 bytes: System_id, software version, country, passcode (4), reserved, database
    // version, mode, ring plans.
    QByteArray encode() const;
};

// A system with hardware in its configuration: a card map (MMC 806) with station and trunk cards
// in cabinet 0, their ports with devices (8061) and a virtual cabinet (857) with a card in its
// first place. For a configuration that has none yet (the command serving a copy of the
// template). False when the file cannot be written.
bool FillDefaultHardware(const QString& configPath, QString* error = nullptr);

class SimConfig {
public:
    SimConfig();
    ~SimConfig();

    // Opens the configuration file (written in place by uploads) and the reference database.
    bool open(const QString& configPath, const QString& referencePath, QString* error);
    void close();

    // The identity the configuration's file_info describes (country, versions, passcode, mode).
    Identity identityFromFile() const;

    // Layouts are chosen for this database version and country.
    void setSystem(int dbVersion, int country);

    // The payload of an item: the rows of its table, one record each; none when the item has no
    // layout or its table is missing.
    std::optional<QByteArray> encodeItem(int itemId) const;
    // Replaces the rows of the item's table with the records of `payload`. False when the item
    // has no layout or table.
    bool storeItem(int itemId, const QByteArray& payload);

    // The record length of the item's layout; 0 when it has none.
    int recordLength(int itemId) const;

    // Rows of a table, every field (tests read back what an upload stored).
    std::vector<QVariantList> rows(const QString& table) const;

private:
    struct Layout {
        int table = 0;
        int recordLength = 0;
        std::vector<int> widths;
    };
    std::optional<Layout> layoutOf(int itemId) const;
    // The first applicable row of each item of db_info, in table order; none when it cannot be read.
    std::optional<std::map<int, Layout>> readLayouts() const;

    std::unique_ptr<q40::db::Database> config_;
    std::unique_ptr<q40::db::Database> reference_;
    int dbVersion_ = 411;
    int country_ = 1;
    // The layouts of every item, read in one pass and again when the reference database changed:
    // reading db_info for every request took most of the time of an answer.
    mutable std::optional<std::map<int, Layout>> layouts_;
    mutable q40::db::ChangeStamp layoutsStamp_;
};

} // namespace q40sim
