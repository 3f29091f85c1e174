#include "print/print_file/print_file_writer.h"
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "platform/db/kept_reads.h"
#include "platform/vb/runtime.h"
#include "sheet/file_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_window_host.h"
#include <memory>

namespace q40 {

namespace {

constexpr int kTextNoEntry = 2247;
constexpr int kTextAll = 8612;        // a selector entry that stands for all the others
constexpr int kTextWriteFailed = 31600;
constexpr int kTextFillFailed = 31601;

std::unique_ptr<FileSheet> gFileSheet;

FileSheet& sheet()
{
    return *gFileSheet;
}

bool isAllEntry(const ComboModel& combo)
{
    return combo.text() == LoadTitleString(kTextAll);
}

// "0" for no selection or a blank entry, else the entry's index.
QString selectorIndex(const ComboModel& combo)
{
    return combo.listIndex() < 0 || combo.text().trimmed().isEmpty() ? QStringLiteral("0")
                                                                     : QString::number(combo.listIndex());
}

int numberOf(const QString& text)
{
    try {
        return int(vb::Val(text));
    } catch (const vb::VbError&) {
        return 0;
    }
}

void checkWritten()
{
    if (!sheet().ok())
        throw PrintFileError(LoadTitleString(kTextWriteFailed).arg(sheet().path(), sheet().errorString()));
}

void checkFilled(int mmc)
{
    if (sheet().fillFailed() || sheet().readFailed())
        throw PrintFileError(LoadTitleString(kTextFillFailed).arg(mmc));
}

void writeNoEntry()
{
    sheet().vWriteText(QStringLiteral("   ") + LoadTitleString(kTextNoEntry));
}

void PrintFileOfSheet()
{
    FileSheet& file = sheet();
    const int mmc = numberOf(file.txtMmc().text());
    const MmcProcs* procs = FindMmc(mmc);
    const GroupChoice choice = procs ? procs->groupChoice : GroupChoice::Slice;
    switch (choice) {
    case GroupChoice::Value:
        // The group selector holds a value of the sheet here, not a slice.
        file.lblIndex2().setCaption(QString::number(numberOf(file.cboGroup().text())));
        break;
    case GroupChoice::SubItem: {
        const int page = file.cboGroup().listIndex();
        file.lblIndex2().setCaption(QString::number(page));
        if (page >= 0 && page < int(procs->subItems.size()))
            file.txtMmc().setText(QString::number(procs->subItems[std::size_t(page)]));
        break;
    }
    case GroupChoice::Setting:
        break;
    case GroupChoice::Slice:
        file.lblIndex1().setCaption(selectorIndex(file.cboTenant()));
        file.lblIndex2().setCaption(selectorIndex(file.cboGroup()));
        break;
    }

    const int current = numberOf(file.txtMmc().text());
    const int tenant = numberOf(file.lblIndex1().caption());
    const int group = numberOf(file.lblIndex2().caption());
    // A value or a setting in the group selector is part of the sheet already filled.
    const bool refilled = choice == GroupChoice::Slice || choice == GroupChoice::SubItem;
    if (refilled && (tenant != 0 || group != 0)) {
        Set_SheetOfMmc(current, tenant, group);
        checkFilled(current);
    }

    if (const MmcProcs* written = FindMmc(current); written && written->writeToFile)
        written->writeToFile(file);
    else
        file.vPrintSheet(FileSheet::FilledSheet);

    if (file.noData()) {
        file.setNoData(false);
        writeNoEntry();
    }
    checkWritten();
}

void PrintFileForEachGroup()
{
    FileSheet& file = sheet();
    ComboModel& tenants = file.cboTenant();
    ComboModel& groups = file.cboGroup();
    const int lastTenant = tenants.visible() ? tenants.listCount() - 1 : 0;
    for (int t = 0; t <= lastTenant; ++t) {
        tenants.setListIndex(t);
        if (isAllEntry(tenants))
            continue;
        file.lblIndex1().setCaption(selectorIndex(tenants));
        file.lblIndex2().setCaption(selectorIndex(groups));
        if (const MmcProcs* procs = FindMmc(numberOf(file.txtMmc().text())); procs && procs->fileOncePerTenant) {
            PrintFileOfSheet();
            continue;
        }
        const int lastGroup = groups.visible() ? groups.listCount() - 1 : 0;
        for (int g = 0; g <= lastGroup; ++g) {
            groups.setListIndex(g);
            if (!isAllEntry(groups))
                PrintFileOfSheet();
        }
    }
}

} // namespace

FileSheet* CurrentFileSheet()
{
    return gFileSheet.get();
}

void OpenFileSheet(const QString& path)
{
    auto file = std::make_unique<FileSheet>();
    if (!file->vOpenFile(path))
        throw PrintFileError(LoadTitleString(kTextWriteFailed).arg(path, file->errorString()));
    gFileSheet = std::move(file);
    gActiveSheet = gFileSheet.get();
}

bool CloseFileSheet()
{
    bool ok = true;
    if (gFileSheet) {
        ok = gFileSheet->vCloseFile();
        if (gActiveSheet == gFileSheet.get())
            gActiveSheet = nullptr;
        gFileSheet.reset();
    }
    if (!gActiveSheet)
        gActiveSheet = ActiveSheetWindow();
    return ok;
}

void PrintFileOfMmc(int mmc, const QString& listText)
{
    FileSheet& file = sheet();
    // Every selection of the MMC is filled from the same tables and value lists: they are read
    // once for the MMC, under one read lock on each database, as are the card tables. Nothing is
    // written meanwhile; a write would still be seen (KeptReads).
    const db::KeptReads keptReference(gDbSheetInfo.get());
    const db::KeptReads keptConfiguration(gDbConfig.get());
    const db::ReadSnapshot reference(gDbSheetInfo.get());
    const db::ReadSnapshot configuration(gDbConfig.get());
    const CardLookupScope cards;
    // The dialog lets the window system in between MMCs (for Cancel): a sheet window activated
    // meanwhile must not become the sheet the layout and fill work on.
    gActiveSheet = &file;
    file.vWriteText(QStringLiteral("\r\n[") + listText + QLatin1Char(']'));
    file.clearSheet();
    file.lblIndex1().setCaption(QStringLiteral("0"));
    file.lblIndex2().setCaption(QStringLiteral("0"));
    file.txtMmc().setText(QString::number(mmc));
    file.txtTemp().setText(listText.left(3));
    Draw_SheetOfMmc(mmc, 0, 0);
    checkFilled(mmc);
    if (file.noData()) {
        writeNoEntry();
        checkWritten();
        return;
    }
    PrintFileForEachGroup();
}

} // namespace q40
