// What the cells of the 500 group store, and show again, when they are left, emptied or typed.
#include "mmc500_fixture.h"
#include "platform/clock.h"

namespace q40::test {
namespace {

// Enough where a tenant has a single record, as in 500 and 508. Tables with a second key, such as
// 501 and 514, write out the full condition, and the single-record tables 504 and 511 use 1 = 1.
const QString kTenant0 = QStringLiteral("tenant_no = 0");

// Emptied cells differ by sheet: 500 stores 255 and shows the default again, while 501 stores the
// default itself. In 500 the value of Id n is in field n + 1. The 506 default splits into one
// digit and four pieces of three, 2 030 045 120 250, so an emptied Off cell stores 45. The 510
// default splits into pieces of two digits. In 508 a limit above 32767 is stored less 65536: 50000
// - 65536 = -15536. A stored -1 there means not set and shows 100.
const SheetCase kStoredCases[] = {
    {"500: a tenant without a record shows the defaults; saved unchanged they are stored, 255 for none",
     500,
     {},
     {{Id("0"), 3, "30"}, {Id("5"), 3, "3"}, {Id("8"), 3, ""}},
     {},
     {{"500", 1, kTenant0, {}, 30}, {"500", 6, kTenant0, {}, 3}, {"500", 9, kTenant0, {}, 255}},
     {{Id("0"), 3, "30"}, {Id("8"), 3, ""}}},
    {"500: an emptied value stores 255 and shows the default again; a typed value is kept",
     500,
     {{"500", {{0, 0}, {1, 45}, {2, 50}}}},
     {{Id("0"), 3, "45"}, {Id("1"), 3, "50"}},
     {{Id("0"), 3, ""}, {Id("2"), 3, "12", true}},
     {{"500", 1, kTenant0, {}, 255}, {"500", 2, kTenant0, {}, 50}, {"500", 3, kTenant0, {}, 12}},
     {{Id("0"), 3, "30"}, {Id("2"), 3, "12"}}},
    {"501: an emptied value stores the row's default; a stored 255 shows as it stands",
     501,
     {{"501", {{0, 0}, {1, 3}, {2, 99}}}, {"501", {{0, 0}, {1, 7}, {2, 255}}}},
     {{Id("3"), 3, "99"}, {Id("7"), 3, "255"}, {Id("0"), 3, "5"}},
     {{Id("3"), 3, ""}},
     {{"501", 2, "tenant_no = 0 AND timer_no = 3", {}, 30}, {"501", 2, "tenant_no = 0 AND timer_no = 0", {}, 5}},
     {{Id("3"), 3, "30"}}},
    {"506: the default 2030045120250 shows code 2 and 30, 45, 120, 250; an emptied mode stores 0",
     506,
     {},
     {{Id("6"), 3, "WARBLE"}, {Id("6"), 4, "30"}, {Id("6"), 5, "45"}, {Id("6"), 6, "120"}, {Id("6"), 7, "250"}},
     {{Id("6"), 3, ""}, {Id("6"), 5, ""}},
     {{"506", 1, "tone_no = 6", {}, 0}, {"506", 3, "tone_no = 6", {}, 45}, {"506", 5, "tone_no = 6", {}, 250}},
     {{Id("6"), 3, "CADENCE"}, {Id("6"), 5, "45"}}},
    {"510: a cleared cell stores its piece of the default; a stored 255 shows the piece",
     510,
     {{"510", {{0, 1}, {1, 12}, {2, 255}, {3, 14}, {4, 15}}}},
     {{Id("1"), 3, "12"}, {Id("1"), 4, "20"}},
     {{Id("1"), 3, ""}},
     {{"510", 1, "ring_no = 1", {}, 10}, {"510", 2, "ring_no = 1", {}, 20}, {"510", 4, "ring_no = 1", {}, 15}},
     {{Id("1"), 3, "10"}}},
    {"508: 50000 typed stores -15536 and shows 50000; an emptied limit stores 100",
     508,
     {{"508", {{0, 0}, {1, 7}, {2, -1}}}},
     {{At(1), 1, "100"}, {At(2), 1, "7"}},
     {{At(1), 1, "50000", true}, {At(2), 1, ""}},
     {{"508", 2, kTenant0, {}, -15536}, {"508", 1, kTenant0, {}, 100}},
     {{At(1), 1, "50000"}, {At(2), 1, "100"}}},
    {"514: an emptied station stores 2000 and shows ALL; an unknown one stores -1 and shows the default",
     514,
     {},
     {{Id("0"), 3, "NONE"}},
     {{Id("0"), 3, ""}, {Id("1"), 3, "9999"}},
     {{"514", 2, "tenant_no = 0 AND tone_no = 0", {}, 2000}, {"514", 2, "tenant_no = 0 AND tone_no = 1", {}, -1}},
     {{Id("0"), 3, "ALL"}, {Id("1"), 3, "NONE"}}},
    {"504: an empty table shows 33 and FIXED; emptied cells store 33 and 0",
     504,
     {},
     {{At(1), 1, "33"}, {At(2), 1, "FIXED"}},
     {{At(1), 1, ""}, {At(2), 1, ""}},
     {{"504", 0, "1 = 1", {}, 33}, {"504", 1, "1 = 1", {}, 0}},
     {{At(1), 1, "33"}, {At(2), 1, "FIXED"}}},
    {"511: not set shows MANUAL, 10 and 10; an unknown mode text stores 255",
     511,
     {{"511", {{0, 255}, {1, 255}, {2, 3}}}},
     {{At(1), 1, "MANUAL"}, {At(2), 1, "10"}, {At(3), 1, "3"}},
     {{At(1), 1, "SOMETIMES"}},
     {{"511", 0, "1 = 1", {}, 255}, {"511", 1, "1 = 1", {}, 10}, {"511", 2, "1 = 1", {}, 3}},
     {{At(1), 1, "MANUAL"}}},
};

// Each case goes through the shared runCase, and its name is added to a failure so that the two
// cases of 500 can be told apart.
TEST_F(Mmc500Sheets, StoredAndEmptiedValues)
{
    for (const SheetCase& c : kStoredCases) {
        SCOPED_TRACE(c.name);
        runCase(c);
    }
}

// With no date stored the date-time sheet offers the PC's clock; a row left empty on Save takes
// the clock's value too.
TEST_F(Mmc500Sheets, DateTimeSheetOffersThePcClock)
{
    // The clock stands still at 14:09 on 16 July 2025 as long as this object lives. Without it the
    // offered values and the stored ones would change with the time of the run.
    const ScopedClockOverride clock(QDateTime(QDate(2025, 7, 16), QTime(14, 9)));
    // The table starts without a record, so the offered values come from the clock. Month and
    // minute are offered in two digits, "07" and "09". The year is stored less 2000 as 25 and
    // Wednesday as 3. After the save the minute is read back from the record and shows as "9", no
    // longer "09".
    const SheetCase offered = {"505: Wednesday 2025-07-16 14:09 offered; the emptied minute saves 9",
                               505,
                               {},
                               {{At(1), 1, "2025"}, {At(2), 1, "07"}, {At(3), 1, "16"}, {At(4), 1, "WEDNESDAY"}, {At(5), 1, "14"}, {At(6), 1, "09"}},
                               {{At(6), 1, ""}},
                               {{"505", 0, "1 = 1", {}, 25}, {"505", 3, "1 = 1", {}, 3}, {"505", 4, "1 = 1", {}, 14}, {"505", 5, "1 = 1", {}, 9}},
                               {{At(1), 1, "2025"}, {At(6), 1, "9"}}};
    // Must run while the clock override is alive, because both opening the sheet and saving the
    // emptied minute ask for the time.
    runCase(offered);
}

} // namespace
} // namespace q40::test
