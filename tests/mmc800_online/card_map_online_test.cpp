// The card map and the country on-line, against the simulated telephone system: the sheet shows
// the system's cards, a saved card reaches it as the card map and then the port table, and a
// new country changes only the system's country item and ends the session.
#include "common/cell_editing.h"
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "platform/db/database.h"
#include "shell/ui/mdi_konfo.h"
#include "sheet/sheet_commands.h"
#include "sheet/ui/frm_child.h"
#include <QDir>
#include <QTest>

namespace q40::test {
namespace {

constexpr int kCardMapItem = 144;
constexpr int kPortTableItem = 145;
constexpr int kCountryItem = 131;

class CardMapOnLine : public OnLineSheetTest {
protected:
    CardMapOnLine() : OnLineSheetTest({.firstRunSettings = true, .onLine = true}) {}

    // The system: a 16-port station card in the first slot and a trunk card in the third.
    void seedSystem(db::Database& system) override
    {
        system.execute(QStringLiteral("UPDATE 806 SET card_id = 48 WHERE cabinet_no = 0 and slot_no = 0"));
        system.execute(QStringLiteral("UPDATE 806 SET card_id = 38 WHERE cabinet_no = 0 and slot_no = 2"));
        for (int port = 0; port <= 237; ++port) {
            const int cabinet = port < 136 ? 0 : 1;
            const int device = port < 16 ? 0 : (port >= 48 && port < 56 ? 6 : 255);
            system.execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, ?, ?, ?)"),
                           {port, device, cabinet, (port - cabinet * 136) / 24, (port - cabinet * 136) % 24});
        }
        system.execute(QStringLiteral("INSERT INTO 812 VALUES (1)"));
    }
};

TEST_F(CardMapOnLine, ShowsTheSystemsCardsAndSendsASavedCardWithItsPorts)
{
    FrmChild* sheet = openFromTree(QStringLiteral("806 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& cards = sheet->grdForm();
    EXPECT_EQ(cards.textMatrix(1, 1), QStringLiteral("16SLI"));
    EXPECT_EQ(cards.textMatrix(3, 1), QStringLiteral("8TRK"));
    EXPECT_EQ(cards.textMatrix(1, 2), QStringLiteral("IN SERVICE")) << "the slot's option is shown on-line";
    EXPECT_GT(cards.colWidth(2), 0);
    GridModel& ports = sheet->grdToll();
    EXPECT_TRUE(ports.visible());
    ASSERT_EQ(ports.rows(), ports.fixedRows() + 16) << "the ports of the first slot's card";
    EXPECT_EQ(ports.textMatrix(1, 2), QStringLiteral("SLT"));
    cards.select(3, 1);
    EXPECT_EQ(ports.rows(), ports.fixedRows() + 8);
    EXPECT_EQ(ports.textMatrix(2, 2), QStringLiteral("LOOP TRUNK"));

    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the sheet with its port list.
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        sheet->frameWidget()->showMaximized();
        QTest::qWait(50);
        window_->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc806_online.png")));
    }

    ASSERT_TRUE(ChooseInCell(cards, 2, 1, QStringLiteral("8DLI")));
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    EXPECT_EQ(uploads(), (std::vector<int>{kCardMapItem, kPortTableItem}));
    bool cardSent = false;
    for (const auto& row : sim_.configRows(QStringLiteral("806")))
        cardSent = cardSent || (row[0].toInt() == 0 && row[1].toInt() == 1 && row[2].toInt() == 18);
    EXPECT_TRUE(cardSent);
    int digitalPorts = 0;
    for (const auto& row : sim_.configRows(QStringLiteral("8061")))
        digitalPorts += row[0].toInt() >= 24 && row[0].toInt() < 32 && row[1].toInt() == 1;
    EXPECT_EQ(digitalPorts, 8) << "the card's eight ports are digital phones in the system";
    EXPECT_TRUE(gOnLine);
}

TEST_F(CardMapOnLine, ANewCountryChangesOnlyTheSystemsCountryAndEndsTheSession)
{
    FrmChild* sheet = openFromTree(QStringLiteral("812 "));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm().textMatrix(1, 0), QStringLiteral("Argentina"));
    ASSERT_TRUE(ChooseInCell(sheet->grdForm(), 1, 0, QStringLiteral("Germany")));
    sim_.clearLog();
    SaveSheet(*sheet);
    EXPECT_EQ(uploads(), std::vector<int>{kCountryItem});
    const auto country = sim_.configRows(QStringLiteral("812"));
    ASSERT_EQ(country.size(), 1u);
    EXPECT_EQ(country[0][0].toInt(), 14);
    EXPECT_EQ(gCountryId, 1) << "on-line the program's country is not changed by the save";
    ASSERT_TRUE(eventually([] { return !gOnLine; }));
    EXPECT_TRUE(eventually([this] { return sim_.openConnections() == 0; }));
}

} // namespace
} // namespace q40::test
