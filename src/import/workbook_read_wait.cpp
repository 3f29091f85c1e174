#include "import/workbook_read_wait.h"
#include "core/lang.h"
#include "core/wait_message.h"

namespace q40::import {

namespace {

constexpr int kTextPleaseWait = 6020;
constexpr int kTextImportCaption = 280;   // "Import from a Workbook", the import window's caption
constexpr int kTextOpeningSeconds = 31722;   // "%1 s"
constexpr int kTextRowsRead = 31723;         // "%1 of %2 rows, %3 s"

} // namespace

WorkbookReadWait::WorkbookReadWait(int firstLineText, std::function<bool()> stop)
{
    // The box is captioned with what it is about, not with the program's name.
    SetWaitTitle(LoadTitleString(kTextImportCaption));
    ShowWaitMessage(LoadTitleString(firstLineText), LoadTitleString(kTextPleaseWait));
    // No end is known until the workbook is open and the rows come.
    SetWaitProgressMax(0);
    SetWaitCancelVisible(true);
    watch_.cancelled = [stop = std::move(stop)] { return CurrentWaitMessage().cancelPressed || (stop && stop()); };
    watch_.progress = [](const spreadsheet::ReadProgress& progress) {
        const qint64 seconds = progress.elapsedMs / 1000;
        if (progress.rows <= 0 || progress.rowsRead == 0) {
            SetWaitProgressText(LoadTitleString(kTextOpeningSeconds).arg(seconds));
            return;
        }
        SetWaitProgressMax(progress.rows);
        SetWaitProgress(progress.rowsRead);
        SetWaitProgressText(LoadTitleString(kTextRowsRead).arg(progress.rowsRead).arg(progress.rows).arg(seconds));
    };
}

WorkbookReadWait::~WorkbookReadWait()
{
    HideWaitMessage();
}

} // namespace q40::import
