// The item-sheet and single-value engines on a small table and value list of their own.
#include "core/globals.h"
#include "mmc/common/item_sheet.h"
#include "mmc/common/single_value.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "sheet/windowless_sheet.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace q40::test {
namespace {

// Table 991: four settings. Rows 1 and 2 options of base 0 and 10, row 3 a number, row 4 of no
// class. The value list: 0 OFF, 1 ON, 10 SLOW, 11 FAST; defaults by row number.
class ItemSheets : public ::testing::Test {
protected:
    // Two databases are built: gDbConfig holds the settings record, reference_ the value list and
    // the defaults. The grid has two fixed columns, so the values stand in column 2, rows 1 to 4.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        gDbConfig = db::Database::create(dir_.filePath(QStringLiteral("items.QVM")));
        gDbConfig->execute(QStringLiteral("CREATE TABLE 991 (s0 BYTE, s1 BYTE, s2 BYTE, s3 BYTE)"));
        reference_ = db::Database::create(dir_.filePath(QStringLiteral("reference.mdb")));
        for (const char* table : {"item_select", "item_default"}) {
            reference_->execute(QStringLiteral("CREATE TABLE %1 (mmc_no SHORT, text_id SHORT, country TEXT(64), System TEXT(10), "
                                               "Version TEXT(10), english TEXT(255))")
                                    .arg(QLatin1String(table)));
        }
        const auto text = [&](const char* table, int id, const char* english) {
            reference_->execute(QStringLiteral("INSERT INTO %1 VALUES (991, ?, ?, '1111111111', '0000099999', ?)").arg(QLatin1String(table)),
                                {id, QString(64, QLatin1Char('1')), QString::fromLatin1(english)});
        };
        // For an option the id is the row's base plus the stored code: in the row of base 10, code
        // 1 is id 11, "FAST". The ids of the defaults below are row numbers instead.
        for (const auto& [id, english] : {std::pair{0, "OFF"}, {1, "ON"}, {10, "SLOW"}, {11, "FAST"}})
            text("item_select", id, english);
        for (const auto& [id, english] : {std::pair{1, "OFF"}, {2, "SLOW"}, {3, "7"}, {4, "(none)"}})
            text("item_default", id, english);
        select_ = reference_->openRecordset(QStringLiteral("SELECT * FROM item_select"));
        defaults_ = reference_->openRecordset(QStringLiteral("SELECT * FROM item_default"));
        grid().setRows(5);
        grid().setCols(3);
        grid().setFixedRows(1);
        grid().setFixedCols(2);
        // Marks row 4, which has no class, so that a test can tell whether a fill wrote there or
        // left the cell as it was.
        grid().setTextMatrix(4, 2, QStringLiteral("drawn"));
    }
    void TearDown() override
    {
        context_.reset();
        gDbConfig.reset();
    }
    GridModel& grid() { return sheet_.grdForm(); }
    // Each call replaces the previous context, so a reference from an earlier call must not be
    // kept. The context gets plain pointers to the recordsets, which stay owned by the fixture.
    MmcContext& context()
    {
        context_ = std::make_unique<MmcContext>(sheet_, 991, 0, 0, select_.get(), defaults_.get());
        return *context_;
    }
    QStringList shown()
    {
        QStringList out;
        for (int row = 1; row <= 4; ++row)
            out << grid().textMatrix(row, 2);
        return out;
    }
    // Reads the first record only; a table without records gives an empty list.
    QVariantList record()
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 991"));
        QVariantList out;
        for (int f = 0; !rs->eof() && f < 4; ++f)
            out << rs->field(f);
        return out;
    }

    const ItemSheet sheetRows_{2, 0, {{1, 1, ItemClass::Option, 0}, {2, 2, ItemClass::Option, 10}, {3, 3, ItemClass::Number, 0}}};
    QTemporaryDir dir_;
    // Members are destroyed in reverse order, so the context goes first, then the recordsets, then
    // the database they were opened on.
    std::unique_ptr<db::Database> reference_;
    std::unique_ptr<db::Recordset> select_;
    std::unique_ptr<db::Recordset> defaults_;
    WindowlessSheet sheet_;
    std::unique_ptr<MmcContext> context_;
};

