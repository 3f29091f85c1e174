// Declared field cells on a small table of their own: one declaration fills and saves a cell,
// a damaged record shows "not set", and a text the codec refuses writes nothing (the sheet
// tests see the cell named in the message).
#include "core/globals.h"
#include "mmc/common/field_cells.h"
#include "platform/db/database.h"
#include "sheet/save_refusal.h"
#include "sheet/windowless_sheet.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace q40::test {
namespace {

// Table 991: a key, four octets, a 16-bit pair, a signed word, a six-character text run.
class FieldCells : public ::testing::Test {
protected:
    // Each test gets a new file in its own temporary directory, so table 991 starts empty, and a
    // record count or a first record reflects only what that test wrote. Row 0 and column 0 are
    // fixed, which leaves rows 1 to 4 of column 1 for the four declared cells.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        gDbConfig = db::Database::create(dir_.filePath(QStringLiteral("cells.QVM")));
        // The column order gives the field numbers the cells use: key_no is field 0, a1 to a4 are
        // 1 to 4, hi and lo are 5 and 6, word is 7, t1 to t6 are 8 to 13. A column inserted in
        // between would shift the numbers after it.
        gDbConfig->execute(QStringLiteral(
            "CREATE TABLE 991 (key_no SHORT, a1 BYTE, a2 BYTE, a3 BYTE, a4 BYTE, hi BYTE, lo BYTE, word SHORT, "
            "t1 BYTE, t2 BYTE, t3 BYTE, t4 BYTE, t5 BYTE, t6 BYTE)"));
        grid().setRows(5);
        grid().setCols(2);
        grid().setFixedRows(1);
        grid().setFixedCols(1);
        // The version is a global that the tests set to 410 or 411; TearDown puts this value back
        // so that it does not leak into later tests.
        savedVersion_ = gDbVersion;
    }
    void TearDown() override
    {
        // The database is held by a global and would outlive dir_, so it is released while the
        // directory still exists.
        gDbConfig.reset();
        gDbVersion = savedVersion_;
    }
    GridModel& grid() { return sheet_.grdForm(); }

    // Here `at` is the grid row and `field` the first field of the value: the address runs over
    // fields 1 to 4, the pair over 5 and 6, the text over 8 to 13.
    const std::vector<FieldCell> cells_ = {
        {.at = 1, .field = 1, .codec = FieldCodec::Address},
        {.at = 2, .field = 5, .codec = FieldCodec::Pair, .notSetValue = 65535},
        {.at = 3, .field = 7, .codec = FieldCodec::Word, .minVersion = 411},
        {.at = 4, .field = 8, .codec = FieldCodec::ByteText, .runLength = 6, .runPad = 32},
    };

    QTemporaryDir dir_;
    WindowlessSheet sheet_;
    // Members are initialised in declaration order, so the context must stay declared after the
    // sheet_ it is built on.
    MmcContext context_{sheet_, 991, 0, 0, nullptr, nullptr};
    int savedVersion_ = 411;
};

