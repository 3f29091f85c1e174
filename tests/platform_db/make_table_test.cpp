/*
 * Runs SELECT ... INTO, which makes a new table from a query, either inside the same database or,
 * with IN, in another database file. The fixture fills one table whose fields have five different
 * types, and the tests send copy statements through execute() and then inspect what the target
 * holds. The other file has to exist before the statement runs, so it is created and closed first
 * wherever a copy should succeed. Refused copies are judged by their error code and by what they
 * leave behind.
 */
#include "db_fixture.h"

namespace q40::db::test {
namespace {

class MakeTable : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        // The third value of a field is its size and the fourth its default, so device has size 0
        // and default 255, while tenant1_no holds up to 8 characters and defaults to "none".
        db->createTable({QStringLiteral("724"),
                         {{QStringLiteral("port_no"), FieldType::Integer},
                          {QStringLiteral("device"), FieldType::Byte, 0, 255},
                          {QStringLiteral("tenant1_no"), FieldType::Text, 8, QStringLiteral("none")},
                          {QStringLiteral("flag"), FieldType::YesNo},
                          {QStringLiteral("note"), FieldType::Memo}}});
        // Ports go in as 3, 1, 2 so that table order differs from key order and a copy that sorts
        // the rows would show. Port 3, for example, becomes device 30, tenant1_no "203", flag -1
        // and note "03".
        for (int port : {3, 1, 2})
            insert(QStringLiteral("724"), {port, port * 10, QString::number(200 + port), -1, QStringLiteral("0%1").arg(port)});
    }

    std::unique_ptr<Database> otherFile(const QString& name)
    {
        Database::create(pathOf(name))->close();
        return nullptr;
    }

    static void expectSameLayout(const TableDef& a, const TableDef& b)
    {
        // The count is a fatal check because the loop indexes both lists by the length of the
        // first. A fatal failure leaves only this helper; the calling test goes on.
        ASSERT_EQ(a.fields.size(), b.fields.size());
        for (size_t f = 0; f < a.fields.size(); ++f) {
            EXPECT_EQ(a.fields[f].name, b.fields[f].name);
            EXPECT_EQ(a.fields[f].type, b.fields[f].type);
            EXPECT_EQ(a.fields[f].size, b.fields[f].size);
            EXPECT_EQ(a.fields[f].defaultValue, b.fields[f].defaultValue);
        }
    }
};

