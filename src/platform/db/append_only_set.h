#pragma once
#include "platform/db/recordset.h"
#include "platform/db/table_schema.h"
#include <QHash>
#include <memory>
#include <vector>

// The record set behind OpenAppendOnly (append_only.h). Internal to the database layer.
namespace q40::db::detail {

class Connection;
class Statement;

// A record set over one table that only adds rows: it reads none of the table's rows, and an added
// row is written without being read back. Storing a whole received item this way costs one bound
// INSERT per row; a dynaset would read the table first and every written row again.
class AppendOnlySet final : public Recordset {
public:
    AppendOnlySet(std::shared_ptr<Connection> connection, const QString& table, std::vector<ColumnInfo> columns);

    // It holds no rows: at BOF and EOF at once, and the moves throw DbError(NoCurrentRecord).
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
    // The pending row's values during AddNew; otherwise DbError(NoCurrentRecord).
    QVariant field(int index) const override;
    QVariant field(const QString& name) const override;

    using Recordset::findFirst;
    using Recordset::findLast;
    using Recordset::findNext;
    using Recordset::findPrevious;
    // Nothing is found.
    void findFirst(const Criteria& criteria) override;
    void findNext(const Criteria& criteria) override;
    void findLast(const Criteria& criteria) override;
    void findPrevious(const Criteria& criteria) override;
    bool noMatch() const override;

    bool isUpdatable() const override { return true; }
    bool addingNew() const override { return pending_; }
    void addNew() override;
    void edit() override;           // throws DbError(NoCurrentRecord)
    void setField(int index, const QVariant& value) override;
    void setField(const QString& name, const QVariant& value) override;
    // Inserts the pending row; the fields not set take the table's defaults.
    void update() override;
    void cancelUpdate() override;
    void deleteCurrent() override;  // throws DbError(NoCurrentRecord)
    void close() override;

private:
    void requireOpen() const;
    int checkedIndex(int index) const;
    int checkedIndex(const QString& name) const;

    std::shared_ptr<Connection> connection_;
    QString table_;
    std::vector<ColumnInfo> columns_;
    QHash<QString, int> indexByName_;
    bool closed_ = false;
    bool pending_ = false;
    std::vector<QVariant> buffer_;
    std::vector<char> dirty_;
    // The INSERT of one set of fields, prepared once (the connection keeps it until it closes).
    struct Insert {
        std::vector<char> fields;
        Statement* statement;
    };
    Statement& insertFor(const std::vector<char>& fields);

    std::vector<Insert> inserts_;
    std::vector<QVariant> defaults_;
    bool changeNoted_ = false;
};

} // namespace q40::db::detail
