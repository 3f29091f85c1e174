#pragma once
#include "platform/db/criteria.h"
#include "platform/db/field_def.h"
#include <QString>
#include <QVariant>
#include <vector>

namespace q40::db {

class Database;

// A dynaset record set: the rows of one SELECT, read at open, with a current-row cursor.
// Navigation: MoveFirst/MoveLast/MoveNext/MovePrevious, EOF/BOF, RecordCount (all rows
// are known at open, so RecordCount is exact without MoveLast).
// As in the original engine: an empty set is at BOF and EOF at once; MoveFirst and MoveLast on
// an empty set, MoveNext at EOF and MovePrevious at BOF throw DbError(NoCurrentRecord).
// Moving or finding drops a pending AddNew or Edit, as the original engine does.
// Fields by position (table order) or by name in any letter case; Null is an invalid QVariant.
// Writes (AddNew ... Update, Edit ... Update, Delete) go straight to the table; a value that
// does not fit its declared type throws DbError and leaves the row unchanged. A row added
// through the record set is appended to it, so a later FindFirst finds it. Rows deleted from
// the table by any statement on the same database drop out of the set, and rows changed there
// show their new values.
class Recordset {
public:
    virtual ~Recordset() = default;

    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    virtual int recordCount() const = 0;
    virtual void moveFirst() = 0;
    virtual void moveLast() = 0;
    virtual void moveNext() = 0;
    virtual void movePrevious() = 0;

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int index) const = 0;
    virtual int fieldIndex(const QString& name) const = 0;  // -1 when unknown
    // Throws DbError(NoCurrentRecord) at EOF/BOF or on a deleted row, DbError(NoSuchField) for a
    // bad name/index. During AddNew or Edit it reads the pending values.
    virtual QVariant field(int index) const = 0;
    virtual QVariant field(const QString& name) const = 0;

    // Searches forward from the first row (FindFirst) or after the current one (FindNext), or
    // backward from the last row (FindLast) or before the current one (FindPrevious); FindNext
    // from BOF starts at the first row, FindPrevious from EOF at the last. On no match the
    // cursor stays where it was and noMatch() is true.
    // A criterion naming an unknown field throws DbError(NoSuchField).
    virtual void findFirst(const Criteria& criteria) = 0;
    virtual void findNext(const Criteria& criteria) = 0;
    virtual void findLast(const Criteria& criteria) = 0;
    virtual void findPrevious(const Criteria& criteria) = 0;
    void findFirst(const QString& criteria, const QVariantList& bound = {}) { findFirst(Criteria::parse(criteria, bound)); }
    void findNext(const QString& criteria, const QVariantList& bound = {}) { findNext(Criteria::parse(criteria, bound)); }
    void findLast(const QString& criteria, const QVariantList& bound = {}) { findLast(Criteria::parse(criteria, bound)); }
    void findPrevious(const QString& criteria, const QVariantList& bound = {}) { findPrevious(Criteria::parse(criteria, bound)); }
    virtual bool noMatch() const = 0;

    // AddNew/Edit on a set that is not "SELECT * FROM <one table>" throw DbError(NotUpdatable).
    virtual bool isUpdatable() const = 0;
    virtual void addNew() = 0;         // the pending row starts with the fields' default values
    virtual bool addingNew() const = 0;   // an AddNew is pending
    virtual void edit() = 0;
    // Converts at once (see field_value.h); a value that does not fit throws and changes nothing.
    virtual void setField(int index, const QVariant& value) = 0;
    virtual void setField(const QString& name, const QVariant& value) = 0;
    virtual void update() = 0;        // writes the pending AddNew/Edit; the new row becomes current
    virtual void cancelUpdate() = 0;
    virtual void deleteCurrent() = 0; // the cursor stays on the deleted position until moved
    virtual void close() = 0;         // later calls throw DbError(Closed)
};

} // namespace q40::db