TEST_F(ItemSheets, ShowTheRecordOrTheDefaultsOfTheRows)
{
    // The second case stores 1 in both option rows, shown as id 0 + 1 "ON" and id 10 + 1 "FAST".
    // In the third, 255 and Null fall back to the row's default, while 0 is a real number and is
    // shown. Row 4 takes its default without a record or at 255, but keeps "drawn" at 9.
    const struct {
        QVariantList stored;   // empty: no record
        QStringList shown;
    } cases[] = {
        {{}, {"OFF", "SLOW", "7", "(none)"}},
        {{1, 1, 12, 9}, {"ON", "FAST", "12", "drawn"}},
        {{255, QVariant(), 0, 255}, {"OFF", "SLOW", "0", "(none)"}},
    };
    for (const auto& c : cases) {
        gDbConfig->execute(QStringLiteral("DELETE * FROM 991"));
        if (!c.stored.isEmpty())
            gDbConfig->execute(QStringLiteral("INSERT INTO 991 VALUES (?, ?, ?, ?)"), c.stored);
        // The first case overwrites this cell with "(none)", so the mark is set again for each
        // case.
        grid().setTextMatrix(4, 2, QStringLiteral("drawn"));
        FillItemSheet(context(), sheetRows_);
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(ItemSheets, SaveEveryRowOfItsClass)
{
    // The 42 sits in the field of row 4, which sheetRows_ does not list; it must come through both
    // saves unchanged.
    gDbConfig->execute(QStringLiteral("INSERT INTO 991 VALUES (0, 0, 0, 42)"));
    // "FAST" is id 11 and is stored less its base 10, as 1. An empty option stores 255; a text
    // missing from the list stores 245 in the row of base 10, which is 255 - 10. A number cell is
    // trimmed, and one without digits stores 0.
    const struct {
        QStringList cells;
        QVariantList stored;
    } cases[] = {
        {{"ON", "FAST", " 12 ", "x"}, {1, 1, 12, 42}},
        {{"", "NOT A TEXT", "abc", "x"}, {255, 245, 0, 42}},
    };
    for (const auto& c : cases) {
        for (int row = 1; row <= 4; ++row)
            grid().setTextMatrix(row, 2, c.cells[row - 1]);
        EXPECT_TRUE(SaveItemSheet(context(), sheetRows_));
        EXPECT_EQ(record(), c.stored);
    }
    grid().setTextMatrix(3, 2, QStringLiteral("300"));
    EXPECT_THROW(SaveItemSheet(context(), sheetRows_), db::DbError) << "a number no byte holds";
}

TEST_F(ItemSheets, ASingleValueReplacesTheTablesRecords)
{
    gDbConfig->execute(QStringLiteral("INSERT INTO 991 (s0) VALUES (11)"));
    gDbConfig->execute(QStringLiteral("INSERT INTO 991 (s0) VALUES (0)"));
    // The single-value functions work on one cell, so the grid is cut down to one row below the
    // fixed one, with no fixed columns.
    grid().setRows(2);
    grid().setFixedCols(0);
    // The first record's 11 is itself the list id here, with no base added. The second argument is
    // the code shown when the stored value is not set, as the 255 further down demonstrates.
    FillSingleOption(context(), 1);
    EXPECT_EQ(SingleValueCell(context()), QStringLiteral("FAST"));
    // Both earlier records have to go: one record remains, with 10 in its first field and Null in
    // the others.
    StoreSingleValue(context(), 10);
    EXPECT_EQ(record(), (QVariantList{10, QVariant(), QVariant(), QVariant()}));
    EXPECT_EQ(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 991"))->recordCount(), 1);
    gDbConfig->execute(QStringLiteral("UPDATE 991 SET s0 = 255"));
    FillSingleOption(context(), 1);
    EXPECT_EQ(SingleValueCell(context()), QStringLiteral("ON")) << "not set shows the code the sheet names";
}

} // namespace
} // namespace q40::test
