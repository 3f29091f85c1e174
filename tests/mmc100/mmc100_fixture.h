#pragma once
#include "common/sheet_harness.h"
#include "common/sheet_test_support.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"

namespace q40::test {

// Three IP-phone ports of the new file's number plan, with stations 201-203 (tenant 1) and
// 301-303 (tenant 2).
constexpr int kPortA = 272;
constexpr int kPortB = 273;
constexpr int kPortC = 274;

// A new configuration file whose number plan gives three IP-phone ports station numbers in
// both tenants, with the sheets of the 100 group opened in a document area as the tree opens
// them.
class Mmc100Fixture : public SheetHarness {
protected:
    void SetUp() override
    {
        SheetHarness::SetUp();
        useFile();
        ASSERT_TRUE(gDbConfig);
        numberStation(kPortA, QStringLiteral("201"), QStringLiteral("301"));
        numberStation(kPortB, QStringLiteral("202"), QStringLiteral("302"));
        numberStation(kPortC, QStringLiteral("203"), QStringLiteral("303"));
    }

    static QString text(int id) { return LoadTitleString(id); }
    int countMessages(const QString& prompt, const QString& title) const
    {
        return int(messages().count(prompt + QLatin1Char('|') + title));
    }

    // Opens the MMC's sheet as the tree does and returns it (null when none opened).
    FrmChild* open(int mmc) { return SheetHarness::open(mmc); }
    // Reload: the MMC opened anew; returns the new window.
    FrmChild* reload(FrmChild*) { return SheetHarness::reload(); }

    // A user's edit of one cell (the editing rules are not under test here).
    static void edit(FrmChild* sheet, int row, int col, const QString& text)
    {
        sheet->grdForm().setTextMatrix(row, col, text);
        sheet->setSheetChanged(true);
    }

    // The grid row of a port; -1 when the sheet has none.
    static int rowOfPort(FrmChild* sheet, int port)
    {
        GridModel& grid = sheet->grdForm();
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
            if (grid.textMatrix(r, 0).toInt() == port)
                return r;
        }
        return -1;
    }

    // Field `field` of the record with key `key` of a configuration table; invalid when none.
    static QVariant stored(int table, int key, int field, const QString& keyField = QStringLiteral("port_no"))
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table).arg(keyField), {key});
        return rs->eof() ? QVariant() : rs->field(field);
    }
    static int count(const QString& sql, const QVariantList& bound = {})
    {
        return gDbConfig->openRecordset(sql, bound)->recordCount();
    }
    static void putRecord(int table, const std::map<int, QVariant>& fields)
    {
        SheetHarness::putRecord(QString::number(table), fields);
    }
};

} // namespace q40::test
