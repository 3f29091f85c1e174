/*
 * Stands in for a database recordset with one record held in memory, so that field packers can be
 * tested without a database. Reads and writes by position go through one range check to the same
 * list, which the test can inspect afterwards through fields(). Navigation, searching and closing
 * do nothing.
 */
#pragma once
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include <QVariantList>

// One current record with fields by position, enough for the field packers.
class FakeRecordset : public q40::db::Recordset {
public:
    explicit FakeRecordset(QVariantList fields = {}) : fields_(std::move(fields)) {}

    const QVariantList& fields() const { return fields_; }

    bool eof() const override { return false; }
    bool bof() const override { return false; }
    int recordCount() const override { return 1; }
    bool isUpdatable() const override { return true; }
    void moveFirst() override {}
    void moveLast() override {}
    void moveNext() override {}
    void movePrevious() override {}

    int fieldCount() const override { return static_cast<int>(fields_.size()); }
    QString fieldName(int index) const override { return QStringLiteral("f%1").arg(index); }
    // No name is ever found, and access by name throws, so code under test has to address fields
    // by position.
    int fieldIndex(const QString&) const override { return -1; }
    QVariant field(int index) const override { return fields_.at(checked(index)); }
    QVariant field(const QString&) const override { throw noField(); }

    void findFirst(const q40::db::Criteria&) override {}
    void findNext(const q40::db::Criteria&) override {}
    void findLast(const q40::db::Criteria&) override {}
    void findPrevious(const q40::db::Criteria&) override {}
    bool noMatch() const override { return true; }

    void addNew() override {}
    bool addingNew() const override { return false; }
    void edit() override {}
    // The value lands in the list at once, without edit or update, and cancelUpdate does not take
    // it back. A partial write is therefore visible to the test.
    void setField(int index, const QVariant& value) override { fields_[checked(index)] = value; }
    void setField(const QString&, const QVariant&) override { throw noField(); }
    void update() override {}
    void cancelUpdate() override {}
    void deleteCurrent() override {}
    void close() override {}

private:
    static q40::db::DbError noField() { return q40::db::DbError(q40::db::DbErrorCode::NoSuchField, "no such field"); }
    // Turns a bad position into a DbError that a test can catch, before the list is accessed with
    // it.
    int checked(int index) const
    {
        if (index < 0 || index >= fields_.size())
            throw noField();
        return index;
    }

    QVariantList fields_;
};
