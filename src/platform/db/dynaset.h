#pragma once
#include "platform/db/recordset.h"
#include "platform/db/table_schema.h"
#include <QHash>
#include <memory>
#include <optional>

namespace q40::db {
class CriteriaMatcher;
struct TranslatedSql;
} // namespace q40::db

// The record set behind Database::openRecordset. Internal to the database layer.
namespace q40::db::detail {

class Connection;
class Statement;

class Dynaset final : public Recordset {
public:
    Dynaset(std::shared_ptr<Connection> connection, const TranslatedSql& statement, const QVariantList& params);

    bool eof() const override;
    bool bof() const override;
    int recordCount() const override;
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;

    int fieldCount() const override;
    QString fieldName(int index) const override;
    int fieldIndex(const QString& name) const override;
    QVariant field(int index) const override;
    QVariant field(const QString& name) const override;

    using Recordset::findFirst;
    using Recordset::findLast;
    using Recordset::findNext;
    using Recordset::findPrevious;
    void findFirst(const Criteria& criteria) override;
    void findNext(const Criteria& criteria) override;
    void findLast(const Criteria& criteria) override;
    void findPrevious(const Criteria& criteria) override;
    bool noMatch() const override;

    bool isUpdatable() const override { return !table_.isEmpty(); }
    bool addingNew() const override { return pending_ == Pending::AddNew; }
    void addNew() override;
    void edit() override;
    void setField(int index, const QVariant& value) override;
    void setField(const QString& name, const QVariant& value) override;
    void update() override;
    void cancelUpdate() override;
    void deleteCurrent() override;
    void close() override;

    // For the layer's other record sets: what this one reads from.
    const std::shared_ptr<Connection>& connection() const { return connection_; }
    const QString& table() const { return table_; }
    const std::vector<ColumnInfo>& columns() const { return columns_; }

    // Back at its first row with no find, AddNew or Edit under way, as the record set a new open
    // of its statement would give. False, with nothing changed, when such an open could give other
    // rows: the table was written since its rows were read (through this record set or otherwise,
    // a rollback, another connection's commit), the record set is closed or reads no single table.
    bool rewindIfAsRead();

private:
    struct Row {
        qint64 rowid = 0;
        std::vector<QVariant> values;
        bool deleted = false;
    };
    enum class Pending { None,
                         AddNew,
                         Edit };

    void load(const TranslatedSql& statement, const QVariantList& params);
    std::vector<QVariant> readRow(const Statement& statement, int firstColumn) const;
    std::optional<std::vector<QVariant>> readStoredRow(qint64 rowid) const;
    void requireOpen() const;
    void requireUpdatable() const;
    int checkedIndex(int index) const;
    int checkedIndex(const QString& name) const;
    const Row& currentRow() const;  // throws NoCurrentRecord
    bool isLive(int index) const;
    void markDeleted(int index) const;
    // Re-reads the remembered rows when the table changed since they were read.
    void refreshIfStale() const;
    void noteOwnWrite();
    void writeAdded();
    void writeEdited();
    // Tests the live rows from `from` on, one `step` (+1 or -1) at a time.
    void search(int from, int step, const Criteria& criteria);
    // A forward search (FindFirst, FindNext) whose criterion is "field = whole number", alone or
    // joined by And to others, through an index of that field's values: a sheet finds the record
    // of each of its rows this way, and a search of every row per row grows with the square of
    // the table. The index is built on the first such search and kept in step with the record
    // set's own adds, edits and deletes; a write beside the record set builds it afresh. Null when
    // the criterion has no such part, or the field holds a value other than a whole number or
    // Null (then only the plain search answers exactly as the criterion compares).
    std::optional<int> indexedSearch(const Criteria& criteria, const CriteriaMatcher& matcher, int from) const;
    // The index of a column, built afresh when the rows changed since; null when not usable.
    const std::vector<int>* indexedRows(int column, qint64 value) const;
    // Keeps the indexes that were current before row `row` changed in step with it; `before`
    // holds the row's values before the change, empty for a row just added.
    void rowChanged(int row, const std::vector<QVariant>& before) const;

    std::shared_ptr<Connection> connection_;
    QString table_;                  // empty: read-only
    std::vector<ColumnInfo> columns_;
    QHash<QString, int> indexByName_;
    mutable std::vector<Row> rows_;
    mutable int liveRows_ = 0;
    mutable quint64 seenGeneration_ = 0;
    mutable quint64 rowsVersion_ = 0;  // counts every change of rows_
    quint64 readGeneration_ = 0;       // the table's generation when its rows were read
    quint64 readRowsVersion_ = 0;      // rowsVersion_ then
    struct KeyIndex {
        quint64 rowsVersion = 0;
        bool usable = false;
        QHash<qint64, std::vector<int>> rows;   // value -> the live rows that hold it, ascending
    };
    mutable QHash<int, KeyIndex> keyIndexes_;  // by column
    int current_ = -1;               // -1: BOF; rows_.size(): EOF
    bool noMatch_ = false;
    bool closed_ = false;
    Pending pending_ = Pending::None;
    std::vector<QVariant> buffer_;
    std::vector<bool> dirty_;
};

} // namespace q40::db::detail
