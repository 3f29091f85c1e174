/*
 * Keeps the rows of record sets that have been let go, so that opening the same statement again
 * can reuse them. KeptReads hangs a KeptRecordsets on the database's connection for as long as the
 * outermost scope lives. OpenKeptRecordset looks there by statement and values, and hands out
 * either rewound rows or a new read, wrapped in a LentRecordset. The wrapper marks its rows as
 * lent until it is destroyed, which stops two users from sharing one cursor. Nothing here is
 * locked, so it all has to stay on one thread.
 */
#include "platform/db/kept_reads.h"
#include "platform/db/database.h"
#include "platform/db/dynaset.h"
#include "platform/db/sql_translator.h"
#include "platform/db/sqlite_connection.h"
#include <QHash>
#include <vector>

namespace q40::db {

namespace detail {

// Owned jointly by the list in KeptRecordsets and by the LentRecordset in use, so the rows outlive
// the scope if a caller still holds them when it ends.
struct KeptRecordset {
    std::unique_ptr<Dynaset> rows;
    bool lent = false;   // a record set opened on it is still in use
};

class KeptRecordsets {
public:
    // A key can have several sets, because the same statement may be opened again while an earlier
    // one is still lent.
    QHash<QString, std::vector<std::shared_ptr<KeptRecordset>>> byStatement;
};

namespace {

// The statement and its values as one key; none when a value's text would not tell it apart
// from another value of its type.
std::optional<QString> keyOf(const QString& sql, const QVariantList& params)
{
    QString key = sql;
    for (const QVariant& value : params) {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::Double:
        case QMetaType::QString:
            break;
        // Other types, such as dates and byte arrays, give no key, and the statement is then read
        // without being kept.
        default:
            return std::nullopt;
        }
        // The type id keeps the int 1 and the text "1" apart, which would otherwise give the same
        // key.
        key += QChar(0x1f) + QString::number(value.typeId()) + QLatin1Char(':') + value.toString();
    }
    return key;
}

// What the code that opened a kept record set works with: the kept rows, lent until it goes.
class LentRecordset final : public Recordset {
public:
    explicit LentRecordset(std::shared_ptr<KeptRecordset> kept) : kept_(std::move(kept)) { kept_->lent = true; }
    ~LentRecordset() override { kept_->lent = false; }
    // Destroying a copy would clear the lent flag while the original is still in use.
    LentRecordset(const LentRecordset&) = delete;
    LentRecordset& operator=(const LentRecordset&) = delete;

    Dynaset& rows() const { return *kept_->rows; }

    bool eof() const override { return rows().eof(); }
    bool bof() const override { return rows().bof(); }
    int recordCount() const override { return rows().recordCount(); }
    void moveFirst() override { rows().moveFirst(); }
    void moveLast() override { rows().moveLast(); }
    void moveNext() override { rows().moveNext(); }
    void movePrevious() override { rows().movePrevious(); }
    int fieldCount() const override { return rows().fieldCount(); }
    QString fieldName(int index) const override { return rows().fieldName(index); }
    int fieldIndex(const QString& name) const override { return rows().fieldIndex(name); }
    QVariant field(int index) const override { return rows().field(index); }
    QVariant field(const QString& name) const override { return rows().field(name); }
    using Recordset::findFirst;
    using Recordset::findLast;
    using Recordset::findNext;
    using Recordset::findPrevious;
    // Overriding this form hides the base's text forms, which the using declarations bring back;
    // those parse the text and then call these overrides.
    void findFirst(const Criteria& criteria) override { rows().findFirst(criteria); }
    void findNext(const Criteria& criteria) override { rows().findNext(criteria); }
    void findLast(const Criteria& criteria) override { rows().findLast(criteria); }
    void findPrevious(const Criteria& criteria) override { rows().findPrevious(criteria); }
    bool noMatch() const override { return rows().noMatch(); }
    bool isUpdatable() const override { return rows().isUpdatable(); }
    void addNew() override { rows().addNew(); }
    bool addingNew() const override { return rows().addingNew(); }
    void edit() override { rows().edit(); }
    void setField(int index, const QVariant& value) override { rows().setField(index, value); }
    void setField(const QString& name, const QVariant& value) override { rows().setField(name, value); }
    void update() override { rows().update(); }
    void cancelUpdate() override { rows().cancelUpdate(); }
    void deleteCurrent() override { rows().deleteCurrent(); }
    // Closes the kept rows themselves, but the lent flag stays set until the wrapper is destroyed.
    void close() override { rows().close(); }

private:
    std::shared_ptr<KeptRecordset> kept_;
};

} // namespace

std::unique_ptr<Recordset> OpenKeptRecordset(KeptRecordsets& kept, const std::shared_ptr<Connection>& connection,
                                             const TranslatedSql& statement, const QVariantList& params)
{
    const std::optional<QString> key = statement.readsSingleTableAlone ? keyOf(statement.sql, params) : std::nullopt;
    if (!key)
        return std::make_unique<Dynaset>(connection, statement, params);
    std::vector<std::shared_ptr<KeptRecordset>>& sets = kept.byStatement[*key];
    // Takes the first set that is free and still as it was read. Lent sets are stepped over, and
    // free ones that are out of date are erased on the way. If A is lent, a second open reads B;
    // once both are let go, the next open gets A again.
    for (auto it = sets.begin(); it != sets.end();) {
        if ((*it)->lent) {
            ++it;
        } else if ((*it)->rows->rewindIfAsRead()) {
            return std::make_unique<LentRecordset>(*it);
        } else {
            it = sets.erase(it);   // read anew below
        }
    }
    auto read = std::make_shared<KeptRecordset>();
    read->rows = std::make_unique<Dynaset>(connection, statement, params);
    // Added after the read has succeeded, so a Dynaset constructor that throws leaves no empty
    // entry behind.
    sets.push_back(read);
    return std::make_unique<LentRecordset>(read);
}

// The static_cast is unchecked: opened must be a LentRecordset or a Dynaset, and another kind of
// Recordset would be undefined behaviour.
Dynaset& DynasetOf(Recordset& opened)
{
    if (auto* lent = dynamic_cast<LentRecordset*>(&opened))
        return lent->rows();
    return static_cast<Dynaset&>(opened);
}

} // namespace detail

KeptReads::KeptReads(Database* db)
{
    // With no open database both members stay empty, and the destructor then does nothing.
    if (!db || !db->isOpen())
        return;
    // The database shares its connection with the record sets it opens.
    const std::unique_ptr<Recordset> probe = db->openRecordset(QStringLiteral("SELECT 0"));
    // The shared pointer keeps the connection alive for the destructor, even after the probe is
    // gone.
    connection_ = detail::DynasetOf(*probe).connection();
    if (connection_->kept)
        return;   // an outer scope keeps them
    kept_ = std::make_unique<detail::KeptRecordsets>();
    // The connection gets a plain pointer and owns nothing, so it must be cleared before kept_ is
    // freed.
    connection_->kept = kept_.get();
}

// Defined here, where KeptRecordsets is a complete type, as unique_ptr needs in order to delete
// it. The body runs before the members are destroyed, so the connection lets go of the pointer
// first. An inner scope has no kept_ and leaves the outer one's sets in place.
KeptReads::~KeptReads()
{
    if (kept_ && connection_->kept == kept_.get())
        connection_->kept = nullptr;
}

} // namespace q40::db
