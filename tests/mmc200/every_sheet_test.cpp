// Every sheet of the group in a new file, as a new user meets it: it opens laid out and filled,
// says nothing, and can be saved, but for the summaries 215 and 218, which have no rows.
#include "mmc200_fixture.h"
#include <QDir>
#include <QTest>

namespace q40::test {
namespace {

TEST_F(Mmc200Fixture, EverySheetOpensFilledInANewFile)
{
    useStations();
    putRecord(QStringLiteral("221"), {{0, kPortA}, {1, 1}});   // an executive, for MMC 222
    const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR");
    for (int mmc = 201; mmc <= 225; ++mmc) {
        SCOPED_TRACE(mmc);
        const qsizetype told = messages().size();
        ASSERT_NE(open(mmc), nullptr);
        if (mmc == 215 || mmc == 218) {
            EXPECT_EQ(grid().rows(), grid().fixedRows()) << "a summary without rows";
        } else {
            EXPECT_EQ(messages().size(), told) << messages().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
            EXPECT_FALSE(grid().textMatrix(0, 0).isEmpty()) << "a title";
        }
        // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps every sheet.
        if (!shots.isEmpty()) {
            QTest::qWait(20);
            sheet()->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc%1.png").arg(mmc)));
        }
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
