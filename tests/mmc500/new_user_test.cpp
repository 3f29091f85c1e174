// Every sheet of the group as a new user meets it in a new file: it opens with its titles and
// plausible values, takes an edit through the editing rules, and shows the saved value after
// Reload and after the file was closed and opened again.
#include "mmc500_fixture.h"

namespace q40::test {
namespace {

struct FirstUse {
    int mmc;
    CellText title;               // a heading of the layout
    CellText value;               // a value shown in the new file
    std::vector<CellEdit> typed;
};

const FirstUse kSheets[] = {
    {500, {At(0), 3, "Value"}, {Id("0"), 1, "Attd Recall"}, {{Id("1"), 3, "25", true}}},
    {501, {At(0), 1, "Timer"}, {Id("3"), 3, "30"}, {{Id("10"), 3, "50", true}}},
    {502, {At(0), 2, "No Answer"}, {At(1), 2, "30"}, {{At(1), 2, "45", true}}},
    {503, {At(0), 1, "Trunk"}, {At(1), 3, "10"}, {{At(1), 2, "15", true}}},
    {504, {At(1), 0, "Inter-Digit Timer"}, {At(1), 1, "33"}, {{At(1), 1, "40", true}}},
    {505, {At(4), 0, "Weekday"}, {At(1), 0, "Year"}, {{At(3), 1, "20", true}}},
    {506, {At(1), 4, "On"}, {Id("2"), 3, "CADENCE"}, {{Id("2"), 4, "60", true}}},
    {507, {At(0), 2, "Start Minute"}, {At(3), 0, "2"}, {{At(1), 1, "8", true}, {At(1), 2, "30", true}}},
    {508, {At(1), 0, "Call Limit"}, {At(2), 1, "100"}, {{At(2), 1, "60", true}}},
    {510, {At(0), 3, "Pattern 1"}, {Id("1"), 3, "10"}, {{Id("1"), 4, "25", true}}},
    {511, {At(3), 0, "Second Level"}, {At(1), 1, "MANUAL"}, {{At(3), 1, "12", true}}},
    {512, {At(0), 1, "Month"}, {At(60), 0, "60"}, {{At(1), 1, "12", true}, {At(1), 2, "25", true}}},
    {513, {At(2), 0, "Alarm 2"}, {At(1), 1, ""}, {{At(3), 1, "6", true}, {At(3), 2, "45", true}}},
    {514, {At(0), 3, "Station"}, {Id("0"), 3, "NONE"}, {{Id("2"), 3, "201", true}}},
    {515, {At(0), 4, "End Month"}, {At(20), 0, "19"}, {{At(1), 1, "2026", true}, {At(1), 2, "1", true}, {At(1), 3, "1", true}, {At(1), 4, "1", true}, {At(1), 5, "6", true}}},
};

std::vector<CellText> typedCells(const FirstUse& s)
{
    std::vector<CellText> cells;
    for (const CellEdit& e : s.typed)
        cells.push_back({e.row, e.col, e.text});
    return cells;
}

TEST_F(Mmc500Sheets, EverySheetOpensTakesAnEditAndKeepsIt)
{
    addStation(16, 1, "201");   // a station and a trunk for the port sheets
    addStation(17, 6, "701");
    for (const FirstUse& s : kSheets) {
        SCOPED_TRACE(s.mmc);
        ASSERT_TRUE(openAndExpect(s.mmc, {s.title, s.value}));
        EXPECT_TRUE(sheet()->caption().contains(QString::number(s.mmc) + QLatin1Char(' '))) << sheet()->caption().toStdString();
        applyEdits(s.typed);
        EXPECT_TRUE(sheet()->sheetChanged());
        ASSERT_TRUE(save());
        ASSERT_NE(reload(), nullptr);
        expectCells(typedCells(s));
        reopenFile();
        ASSERT_TRUE(openAndExpect(s.mmc, typedCells(s)));
        closeSheet();
    }
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

} // namespace
} // namespace q40::test
