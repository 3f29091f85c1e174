// The engines the MMC groups share: rewrites of lists, flag matrices and per-tenant records,
// on a small table of their own.
#include "common/program_db_copies.h"
#include "core/globals.h"
#include "mmc/common/bit_flags.h"
#include "mmc/common/keyed_record.h"
#include "mmc/common/list_rewrites.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/tenant_record.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "sheet/windowless_sheet.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace q40::test {
namespace {

// A configuration with one list table, 990: key, number and text, and a sheet whose rows are
// (key, text) pairs.
class Engines : public ::testing::Test {
protected:
    // Gives each test a fresh database in its own directory, reached through the global gDbConfig,
    // and a grid with one heading row and two columns.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        gDbConfig = db::Database::create(dir_.filePath(QStringLiteral("list.QVM")));
        // A BYTE field holds 0 to 255; the rollback test below relies on 300 being refused by
        // entry_no.
        gDbConfig->execute(QStringLiteral("CREATE TABLE 990 (key_no SHORT, entry_no BYTE, label TEXT(16))"));
        grid().setFixedRows(1);
        grid().setCols(2);
    }
    // Runs before the members are destroyed, so the database is let go before dir_ removes its
    // directory.
    void TearDown() override { gDbConfig.reset(); }

    GridModel& grid() { return sheet_.grdForm(); }
    // Pair i goes into row 1 + i, below the heading; setting the row count first also drops rows
    // left from an earlier case.
    void rows(const QList<QPair<QString, QString>>& cells)
    {
        grid().setRows(1 + int(cells.size()));
        for (int i = 0; i < cells.size(); ++i) {
            grid().setTextMatrix(1 + i, 0, cells[i].first);
            grid().setTextMatrix(1 + i, 1, cells[i].second);
        }
    }
    void record(int key, int entry, const QString& label)
    {
        gDbConfig->execute(QStringLiteral("INSERT INTO 990 VALUES (?, ?, ?)"), {key, entry, label});
    }
    // The table as "key/entry/label" in key and entry order.
    QStringList table()
    {
        // A Null field turns into an empty text, so "1//added" below is a record whose entry
        // number was not set.
        QStringList out;
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 990 ORDER BY key_no, entry_no"));
        for (; !rs->eof(); rs->moveNext())
            out << QStringLiteral("%1/%2/%3").arg(rs->field(0).toString(), rs->field(1).toString(), rs->field(2).toString());
        return out;
    }

    QTemporaryDir dir_;
    WindowlessSheet sheet_;
    // Built from sheet_, so it must stay declared after it: members are initialised in the order
    // of declaration.
    MmcContext context_{sheet_, 990, 0, 0, nullptr, nullptr};
};

TEST_F(Engines, RewriteOfShownKeysKeepsTheRecordsOfOtherKeys)
{
    record(1, 0, QStringLiteral("old one"));
    record(1, 1, QStringLiteral("old one again"));
    record(2, 0, QStringLiteral("not shown"));
    record(3, 0, QStringLiteral("old three"));
    // Key 1 has two records and one row, so both old records give way to one. Key 2 has no row and
    // is kept, and the row without a key writes nothing.
    rows({{"1", "new one"}, {"3", "new three"}, {"", "no key"}});

    // The first callback names the row's key, with an invalid QVariant for none. The second fills
    // the other fields; key_no is not set there, yet the new records carry it.
    RewriteShownKeys(
        context_, QStringLiteral("key_no"),
        [&](int row) { const QString k = grid().textMatrix(row, 0); return k.isEmpty() ? QVariant() : QVariant(k.toInt()); },
        [&](int row, db::Recordset& r) { r.setField(1, 0); r.setField(2, grid().textMatrix(row, 1)); });

    EXPECT_EQ(table(), (QStringList{"1/0/new one", "2/0/not shown", "3/0/new three"}));
}

