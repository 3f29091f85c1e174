#pragma once
#include "shell_files/files_fixture.h"
#include "core/mmc_list.h"
#include "mmc/100/group_100.h"
#include "sheet/group_registry.h"
#include "sheet/layout_exceptions.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include "sheet/ui/sheet_area.h"
#include "core/applicability.h"
#include <QApplication>
#include <QMdiArea>

namespace q40::test {

// Three IP-phone ports of the new file's number plan, with stations 201-203 (tenant 1) and
// 301-303 (tenant 2).
constexpr int kPortA = 272;
constexpr int kPortB = 273;
constexpr int kPortC = 274;

// A new configuration file whose number plan gives three IP-phone ports station numbers in
// both tenants, with the sheets of the 100 group opened in a document area as the tree opens
// them.
class Mmc100Fixture : public FilesFixture {
protected:

    void SetUp() override
    {
        FilesFixture::SetUp();
        createFile(QStringLiteral("stations"));
        ASSERT_TRUE(gDbConfig);
        setStation(kPortA, QStringLiteral("201"), QStringLiteral("301"));
        setStation(kPortB, QStringLiteral("202"), QStringLiteral("302"));
        setStation(kPortC, QStringLiteral("203"), QStringLiteral("303"));
        gPortBase = false;   // the whole sheet opens, without the partial-setting window
        ClearSheetGroups();
        RegisterSheetGroup(SheetGroup::G100, {Set_SheetOfMmc_100, Update_DataToDbOfMmc_100});
        if (gMmcList.empty())
            loadTreeList();
        area_ = std::make_unique<QMdiArea>();
        area_->resize(1000, 700);
        area_->show();
        InstallSheetArea(area_.get());
    }

    void TearDown() override
    {
        CloseAllSheets();
        settle();
        InstallSheetArea(nullptr);
        area_.reset();
        settle();
        SetLayoutExceptionProc({});
        ClearSheetGroups();
        gActiveSheet = nullptr;
        FilesFixture::TearDown();
    }

    static void settle()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    void setStation(int port, const QString& tenant1, const QString& tenant2)
    {
        const int changed = gDbConfig->execute(
            QStringLiteral("UPDATE 724 SET tenant1_no = ?, tenant2_no = ? WHERE port_no = ?"), {tenant1, tenant2, port});
        ASSERT_EQ(changed, 1) << "port " << port << " is not in the number plan";
    }

    void loadTreeList()
    {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY english"));
        for (; !rs->eof(); rs->moveNext()) {
            if (!IsRowApplicable(*rs))
                continue;
            MmcListEntry e;
            e.index = uint8_t(gMmcList.size());
            e.msg_id = int16_t(rs->field(QStringLiteral("msg_id")).toInt());
            e.mmc_no = int16_t(rs->field(QStringLiteral("mmc_no")).toInt());
            e.mmc_group = uint8_t(rs->field(QStringLiteral("mmc_group")).toInt());
            e.text = rs->field(QStringLiteral("english")).toString();
            gMmcList.push_back(e);
        }
    }

    // Opens the MMC's sheet as the tree does and returns it (null when none opened).
    FrmChild* open(int mmc)
    {
        const int index = FirstMmcListIndex(mmc);
        EXPECT_GE(index, 0) << "MMC " << mmc << " is not in the list";
        if (index < 0)
            return nullptr;
        gSelectedMmc = QString::number(index);
        OpenMmcSheet();
        settle();
        for (OpenSheetWindow* w : sheetWindowHost()->openWindows()) {
            auto* frm = dynamic_cast<FrmChild*>(w);
            if (frm && frm->txtMmc().number() == mmc)
                return frm;
        }
        return nullptr;
    }

    // Reload: the MMC opened anew; returns the new window.
    FrmChild* reload(FrmChild* sheet)
    {
        const int mmc = sheet->txtMmc().number();
        ReloadSheet(*sheet);
        settle();
        return activeFrm(mmc);
    }
    FrmChild* activeFrm(int mmc)
    {
        for (OpenSheetWindow* w : sheetWindowHost()->openWindows()) {
            auto* frm = dynamic_cast<FrmChild*>(w);
            if (frm && frm->txtMmc().number() == mmc)
                return frm;
        }
        return nullptr;
    }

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
    // Writes a record through the database layer: the key, then the given fields.
    static void putRecord(int table, const std::map<int, QVariant>& fields)
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
        rs->addNew();
        for (const auto& [field, value] : fields)
            rs->setField(field, value);
        rs->update();
    }

    std::unique_ptr<QMdiArea> area_;
};

} // namespace q40::test
