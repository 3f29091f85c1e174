// Every network sheet of MMC 830-839 in a new file, as a new user tries it: it opens with its
// titles and plausible values, takes a choice from a cell's list (or a typed value), saves it and
// shows it again after Reload and after the file is closed and opened again.
#include "mmc830_fixture.h"

namespace q40::test {
namespace {

class NetworkSheet830;

struct RoundTrip830 {
    int mmc;
    std::function<void(NetworkSheet830&)> prepare;   // cards, or cells the row needs
    int row;
    int col;
    QString title;           // of the cell's column
    QString shownInNewFile;
    QString entered;         // chosen from the list, or typed when the cell has none
    bool typed;
    QString where;           // the record written
    int field;
    QVariant stored;
};
void PrintTo(const RoundTrip830& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class NetworkSheet830 : public Mmc830, public ::testing::WithParamInterface<RoundTrip830> {
public:
    using Mmc830::placeCard;
    using Mmc830::put;
};

TEST_P(NetworkSheet830, OpensSavesAndShowsTheSavedValue)
{
    const RoundTrip830 c = GetParam();
    useFile();
    if (c.mmc == 831)
        placeCard(0, 2, 64);
    ASSERT_NE(open(c.mmc), nullptr);
    EXPECT_EQ(cell(0, c.col), c.title);
    EXPECT_EQ(cell(c.row, c.col), c.shownInNewFile);
    if (c.prepare)
        c.prepare(*this);
    ASSERT_TRUE(c.typed ? type(c.row, c.col, c.entered) : choose(c.row, c.col, c.entered));
    ASSERT_TRUE(save()) << messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(QString::number(c.mmc), c.field, c.where), c.stored);
    ASSERT_NE(reload(), nullptr);
    EXPECT_EQ(cell(c.row, c.col), c.entered);
    reopenFile();
    ASSERT_NE(open(c.mmc), nullptr);
    EXPECT_EQ(cell(c.row, c.col), c.entered);
}

const QString kAll = QStringLiteral("1 = 1");

INSTANTIATE_TEST_SUITE_P(
    Sheets, NetworkSheet830,
    ::testing::Values(
        RoundTrip830{830, nullptr, 4, 1, "Value", "Auto", "100M Full", false, kAll, 17, 4},
        RoundTrip830{831, nullptr, 1, 5, "LAN Speed", "Auto", "10M Full", false, "cabinet_no = 0 AND slot_no = 2", 14, 2},
        RoundTrip830{832, nullptr, 1, 8, "Type", "None", "Strip", false, "in_out = 0 AND table_no = 0", 9, 1},
        RoundTrip830{833,
                     [](NetworkSheet830& t) {
                         for (int col = 1; col <= 3; ++col)
                             t.put(1, col, QStringLiteral("10"));
                     },
                     1, 4, "IP 4", "", "5", true, "table_no = 0 AND entry_no = 0", 5, 5},
        RoundTrip830{834, nullptr, 3, 1, "Value", "G.711", "G.729", false, kAll, 2, 1},
        RoundTrip830{835, nullptr, 2, 1, "Value", "Off", "On", false, kAll, 1, 1},
        RoundTrip830{836, nullptr, 1, 1, "Value", "Off", "On", false, "item = 0", 2, 1},
        RoundTrip830{837, nullptr, 2, 1, "Value", "G.711", "G.723", false, "item = 0", 16, 2},
        RoundTrip830{838, nullptr, 1, 1, "IP Address", "", "10.0.0.9", true, "entry = 0", 2, 10},
        RoundTrip830{839, nullptr, 1, 8, "Contact Name", "", "Lobby", true, "table = 0 AND item = 2", 2, int('L')}),
    [](const ::testing::TestParamInfo<RoundTrip830>& info) { return "Mmc" + std::to_string(info.param.mmc); });

} // namespace
} // namespace q40::test