TEST_F(MakeTable, CopiesATableWithItsTypesIntoAnotherFile)
{
    const QString other = pathOf(QStringLiteral("other's.mdb"));  // an apostrophe, doubled in the literal
    Database::create(other)->close();
    QString literal = other;
    // Inside a quoted SQL literal an apostrophe is written twice, so other's.mdb becomes
    // other''s.mdb; a single one would end the literal early.
    literal.replace(u'\'', QStringLiteral("''"));
    EXPECT_EQ(db->execute(QStringLiteral("SELECT * INTO 724 IN '%1' FROM 724").arg(literal)), 3);

    auto target = Database::open(other);
    expectSameLayout(target->tableDef(QStringLiteral("724")), db->tableDef(QStringLiteral("724")));
    auto rs = target->openRecordset(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(rs->field(0), QVariant(3));  // table order kept
    EXPECT_EQ(rs->field(QStringLiteral("note")), QVariant(QStringLiteral("03")));
    // The copy enforces the types as the source does.
    rs->edit();
    EXPECT_EQ(errorOf([&] { rs->setField(QStringLiteral("device"), 300); }), DbErrorCode::Overflow);
    // Ends the edit that the refused value left pending, before statements write to the same
    // table.
    rs->cancelUpdate();
    EXPECT_EQ(errorOf([&] { target->execute(QStringLiteral("UPDATE 724 SET device = 300")); }), DbErrorCode::Overflow);
    // Nine characters against the copied size of 8.
    EXPECT_EQ(errorOf([&] { target->execute(QStringLiteral("UPDATE 724 SET tenant1_no = '123456789'")); }),
              DbErrorCode::FieldTooSmall);
    // Only port_no is given, so tenant1_no must come from the default that was copied along with
    // the field.
    target->execute(QStringLiteral("INSERT INTO 724 (port_no) VALUES (9)"));
    EXPECT_EQ(target->openRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 9"))->field(QStringLiteral("tenant1_no")),
              QVariant(QStringLiteral("none")));
    EXPECT_FALSE(db->tableNames().contains(QStringLiteral("q40_into")));
}

TEST_F(MakeTable, FileNameMayBeBound)
{
    const QString other = pathOf(QStringLiteral("bound.mdb"));
    Database::create(other)->close();
    // Values fill the placeholders in the order of the text: the file name first, then 20. Of the
    // devices 30, 10 and 20 two reach 20, hence 2 rows.
    EXPECT_EQ(db->execute(QStringLiteral("SELECT * INTO [724] IN ? FROM [724] WHERE device >= ?"), {other, 20}), 2);
    EXPECT_EQ(Database::open(other)->openRecordset(QStringLiteral("SELECT * FROM 724"))->recordCount(), 2);
}

TEST_F(MakeTable, WithinOneFileAndWithChosenFields)
{
    // ORDER BY settles the order in which rows are written: the source holds 3, 1, 2, and the
    // copy, read back without sorting, gives 1, 2, 3.
    EXPECT_EQ(db->execute(QStringLiteral("SELECT port_no, tenant1_no INTO 724_copy FROM 724 ORDER BY port_no")), 3);
    const TableDef copy = db->tableDef(QStringLiteral("724_copy"));
    ASSERT_EQ(copy.fields.size(), 2u);
    EXPECT_EQ(copy.fields[1].type, FieldType::Text);
    EXPECT_EQ(copy.fields[1].size, 8);
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724_copy"), QStringLiteral("port_no")), (QVariantList{1, 2, 3}));
}

TEST_F(MakeTable, RefusesAnExistingTargetOrAMissingFile)
{
    const QString other = pathOf(QStringLiteral("target.mdb"));
    Database::create(other)->close();
    db->execute(QStringLiteral("SELECT * INTO 724 IN ? FROM 724"), {other});
    // The first copy made the table, so the same statement is now refused. The count of 3 below
    // shows that the second run neither added rows nor emptied the table.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("SELECT * INTO 724 IN ? FROM 724"), {other}); }), DbErrorCode::Generic);
    EXPECT_EQ(Database::open(other)->openRecordset(QStringLiteral("724"))->recordCount(), 3);

    const QString missing = pathOf(QStringLiteral("missing.mdb"));
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("SELECT * INTO 724 IN ? FROM 724"), {missing}); }), DbErrorCode::CannotOpen);
    // A failed copy must not leave a new, empty file at the mistyped path.
    EXPECT_FALSE(QFileInfo::exists(missing));
    // A computed value in the field list is refused as a syntax error; the accepted copies name
    // plain fields or use the star.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("SELECT port_no + 1 INTO x FROM 724")); }), DbErrorCode::SyntaxError);
}

TEST_F(MakeTable, FailedCopyLeavesNoPartTableBehind)
{
    const QString other = pathOf(QStringLiteral("partial.mdb"));
    Database::create(other)->close();
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("SELECT * INTO 724 IN ? FROM 724 WHERE nothing = 1"), {other}); }),
              DbErrorCode::NoSuchField);
    EXPECT_FALSE(Database::open(other)->tableExists(QStringLiteral("724")));
    // The target still has no table 724, as just checked, so the refusal here comes from the open
    // transaction and not from an existing table.
    db->beginTrans();
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("SELECT * INTO 724 IN ? FROM 724"), {other}); }), DbErrorCode::Generic);
    db->rollback();
}

} // namespace
} // namespace q40::db::test
