// Two 4-bit codes in one byte, each shown through its own column's texts.
#include "common/program_db_copies.h"
#include "core/globals.h"
#include "mmc/common/nibble_pair.h"
#include "platform/db/database.h"
#include "sheet/save_refusal.h"
#include "sheet/windowless_sheet.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace q40::test {
namespace {

// A value list of one MMC: codes from 40 (the low cell, column 2) and from 50 (the high cell,
// column 3); the wording "SAME" stands in both ranges, "OTHER" in neither.
class NibblePairTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(CopyProgramDb(QStringLiteral("SheetInfo_Q40.mdb"), dir_.filePath(QStringLiteral("ref.mdb"))));
        // The reference database in its global place: the refusals take their texts from it.
        gDbSheetInfo = db::Database::open(dir_.filePath(QStringLiteral("ref.mdb")));
        db::Database* reference_ = gDbSheetInfo.get();
        const QStringList fields{QStringLiteral("mmc_no"), QStringLiteral("text_id"), QStringLiteral("english")};
        const QList<QPair<int, QString>> texts{{40, "LOW 0"}, {42, "LOW 2"}, {46, "SAME"}, {50, "HIGH 0"}, {51, "HIGH 1"}, {56, "SAME"}, {60, "OTHER"}};
        for (const auto& [id, text] : texts)
            InsertRow(*reference_, QStringLiteral("item_select"), fields, {9999, id, text});
        list_ = reference_->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = 9999"));
        grid_.setRows(2);
        grid_.setCols(4);
        grid_.setFixedRows(1);
        grid_.setFixedCols(2);
    }

    void TearDown() override
    {
        list_.reset();
        gDbSheetInfo.reset();
    }

    int byteOf(const QString& low, const QString& high)
    {
        grid_.setTextMatrix(1, 2, low);
        grid_.setTextMatrix(1, 3, high);
        return NibblePairByte(*list_, grid_, 1, kPair);
    }

    const NibblePair kPair{{2, 40}, {3, 50}};
    QTemporaryDir dir_;
    std::unique_ptr<db::Recordset> list_;
    GridModel grid_;
};

TEST_F(NibblePairTest, TextsAndBytesGoBothWays)
{
    const auto texts = NibblePairTexts(*list_, kPair, 0x12);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->first, QStringLiteral("LOW 2"));
    EXPECT_EQ(texts->second, QStringLiteral("HIGH 1"));
    EXPECT_FALSE(NibblePairTexts(*list_, kPair, 255));
    EXPECT_FALSE(NibblePairTexts(*list_, kPair, QVariant()));

    EXPECT_EQ(byteOf(QStringLiteral("LOW 2"), QStringLiteral("HIGH 1")), 0x12);
    EXPECT_EQ(byteOf(QString(), QString()), 0) << "empty cells store 0";
    EXPECT_EQ(byteOf(QStringLiteral(" low 2 "), QString()), 0x02) << "trimmed, any case";
    // A wording both ranges hold is each column's own code.
    EXPECT_EQ(byteOf(QStringLiteral("SAME"), QStringLiteral("SAME")), 0x66);
}

TEST_F(NibblePairTest, ATextOfNoneOfItsColumnsTextsIsRefused)
{
    for (const auto& [low, high] : {std::pair{"OTHER", ""}, std::pair{"", "LOW 0"}, std::pair{"LOW 2", "nonsense"}})
        EXPECT_THROW(byteOf(QString::fromUtf8(low), QString::fromUtf8(high)), SaveRefusal) << low << " " << high;
}

} // namespace
} // namespace q40::test