TEST_F(Engines, CompactingRewriteSortsAndRenumbersFromZero)
{
    const struct {
        const char* name;
        QList<QPair<QString, QString>> cells;
        bool placeholder;
        QStringList expected;
    } cases[] = {
        {"sorted by key, blanks dropped, numbered 0..",
         {{"30", "c"}, {"", "dropped"}, {"4", "a"}, {"12", "b"}},
         false,
         {"4/0/a", "12/1/b", "30/2/c"}},
        {"an empty list stays empty", {{"", "x"}}, false, {}},
        {"an empty list gets its placeholder", {{"", "x"}}, true, {"0/0/(none)"}},
    };
    for (const auto& c : cases) {
        gDbConfig->execute(QStringLiteral("DELETE FROM 990"));
        // An old record that is in no case's result, so the empty lists also prove that the
        // rewrite deletes.
        record(7, 5, QStringLiteral("old"));
        rows(c.cells);
        CompactingList list;
        list.numberField = QStringLiteral("entry_no");
        list.isEntry = [&](int row) { return !grid().textMatrix(row, 0).trimmed().isEmpty(); };
        list.sortKey = [&](int row) { return QVariant(grid().textMatrix(row, 0)); };
        // Field 1 is left alone here, because numberField tells the rewrite to number the records
        // itself after sorting.
        list.writeRow = [&](int row, db::Recordset& r) {
            r.setField(0, grid().textMatrix(row, 0).toInt());
            r.setField(2, grid().textMatrix(row, 1));
        };
        // The list is built anew in each pass, so only the case that asks for a placeholder has
        // one. The placeholder fills all three fields, its number included.
        if (c.placeholder)
            list.placeholder = [](db::Recordset& r) { r.setField(0, 0); r.setField(1, 0); r.setField(2, QStringLiteral("(none)")); };
        RewriteCompactingList(context_, list);
        EXPECT_EQ(table(), c.expected) << c.name;
    }
}

TEST_F(Engines, CompactingRewriteOfOneScopeKeepsTheOthers)
{
    record(0, 0, QStringLiteral("tenant 1"));
    record(1, 0, QStringLiteral("tenant 2 old"));
    record(1, 1, QStringLiteral("tenant 2 old too"));
    rows({{"b", "x"}, {"a", "y"}});
    CompactingList list;
    list.numberField = QStringLiteral("entry_no");
    // Limits both the deleting and the numbering to records with key_no 1: they are numbered from
    // 0 again, and the record of key 0 stays. writeRow sets only the label, so the scope value
    // comes from the rewrite.
    list.scopeField = QStringLiteral("key_no");
    list.scopeValue = 1;
    list.isEntry = [](int) { return true; };
    list.sortKey = [&](int row) { return QVariant(grid().textMatrix(row, 0)); };
    list.writeRow = [&](int row, db::Recordset& r) { r.setField(2, grid().textMatrix(row, 0)); };
    EXPECT_EQ(RewriteCompactingList(context_, list), 2);
    EXPECT_EQ(table(), (QStringList{"0/0/tenant 1", "1/0/a", "1/1/b"}));
}

TEST(KeyOrder, NumbersByValueBeforeTextsWithoutCase)
{
    // Compared as texts, "10" would come before "9".
    EXPECT_TRUE(KeyBefore(QStringLiteral("9"), QStringLiteral("10")));
    EXPECT_TRUE(KeyBefore(QStringLiteral("10"), QStringLiteral("abc")));
    EXPECT_TRUE(KeyBefore(QStringLiteral("abc"), QStringLiteral("ABD")));
    // Keys that differ only in case are equal, and an equal key is not before the other; a sort
    // needs such a strict order.
    EXPECT_FALSE(KeyBefore(QStringLiteral("ABC"), QStringLiteral("abc")));
}

TEST(BitFlags, EveryBitOfAByteAndAWordRoundTrips)
{
    GridModel grid;
    grid.setRows(17);
    grid.setCols(17);
    const FlagTexts texts{QStringLiteral("OFF"), QStringLiteral("ON")};
    for (const BitCells cells : {BitCells{0, 0, 8}, BitCells{1, 0, 16}, BitCells{0, 16, 16, true}}) {
        const int top = (1 << cells.bits) - 1;
        // An 8-bit group is tried with all values from 0 to 255. For 16 bits the step grows to 97
        // from 300 on (300, 397, 494), which makes under a thousand fills instead of 65536.
        for (int value = 0; value <= top; value += value < 300 ? 1 : 97) {
            FillBitCells(grid, cells, value, texts);
            // The cells still hold the previous value when they are filled, so a fill that skipped
            // the OFF cells would fail here.
            ASSERT_EQ(BitCellsValue(grid, cells, texts), value) << cells.bits << " bits";
        }
    }
    FillBitCells(grid, BitCells{0, 0, 8}, QVariant(), texts);
    EXPECT_EQ(BitCellsValue(grid, BitCells{0, 0, 8}, texts), 255) << "Null reads as every flag set";
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("ON"));
    grid.setTextMatrix(0, 3, QStringLiteral("MAYBE"));
    // One cell with neither text makes the whole group unreadable; the caller gets no number
    // rather than one with a guessed bit.
    EXPECT_EQ(BitCellsValue(grid, BitCells{0, 0, 8}, texts), std::nullopt);
    EXPECT_EQ(UnpackFlags(-1, 16), QVector<bool>(16, true)) << "a 16-bit not-set value";
    // The first flag is the lowest bit: 1 + 0 + 4 = 5.
    EXPECT_EQ(PackFlags({true, false, true}), 5);
}