TEST_F(FieldCells, OneDeclarationFillsAndSaves)
{
    gDbVersion = 411;
    grid().setTextMatrix(1, 1, QStringLiteral("10.0.0.1"));
    grid().setTextMatrix(2, 1, QStringLiteral("4660"));
    grid().setTextMatrix(3, 1, QStringLiteral("65535"));
    grid().setTextMatrix(4, 1, QStringLiteral("abc"));
    // No record has key 7 yet, so this edit has to add one. 4660 is 0x1234 and splits into 0x12
    // and 0x34; 65535 does not fit a signed 16-bit field and is stored as 65535 - 65536 = -1.
    // "abc" takes fields 8 to 10, which makes field 11 the first one padded with 32.
    EditKeyedRecord(context_.table(), QStringLiteral("key_no"), 7,
                    [&](db::Recordset& record) { StoreItemCells(context_, record, 1, cells_); });
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 991"));
    EXPECT_EQ(rs->field(4).toInt(), 1);
    EXPECT_EQ(rs->field(5).toInt(), 0x12);
    EXPECT_EQ(rs->field(6).toInt(), 0x34);
    EXPECT_EQ(rs->field(7).toInt(), -1);
    EXPECT_EQ(rs->field(11).toInt(), 32) << "the run is padded";

    // With the cells emptied first, the texts checked below can only have come from the record.
    for (int row = 1; row <= 4; ++row)
        grid().setTextMatrix(row, 1, QString());
    // The fill reverses each conversion: -1 is shown as 65535 again, and the padding is dropped,
    // so the cell reads "abc" without trailing spaces.
    FillItemCells(context_, KeyedRecord(context_.table(), QStringLiteral("key_no"), 7), 1, cells_);
    EXPECT_EQ(grid().textMatrix(1, 1), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(grid().textMatrix(2, 1), QStringLiteral("4660"));
    EXPECT_EQ(grid().textMatrix(3, 1), QStringLiteral("65535"));
    EXPECT_EQ(grid().textMatrix(4, 1), QStringLiteral("abc"));
}

TEST_F(FieldCells, DamagedOrMissingValuesShowNotSet)
{
    // One below the Word cell's minVersion of 411, so the fill has to pass over row 3.
    gDbVersion = 410;
    // The Null in a2 blanks the whole address although the other three octets have values. hi and
    // lo give 255 * 256 + 255 = 65535, the pair's notSetValue. The text bytes start 65, 0, 66, so
    // the 66 after the 0 is not shown.
    gDbConfig->execute(QStringLiteral("INSERT INTO 991 VALUES (1, 10, NULL, 0, 1, 255, 255, 5, 65, 0, 66, 0, 0, 0)"));
    grid().setTextMatrix(3, 1, QStringLiteral("kept"));
    FillItemCells(context_, FirstRecord(context_.table()), 1, cells_);
    EXPECT_EQ(grid().textMatrix(1, 1), QString()) << "a Null octet";
    EXPECT_EQ(grid().textMatrix(2, 1), QString()) << "the pair's not-set value";
    EXPECT_EQ(grid().textMatrix(3, 1), QStringLiteral("kept")) << "a cell of a later version is not touched";
    EXPECT_EQ(grid().textMatrix(4, 1), QStringLiteral("A")) << "code 0 ends the text";
    // Without a record the fill still runs and empties the cell, replacing the "A" left by the
    // fill above.
    FillItemCells(context_, nullptr, 1, cells_);
    EXPECT_EQ(grid().textMatrix(4, 1), QString());
}

TEST_F(FieldCells, ARefusedTextWritesNothing)
{
    grid().setTextMatrix(1, 1, QStringLiteral("10.1.1"));
    // The address has three octets instead of four. The refusal is thrown inside the callback that
    // fills the new record and passes out through AddRecord, so the new record must not be kept.
    EXPECT_THROW(
        AddRecord(context_.table(), [&](db::Recordset& record) { StoreItemCells(context_, record, 1, cells_); }),
        SaveRefusal);
    EXPECT_EQ(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 991"))->recordCount(), 0);
}

TEST_F(FieldCells, RowsAreShownByVersionCountryAndPage)
{
    gDbVersion = 410;
    gCountryId = 1;
    // The limits go on a copy because cells_ is const. Rows 2 to 4 then fail one condition apiece:
    // country 1 is not in {2, 3}, version 410 is below 411, and page 1 is not the context's page.
    // Row 1 declares no limit and keeps its height.
    std::vector<FieldCell> cells = cells_;
    cells[1].countries = {2, 3};
    cells[3].page = 1;
    ShowApplicableRows(context_, cells);
    EXPECT_NE(grid().rowHeight(1), 0);
    EXPECT_EQ(grid().rowHeight(2), 0) << "another country";
    EXPECT_EQ(grid().rowHeight(3), 0) << "a later version";
    EXPECT_EQ(grid().rowHeight(4), 0) << "another page";
}

// How a number cell reads a typed text, and what a cell still showing its not-set text stores.
TEST_F(FieldCells, NumberCellsReadTheirTextsAsDeclared)
{
    gDbVersion = 411;
    const FieldCell byte{.at = 1, .field = 1, .codec = FieldCodec::Number, .notSet = ShowsLiteral(QStringLiteral("none")), .emptyStores = 255};
    // The signed case needs this SHORT field: a BYTE field holds 0 to 255 and could not keep -3.
    const FieldCell word{.at = 1, .field = 7, .codec = FieldCodec::Value};
    struct Case {
        const char* what;
        FieldCell cell;
        const char* text;
        int stored;
    };
    const auto reading = [](FieldCell cell, NumberReading how, int shownOffset = 0) {
        cell.reading = how;
        cell.shownOffset = shownOffset;
        return cell;
    };
    FieldCell emptiedByNotSetText = byte;
    emptiedByNotSetText.notSetTextEmpties = true;
    // " 12ab" reads as 12 past the space, and less the offset of 1 stores 11. "+5" does not start
    // with a digit and gives 0. "none" also gives 0 when read as a number, and becomes 255 only
    // where notSetTextEmpties sends it to emptyStores.
    const Case cases[] = {
        {"leading digits, less the offset", reading(byte, NumberReading::LeadingDigits, 1), " 12ab", 11},
        {"leading digits take no sign", reading(word, NumberReading::LeadingDigits), "+5", 0},
        {"a leading number takes a sign", reading(word, NumberReading::LeadingNumber), "-3x", -3},
        {"a decimal value is read whole", word, "12.5", 12},
        {"the not-set text names no number", reading(byte, NumberReading::LeadingDigits), "none", 0},
        {"unless it stores as emptied", emptiedByNotSetText, "none", 255},
    };
    for (const Case& c : cases) {
        grid().setTextMatrix(1, 1, QString::fromLatin1(c.text));
        // The cases share the record with key 1: the first adds it and the later ones overwrite
        // it, so FirstRecord finds what was just saved.
        EditKeyedRecord(context_.table(), QStringLiteral("key_no"), 1,
                        [&](db::Recordset& record) { StoreItemCells(context_, record, 1, {c.cell}); });
        EXPECT_EQ(FirstRecord(context_.table())->field(c.cell.field).toInt(), c.stored) << c.what;
    }
}

TEST_F(FieldCells, AnOwnReadingTakesTheTextButNotAnEmptiedCell)
{
    FieldCell cell{.at = 1, .field = 1, .codec = FieldCodec::Number, .emptyStores = 255};
    // This reading would answer 0 for an empty text, so the 255 expected in the last case can only
    // come from emptyStores.
    cell.ownReading = [](MmcContext&, const QString& text) -> QVariant { return text == QLatin1String("on") ? 1 : 0; };
    for (const auto& [text, stored] : {std::pair{"on", 1}, std::pair{"7", 0}, std::pair{"", 255}}) {
        grid().setTextMatrix(1, 1, QString::fromLatin1(text));
        EditKeyedRecord(context_.table(), QStringLiteral("key_no"), 1,
                        [&](db::Recordset& record) { StoreItemCells(context_, record, 1, {cell}); });
        EXPECT_EQ(FirstRecord(context_.table())->field(1).toInt(), stored) << text;
    }
}

TEST_F(FieldCells, ACellSavedFromALaterVersionIsFilledButNotSaved)
{
    gDbVersion = 410;
    gDbConfig->execute(QStringLiteral("INSERT INTO 991 (key_no, a1) VALUES (1, 7)"));
    const FieldCell cell{.at = 1, .field = 1, .codec = FieldCodec::Number, .savedFromVersion = 411};
    FillItemCells(context_, FirstRecord(context_.table()), 1, {cell});
    EXPECT_EQ(grid().textMatrix(1, 1), QStringLiteral("7"));
    grid().setTextMatrix(1, 1, QStringLiteral("9"));
    // At version 410 the cell is below its savedFromVersion, so the 9 typed in the grid must leave
    // the stored 7 alone. The same save at 411 then writes it.
    EditKeyedRecord(context_.table(), QStringLiteral("key_no"), 1,
                    [&](db::Recordset& record) { StoreItemCells(context_, record, 1, {cell}); });
    EXPECT_EQ(FirstRecord(context_.table())->field(1).toInt(), 7);
    gDbVersion = 411;
    EditKeyedRecord(context_.table(), QStringLiteral("key_no"), 1,
                    [&](db::Recordset& record) { StoreItemCells(context_, record, 1, {cell}); });
    EXPECT_EQ(FirstRecord(context_.table())->field(1).toInt(), 9);
}

} // namespace
} // namespace q40::test
