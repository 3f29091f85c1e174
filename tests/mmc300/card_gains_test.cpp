// MMC 324: one column per gain card; the card option, then each port's value and mode.
#include "common/sheet_harness.h"
#include "rules/mmc_rules.h"
#include <QDir>
#include <QTest>

namespace q40::test {
namespace {

class CardGains : public SheetHarness {
protected:
    // A file with a station and a card 59 in cabinet 1 slot 3 (stored 0 and 2) and a card 72 in
    // cabinet 1 slot 5 (stored 0 and 4).
    void useFileWithCards()
    {
        useFile();
        addStation(10, 0, QStringLiteral("201"));
        execute(QStringLiteral("UPDATE 806 SET card_id = 59 WHERE cabinet_no = 0 AND slot_no = 2"));
        execute(QStringLiteral("UPDATE 806 SET card_id = 72 WHERE cabinet_no = 0 AND slot_no = 4"));
    }
    int columnOfSlot(int shownSlot) const
    {
        for (int col = grid().fixedCols(); col < grid().cols(); ++col) {
            if (cell(1, col) == QString::number(shownSlot))
                return col;
        }
        return -1;
    }
    static QVariant field(int slot, int f)
    {
        return stored(QStringLiteral("324"), f, QStringLiteral("lpno = 0 AND slot = ?"), {slot});
    }
};

TEST_F(CardGains, CardWithoutRecordShowsDefaultsAndSavesThem)
{
    useFileWithCards();
    ASSERT_NE(open(324), nullptr);
    ASSERT_EQ(grid().cols() - grid().fixedCols(), 2);
    const int col = columnOfSlot(3);
    ASSERT_GE(col, 0);
    EXPECT_EQ(cell(0, col), QStringLiteral("1"));
    EXPECT_EQ(cell(2, col), QStringLiteral("Disabled"));   // text 0
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(cell(3 + 2 * k, col), QString()) << k;
        EXPECT_EQ(cell(4 + 2 * k, col), QStringLiteral("Auto")) << k;   // text 10
    }
    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the sheet with its two cards.
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        sheet()->resize(700, 800);
        QTest::qWait(50);
        sheet()->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc324_sheet.png")));
    }
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(field(2, 2), 0);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(field(2, 4 + 3 * k), k);
        EXPECT_EQ(field(2, 5 + 3 * k), 0);
        EXPECT_EQ(field(2, 6 + 3 * k), -1);
    }
}

// Port values are 0 to 65535 kept in a signed 16-bit field.
struct ValueCase {
    QVariant stored;
    QString shown;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.stored.toString().toStdString(); }

class PortValue : public CardGains, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PortValue, ShowsUnsigned)
{
    const ValueCase c = GetParam();
    useFileWithCards();
    putRecord(QStringLiteral("324"), {{0, 0}, {1, 2}, {2, 1}, {5, 3}, {6, c.stored}});
    ASSERT_NE(open(324), nullptr);
    const int col = columnOfSlot(3);
    EXPECT_EQ(cell(2, col), QStringLiteral("Enabled"));
    EXPECT_EQ(cell(3, col), c.shown);
    EXPECT_EQ(cell(4, col), QStringLiteral("0 dB"));   // text 13
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(field(2, 6), c.stored.isNull() ? QVariant(-1) : c.stored);
    EXPECT_EQ(field(2, 5), 3);
}

INSTANTIATE_TEST_SUITE_P(Values, PortValue,
                         ::testing::Values(ValueCase{-3, "65533"}, ValueCase{-2, "65534"}, ValueCase{-1, ""},
                                           ValueCase{QVariant(), ""}, ValueCase{0, "0"}, ValueCase{32767, "32767"}));

// A value the field cannot hold refuses the save: nothing is written, the sheet keeps it.
TEST_F(CardGains, ValueAboveTheRangeIsRefused)
{
    useFileWithCards();
    ASSERT_NE(open(324), nullptr);
    const int col = columnOfSlot(5);
    put(2, columnOfSlot(3), QStringLiteral("Enabled"));
    put(5, col, QStringLiteral("70000"));
    EXPECT_FALSE(save());
    EXPECT_EQ(recordCount(QStringLiteral("324")), 0);
    EXPECT_TRUE(sheet()->sheetChanged());
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(QStringLiteral("70000"))) << messages().last().toStdString();

    put(5, col, QStringLiteral("65535"));   // stored as -1: shown empty again
    ASSERT_TRUE(save());
    EXPECT_EQ(field(4, 9), -1);
    reload();
    EXPECT_EQ(cell(5, columnOfSlot(5)), QString());
}

// Only the card option and the port modes are edited, each chosen from its list; the values
// are the system's.
TEST_F(CardGains, ModesAreChosenFromTheirLists)
{
    useFileWithCards();
    ASSERT_NE(open(324), nullptr);
    const int col = columnOfSlot(3);
    const auto editable = [&](int row) {
        SetEditableOfCell(sheet(), 324, row, col);
        return grid().editable() == 2;
    };
    const auto list = [&](int row) {
        grid().setComboList(QString());
        SetComboListOfMmc(sheet(), 324, row, col, 0);
        return grid().comboList();
    };
    EXPECT_EQ((QList<bool>{editable(2), editable(3), editable(4), editable(33), editable(34)}),
              (QList<bool>{true, false, true, false, true}));
    EXPECT_EQ(list(2), QStringLiteral("Disabled|Enabled"));
    EXPECT_EQ(list(34), QStringLiteral("Auto|-6 dB|-3 dB|0 dB|+3 dB|+6 dB|+9 dB|+12 dB|Mute"));
    EXPECT_EQ(list(3), QString());
    EXPECT_FALSE(type(3, col, QStringLiteral("12")));

    put(4, col, QStringLiteral("+3 dB"));
    ASSERT_TRUE(save());
    EXPECT_EQ(field(2, 5), 4);
    reopenFile();
    ASSERT_NE(open(324), nullptr);
    EXPECT_EQ(cell(4, columnOfSlot(3)), QStringLiteral("+3 dB"));
}

} // namespace
} // namespace q40::test
