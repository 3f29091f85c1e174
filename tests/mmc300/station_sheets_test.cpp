// MMC 300-303, 315 and 321: what a port shows from its record and what the save writes.
#include "common/sheet_harness.h"
#include "core/globals.h"
#include <algorithm>

namespace q40::test {
namespace {

constexpr int kPort = 10;

// MMC 300: a port without a record shows each option at its country's default, and an unchanged
// save writes those defaults, which differ by country.
struct CountryCase {
    int country;
    QString callWaiting;    // option id 1, field 2
    QString doNotDisturb;   // option id 2, field 3
};
void PrintTo(const CountryCase& c, std::ostream* os) { *os << "country " << c.country; }

class StationOptions : public SheetHarness, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(StationOptions, ShowCountryDefaultsAndSaveThem)
{
    const CountryCase c = GetParam();
    useFile({.version = 411, .country = c.country, .fixture = QString()});
    addStation(kPort, 1, QStringLiteral("201"));
    ASSERT_NE(open(300), nullptr);
    const int row = rowOfPort(kPort);
    ASSERT_GE(row, 0);
    const int callWaiting = 3, doNotDisturb = 4;   // columns: 2 + option id
    EXPECT_EQ(cell(1, callWaiting), QStringLiteral("Call Waiting"));
    EXPECT_EQ(cell(row, callWaiting), c.callWaiting);
    EXPECT_EQ(cell(row, doNotDisturb), c.doNotDisturb);

    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    const auto code = [](const QString& text) { return text == QStringLiteral("On") ? 1 : 0; };
    EXPECT_EQ(stored(QStringLiteral("300"), 2, QStringLiteral("port_no = ?"), {kPort}), code(c.callWaiting));
    EXPECT_EQ(stored(QStringLiteral("300"), 3, QStringLiteral("port_no = ?"), {kPort}), code(c.doNotDisturb));

    // An emptied option stores "not set" and shows the default again.
    put(row, doNotDisturb, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("300"), 3, QStringLiteral("port_no = ?"), {kPort}), 255);
    reload();
    EXPECT_EQ(cell(rowOfPort(kPort), doNotDisturb), c.doNotDisturb);
}

INSTANTIATE_TEST_SUITE_P(Countries, StationOptions,
                         ::testing::Values(CountryCase{1, "On", "On"}, CountryCase{14, "Off", "Off"},
                                           CountryCase{0, "On", "Off"}),
                         [](const ::testing::TestParamInfo<CountryCase>& info) {
                             return "Country" + std::to_string(info.param.country);
                         });

// MMC 301 and 302: numbers stored from 0 and shown from 1.
struct NumberCase {
    int mmc;
    QVariant stored;   // field 1; invalid: no record
    QString shown;     // column 2
    QVariant saved;    // field 1 after an unchanged save
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " " << c.stored.toString().toStdString(); }

class StoredNumber : public SheetHarness, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(StoredNumber, ShowsFromOne)
{
    const NumberCase c = GetParam();
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    if (c.stored.isValid())
        putRecord(QString::number(c.mmc), {{0, kPort}, {1, c.stored}});
    ASSERT_NE(open(c.mmc), nullptr);
    const int row = rowOfPort(kPort);
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, 2), c.shown);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QString::number(c.mmc), 1, QStringLiteral("port_no = ?"), {kPort}), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, StoredNumber,
    ::testing::Values(NumberCase{301, QVariant(), "1", 0}, NumberCase{301, 255, "1", 0}, NumberCase{301, 9, "10", 9},
                      NumberCase{302, 0, "1", 0}, NumberCase{302, 98, "99", 98}, NumberCase{302, 99, "", -1},
                      NumberCase{302, -1, "", -1}, NumberCase{302, QVariant(), "", -1}),
    [](const ::testing::TestParamInfo<NumberCase>& info) {
        return "Mmc" + std::to_string(info.param.mmc) + "Case" + std::to_string(info.index);
    });

// A value its field cannot hold fails the whole save: the rows before it are not written either,
// the sheet stays changed and the user is told.
TEST_F(SheetHarness, ValueTheFieldCannotHoldWritesNothing)
{
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    addStation(kPort + 1, 1, QStringLiteral("202"));
    putRecord(QStringLiteral("301"), {{0, kPort}, {1, 4}});
    ASSERT_NE(open(301), nullptr);
    const int first = std::min(rowOfPort(kPort), rowOfPort(kPort + 1));
    const int second = std::max(rowOfPort(kPort), rowOfPort(kPort + 1));
    put(first, 2, QStringLiteral("9"));
    put(second, 2, QStringLiteral("300"));   // stored 299: more than a byte holds
    EXPECT_FALSE(save());
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_FALSE(messages().isEmpty());
    EXPECT_EQ(recordCount(QStringLiteral("301")), 1);
    EXPECT_EQ(stored(QStringLiteral("301"), 1, QStringLiteral("port_no = ?"), {kPort}), 4);
}