TEST_F(Engines, TenantRecordIsEditedOrAddedUnderItsKey)
{
    record(0, 1, QStringLiteral("first"));
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 990"));
    // Key 0 exists, so its record is edited and keeps entry 1. Key 1 in the next call does not, so
    // a record is added with the key and the label only.
    WriteTenantRecord(*rs, 0, QStringLiteral("key_no"), [](db::Recordset& r) { r.setField(2, QStringLiteral("edited")); });
    WriteTenantRecord(*rs, 1, QStringLiteral("key_no"), [](db::Recordset& r) { r.setField(2, QStringLiteral("added")); });
    EXPECT_EQ(table(), (QStringList{"0/1/edited", "1//added"}));
    EXPECT_TRUE(FindTenantRecord(*rs, 1, QStringLiteral("key_no")));
    EXPECT_FALSE(FindTenantRecord(*rs, 2, QStringLiteral("key_no")));
}

TEST_F(Engines, KeyedRecordIsEditedInPlaceOrAddedWithItsKeys)
{
    record(1, 0, QStringLiteral("one"));
    record(1, 1, QStringLiteral("one again"));
    record(2, 0, QStringLiteral("two"));
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 990"));
    // Makes a writer for one label. The text is captured by value because the inner lambda is used
    // after the outer call has returned.
    const auto label = [](const QString& text) { return [text](db::Recordset& r) { r.setField(2, text); }; };

    WriteKeyedRecord(*rs, {{QStringLiteral("key_no"), 1}, {QStringLiteral("entry_no"), 1}}, label(QStringLiteral("edited")));
    // Only key_no is given, so the match ignores the entry number and the edit leaves it at 0.
    WriteKeyedRecord(*rs, {{QStringLiteral("key_no"), 2}}, label(QStringLiteral("entry kept")));
    WriteKeyedRecord(*rs, {{QStringLiteral("key_no"), 3}, {QStringLiteral("entry_no"), 4}}, label(QStringLiteral("added")));
    WriteKeyedRecord(*rs, {{QStringLiteral("key_no"), 5}}, label(QStringLiteral("no entry")));
    WritePortRecord(*rs, 6, label(QStringLiteral("port first")), QStringLiteral("key_no"));
    // Key 6 was added by the call before, so the find succeeds and the callback that sets keys
    // must not run; only the label changes.
    EditOrAddRecord(*rs, FindKeyedRecord(*rs, {{QStringLiteral("key_no"), 6}}), [](db::Recordset&) { FAIL() << "keys set on a record that was found"; }, label(QStringLiteral("found")));

    EXPECT_EQ(table(), (QStringList{"1/0/one", "1/1/edited", "2/0/entry kept", "3/4/added", "5//no entry",
                                    "6//found"}));
    // All the given keys must match: key 3 exists, but with entry 4.
    EXPECT_FALSE(FindKeyedRecord(*rs, {{QStringLiteral("key_no"), 3}, {QStringLiteral("entry_no"), 0}}));
}

// The writer opens no transaction: what it wrote goes with the caller's rollback, and a value its
// field cannot hold throws to the caller.
TEST_F(Engines, KeyedRecordWritesAreTheCallersToRollBack)
{
    record(1, 0, QStringLiteral("kept"));
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 990"));
    {
        // Never committed, so leaving the block rolls back both the edit of key 1 and the added
        // key 2; the table is read only after that.
        db::Transaction save(*gDbConfig);
        WriteKeyedRecord(*rs, {{QStringLiteral("key_no"), 1}}, [](db::Recordset& r) { r.setField(2, QStringLiteral("lost")); });
        WriteKeyedRecord(*rs, {{QStringLiteral("key_no"), 2}}, [](db::Recordset& r) { r.setField(2, QStringLiteral("lost")); });
        EXPECT_THROW(WriteKeyedRecord(*rs, {{QStringLiteral("key_no"), 3}}, [](db::Recordset& r) { r.setField(1, 300); }),
                     db::DbError);
    }
    EXPECT_EQ(table(), (QStringList{"1/0/kept"}));
}

} // namespace
} // namespace q40::test
