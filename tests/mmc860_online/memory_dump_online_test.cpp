// MMC 990 on-line, against the simulated telephone system: the sheet shows the dump the system
// sends, two rows a block led by their addresses (the upper half of the address space too);
// Save exports the dump to a text file and changes nothing in the file.
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include "shell/ui/mdi_konfo.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace q40::test {
namespace {

// A block whose byte k (1..32) is the two characters of k in hexadecimal.
QVariantList block(const QString& address)
{
    QVariantList values{address};
    for (int k = 1; k <= 32; ++k) {
        const QString pair = QStringLiteral("%1").arg(k, 2, 16, QLatin1Char('0')).toUpper();
        values << QString(pair.at(0)) << QString(pair.at(1));
    }
    return values;
}

void addBlock(db::Database& system, const QString& address)
{
    QString marks = QStringLiteral("?");
    for (int i = 0; i < 64; ++i)
        marks += QStringLiteral(", ?");
    system.execute(QStringLiteral("INSERT INTO 990 VALUES (%1)").arg(marks), block(address));
}

class MemoryDumpOnLine : public OnLineSheetTest {
protected:
    void seedSystem(db::Database& system) override
    {
        addBlock(system, QStringLiteral("1a00"));
        addBlock(system, QStringLiteral("80000000"));
    }
};

TEST_F(MemoryDumpOnLine, BlocksShowAsTwoRowsLedByTheirAddressesAndSaveExportsOnly)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    dialogs_.queueInput(QStringLiteral("1A00"));   // the address the dump starts at
    FrmChild* sheet = openFromTree(QStringLiteral("990 "));
    ASSERT_NE(sheet, nullptr);
    const GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 4);
    const int first = grid.fixedRows();
    EXPECT_EQ(grid.textMatrix(first, 0), "00001A00") << "lower-case digits read as upper case";
    EXPECT_EQ(grid.textMatrix(first + 1, 0), "00001A10");
    EXPECT_EQ(grid.textMatrix(first + 2, 0), "80000000") << "the upper half of the address space";
    EXPECT_EQ(grid.textMatrix(first + 3, 0), "80000010");
    EXPECT_EQ(grid.textMatrix(first, 1), "01");
    EXPECT_EQ(grid.textMatrix(first, 16), "10");
    EXPECT_EQ(grid.textMatrix(first + 1, 1), "11") << "the second row holds bytes 17 to 32";
    EXPECT_EQ(grid.textMatrix(first + 1, 16), "20");
    EXPECT_TRUE(sheet->tbrChild().buttonEnabled(SheetButton::Save));

    const auto count990 = [] {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 990"));
        if (!rs->eof())
            rs->moveLast();
        return rs->recordCount();
    };
    const int before = count990();
    EXPECT_EQ(before, 2);
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("dump.txt"));
    dialogs_.clear();
    dialogs_.queueSaveFile(exported);
    EXPECT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(count990(), before) << "the dump is not changed";
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the export wrote its file";
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\r\n(00001A00) 01 02 03 04 05 06 07 08   09 0A 0B 0C 0D 0E 0F 10   \r\n"
                              "(00001A10) 11 12"));
    EXPECT_TRUE(text.contains("(80000010) 11 12"));
    EXPECT_TRUE(window_->isEnabled());
}

} // namespace
} // namespace q40::test
