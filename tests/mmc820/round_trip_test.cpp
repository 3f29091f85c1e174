// Every network sheet of MMC 820-829 in a new file, as a new user tries it: it opens with its
// titles and plausible values, takes a choice from a cell's list, saves it and shows it again
// after Reload and after the file is closed and opened again.
#include "mmc820_fixture.h"

namespace q40::test {
namespace {

// One case of the suite: the cell at row and col is edited, and where, key and field locate the
// value it must leave in the MMC's table. A sheet may show one thing and store another, so chosen
// is the text put into the cell while stored is the code expected in the file, such as "Used" and
// 1 for MMC 820.
struct RoundTrip {
    int mmc;
    std::function<void(Mmc820&)> prepare;   // cards, stations, the selector
    int row;
    int col;
    QString title;           // of the cell's column
    QString shownInNewFile;
    QString chosen;
    QString where;           // the record written
    QVariantList key;
    int field;
    QVariant stored;
};
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << "MMC " << c.mmc; }

// The using-declarations make the fixture's helpers callable from the prepare lambdas, which are
// not members. Those lambdas cast Mmc820 down to NetworkSheet, which is valid only because the
// test passes its own object.
class NetworkSheet : public Mmc820, public ::testing::WithParamInterface<RoundTrip> {
public:
    using Mmc820::addStation;
    using Mmc820::placeCard;
    using Mmc820::putRecord;
    using Mmc820::selectGroup;
};

TEST_P(NetworkSheet, OpensSavesAndShowsTheSavedValue)
{
    const RoundTrip c = GetParam();
    useFile();
    // Cards and stations are put in place before the sheet opens, so that it is filled with them
    // present. A case with nullptr needs none.
    if (c.prepare)
        c.prepare(*this);
    ASSERT_NE(open(c.mmc), nullptr);
    // The case for MMC 823 checks the record with cos_no 6, so group 6 has to be selected again
    // each time the sheet has been opened or reloaded, before a cell is read.
    const auto prepareSelector = [&] {
        if (c.mmc == 823)
            selectGroup(6);
    };
    prepareSelector();
    EXPECT_EQ(cell(0, c.col), c.title);
    EXPECT_EQ(cell(c.row, c.col), c.shownInNewFile);
    ASSERT_TRUE(choose(c.row, c.col, c.chosen));
    ASSERT_TRUE(save()) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(QString::number(c.mmc), c.field, c.where, c.key), c.stored);
    ASSERT_NE(reload(), nullptr);
    prepareSelector();
    EXPECT_EQ(cell(c.row, c.col), c.chosen);
    // Reload alone leaves the file open; closing it and opening it again shows that the value
    // reached the file itself.
    reopenFile();
    ASSERT_NE(open(c.mmc), nullptr);
    prepareSelector();
    EXPECT_EQ(cell(c.row, c.col), c.chosen);
}

// This condition holds for every record; the cases using it bind no key.
const QString kAll = QStringLiteral("1 = 1");

// The stored codes do not always equal the shown text: in the case for MMC 826, choosing cabinet
// "2" stores 1.
INSTANTIATE_TEST_SUITE_P(
    Sheets, NetworkSheet,
    ::testing::Values(
        RoundTrip{820, nullptr, 2, 3, "Use", "Not Used", "Used", "entry_no = ?", {1}, 7, 1},
        RoundTrip{821, [](Mmc820& t) { static_cast<NetworkSheet&>(t).placeCard(0, 2, 18); }, 1, 2, "LAN Speed", "Auto", "100M Full", "cabinet_no = ? AND slot_no = ?", {0, 2}, 2, 4},
        RoundTrip{822, [](Mmc820& t) { static_cast<NetworkSheet&>(t).addStation(241, 5, "3001"); }, 1, 3, "Port Type", "Standard", "SIP Phone", "port_no = ?", {241}, 1, 5},
        RoundTrip{823, nullptr, 2, 3, "Setting", "Enable", "Disable", "cos_no = ?", {6}, 2, 0},
        RoundTrip{824,
                  [](Mmc820& t) {
                      // The station and the record both exist before the sheet opens; the 255 in
                      // field 2 is what the cell shows as "Off", and choosing "On" replaces it
                      // with 1.
                      static_cast<NetworkSheet&>(t).addStation(694, 1, "5694");
                      NetworkSheet::putRecord("824", {{0, 0}, {1, "Lobby"}, {2, 255}});
                  },
                  1,
                  3,
                  "Name Display",
                  "Off",
                  "On",
                  "entry_no = ?",
                  {0},
                  2,
                  1},
        RoundTrip{825, nullptr, 1, 2, "Value", "On", "Off", kAll, {}, 0, 0},
        RoundTrip{826, [](Mmc820& t) { static_cast<NetworkSheet&>(t).placeCard(0, 1, 13); }, 1, 1, "Cabinet", "1", "2", "entry_no = ?", {0}, 1, 1},
        RoundTrip{828, [](Mmc820& t) { static_cast<NetworkSheet&>(t).placeCard(1, 6, 61); }, 4, 3, "Answer", "Disable", "Enable", kAll, {}, 3, 1},
        RoundTrip{829, nullptr, 2, 1, "Value", "Disable", "Enable", "prt_port = ?", {19}, 2, 1}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return "Mmc" + std::to_string(info.param.mmc); });

} // namespace
} // namespace q40::test
