/*
 * Builds the surroundings of a sheet test and drives them: database copies, a document area, an
 * MMC list and rows written straight into the tables. The helpers work largely on program globals,
 * so OpenProgramDbCopies has to succeed before a reference row is written, and the MMC list has to
 * hold an entry before OpenListedMmc can open it. Opened sheets are found again through the sheet
 * window host.
 */
#include "common/sheet_test_support.h"
#include "common/program_db_copies.h"
#include "core/globals.h"
#include "core/mmc_list.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include "sheet/ui/sheet_area.h"
#include <QApplication>

namespace q40::test {

bool OpenProgramDbCopies(const QTemporaryDir& dir, const QString& configName)
{
    const QString reference = dir.filePath(QStringLiteral("SheetInfo_Q40.mdb"));
    const QString config = dir.filePath(configName);
    // Both copies are made before either is opened, so a failure leaves the two global databases
    // as they were.
    if (!CopyProgramDb(QStringLiteral("SheetInfo_Q40.mdb"), reference) || !CopyProgramDb(QStringLiteral("init_Q40.mdb"), config))
        return false;
    gDbSheetInfo = db::Database::open(reference);
    gDbConfig = db::Database::open(config);
    return true;
}

std::unique_ptr<QMdiArea> ShowSheetArea(int width, int height)
{
    auto area = std::make_unique<QMdiArea>();
    area->resize(width, height);
    area->show();
    InstallSheetArea(area.get());
    return area;
}

void CloseSheetArea(std::unique_ptr<QMdiArea>& area)
{
    // The sheets close and their deferred deletions run while the area still exists. The area is
    // then uninstalled before it is destroyed, so the program never holds a pointer to a dead one.
    CloseAllSheets();
    SettleEvents();
    InstallSheetArea(nullptr);
    area.reset();
    SettleEvents();
}

void SettleEvents()
{
    // processEvents alone can leave deferred deletions waiting for an outer event loop, so they
    // are sent explicitly first.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void SetReferenceRule(const QString& table, int mmc, const QString& rules, const std::map<int, QString>& params)
{
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM %1 WHERE mmc_no = ?").arg(table), {mmc});
    QStringList fields{QStringLiteral("mmc_no"), QStringLiteral("keying"), QStringLiteral("rules")};
    QVariantList values{mmc, 0, rules};
    // Only the positions given become columns: {{2, "5"}} fills param2 and leaves the other
    // parameters out of the insert.
    for (const auto& [position, value] : params) {
        fields << QStringLiteral("param%1").arg(position);
        values << value;
    }
    InsertRow(*gDbSheetInfo, table, fields, values);
}

void SetReferenceLineType(int key, const QList<int>& devices)
{
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM LineType WHERE mmc_no = ?"), {key});
    AddReferenceLineType(key, devices);
}

void AddReferenceLineType(int key, const QList<int>& devices)
{
    QStringList fields{QStringLiteral("mmc_no"), QStringLiteral("device_count")};
    QVariantList values{key, int(devices.size())};
    // Device columns count from 1: devices {1, 5} give device_count 2, device1 = 1 and device2 =
    // 5.
    for (int i = 0; i < devices.size(); ++i) {
        fields << QStringLiteral("device%1").arg(i + 1);
        values << devices.at(i);
    }
    InsertRow(*gDbSheetInfo, QStringLiteral("LineType"), fields, values);
}

void AddNumberPlanStation(db::Database& config, int port, int device, const QVariant& tenant1, const QVariant& tenant2)
{
    // Whatever reports null is bound as an invalid QVariant, without the type it carried.
    const auto value = [](const QVariant& v) { return v.isNull() ? QVariant() : v; };
    config.execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (?, ?, ?, ?)"),
                   {port, device, value(tenant1), value(tenant2)});
}

void SetTestMmcList(const std::vector<std::pair<int, int>>& mmcAndGroup)
{
    gMmcList.clear();
    for (const auto& [mmc, group] : mmcAndGroup) {
        MmcListEntry e;
        // index counts from 0 and msg_id from 1, so the third entry gets 2 and 3. With its eight
        // bits, index stays unique for at most 256 entries.
        e.index = uint8_t(gMmcList.size());
        e.msg_id = int16_t(gMmcList.size() + 1);
        e.mmc_no = int16_t(mmc);
        e.mmc_group = uint8_t(group);
        e.text = QStringLiteral("%1 Test item %1").arg(mmc);
        gMmcList.push_back(e);
    }
}

bool OpenListedMmc(int mmc)
{
    const int index = FirstMmcListIndex(mmc);
    if (index < 0)
        return false;
    // The selection is the position in the list as text, not the MMC number. True tells only that
    // the entry was found; OpenSheetOf shows whether a window came up.
    gSelectedMmc = QString::number(index);
    OpenMmcSheet();
    SettleEvents();
    return true;
}

std::vector<FrmChild*> OpenSheetWindows()
{
    std::vector<FrmChild*> sheets;
    if (SheetWindowHost* host = sheetWindowHost()) {
        for (OpenSheetWindow* w : host->openWindows()) {
            // Windows of another class are passed over; without a host the result is empty.
            if (auto* frm = dynamic_cast<FrmChild*>(w))
                sheets.push_back(frm);
        }
    }
    return sheets;
}

FrmChild* OpenSheetOf(int mmc)
{
    for (FrmChild* frm : OpenSheetWindows()) {
        if (frm->txtMmc().number() == mmc)
            return frm;
    }
    return nullptr;
}

QStringList ShownMessages(const dialogs::ScriptedDialogs& dialogs)
{
    QStringList shown;
    for (const dialogs::Prompt& p : dialogs.prompts(dialogs::PromptKind::MessageBox))
        shown << p.prompt + QLatin1Char('|') + p.title;
    return shown;
}

} // namespace q40::test