// MMC 303: the list is compacted on save, keeps one record of five -1 when empty, and shows
// every stored group even when there are more groups than slot rows.
class GroupList : public SheetHarness {
protected:
    void numberStations(int count)
    {
        useFile();
        for (int i = 0; i < count; ++i)
            addStation(kPort + i, 1, QString::number(201 + i));
    }
    int firstRow() const { return grid().fixedRows(); }
};

TEST_F(GroupList, EmptyListKeepsOneRecordOfNone)
{
    numberStations(3);
    putRecord(QStringLiteral("303"), {{0, kPort}, {1, kPort + 1}, {2, -1}, {3, -1}, {4, -1}});
    ASSERT_NE(open(303), nullptr);
    EXPECT_EQ(rowTexts(firstRow(), 2, 6), (QStringList{"201", "202", "", "", ""}));
    put(firstRow(), 2, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("303")), 1);
    for (int field = 0; field < 5; ++field)
        EXPECT_EQ(stored(QStringLiteral("303"), field), -1) << field;
    reload();
    EXPECT_EQ(rowTexts(firstRow(), 2, 6), (QStringList{"", "", "", "", ""}));
}

TEST_F(GroupList, GapsCloseUpAtTheNextFill)
{
    numberStations(3);
    ASSERT_NE(open(303), nullptr);
    put(firstRow(), 2, QStringLiteral("201"));
    put(firstRow() + 2, 2, QStringLiteral("203"));
    put(firstRow() + 2, 3, QStringLiteral("999"));   // no port has it: -1
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("303")), 2);
    EXPECT_EQ(stored(QStringLiteral("303"), 1, QStringLiteral("port_no = ?"), {kPort + 2}), -1);
    reload();
    EXPECT_EQ(cell(firstRow(), 2), QStringLiteral("201"));
    EXPECT_EQ(cell(firstRow() + 1, 2), QStringLiteral("203"));
    EXPECT_EQ(cell(firstRow() + 2, 2), QString());
}

TEST_F(GroupList, MoreGroupsThanSlotsAllShowAndStay)
{
    numberStations(2);
    ASSERT_NE(open(303), nullptr);
    const int slotRows = grid().rows() - firstRow();
    closeSheet();
    const int groups = slotRows + 2;
    for (int g = 0; g < groups; ++g)
        putRecord(QStringLiteral("303"), {{0, kPort + g % 2}, {1, -1}, {2, -1}, {3, -1}, {4, -1}});
    ASSERT_NE(open(303), nullptr);
    ASSERT_EQ(grid().rows() - firstRow(), groups);
    for (int g = 0; g < groups; ++g)
        EXPECT_EQ(cell(firstRow() + g, 2), QString::number(201 + g % 2)) << g;
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("303")), groups);
}

// MMC 315: the sheet opens cleared whatever is stored; a save writes one record, field i the
// port of row i (-1 for an empty row or an unknown number).
TEST_F(SheetHarness, ExchangeListIsOneRecord)
{
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    putRecord(QStringLiteral("315"), {{0, kPort}, {1, kPort}});
    ASSERT_NE(open(315), nullptr);
    EXPECT_EQ(grid().rows() - grid().fixedRows(), 2);
    EXPECT_EQ(cell(0, 1), QString());
    EXPECT_EQ(cell(1, 1), QString());
    put(0, 1, QStringLiteral("999"));
    put(1, 1, QStringLiteral("201"));
    ASSERT_TRUE(save());
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("315")), 1);
    EXPECT_EQ(stored(QStringLiteral("315"), 0), -1);
    EXPECT_EQ(stored(QStringLiteral("315"), 1), kPort);
}

// MMC 321: every cell is a record of its own; texts show as stored and are saved trimmed.
TEST_F(SheetHarness, TableTextsOneRecordPerCell)
{
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    putRecord(QStringLiteral("321"), {{0, kPort}, {1, 1}, {2, QStringLiteral(" ab ")}});
    putRecord(QStringLiteral("321"), {{0, kPort}, {1, 2}, {2, QStringLiteral("   ")}});
    ASSERT_NE(open(321), nullptr);
    const int row = rowOfPort(kPort);
    EXPECT_EQ(rowTexts(row, 2, 5), (QStringList{"", " ab ", "", ""}));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("321"), QStringLiteral("port_no = ?"), {kPort}), 4);
    EXPECT_EQ(stored(QStringLiteral("321"), 2, QStringLiteral("port_no = ? AND table_no = 1"), {kPort}), QStringLiteral("ab"));
    EXPECT_EQ(stored(QStringLiteral("321"), 2, QStringLiteral("port_no = ? AND table_no = 0"), {kPort}), QString());
}

} // namespace
} // namespace q40::test
