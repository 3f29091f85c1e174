/*
 * Runs the print-to-file dialog: it lists the MMCs by hundreds, keeps their ticks and writes the
 * ticked ones to a text file. The ticks live in list_; the grid shows one hundred of them at a
 * time, and grdMMC_LostFocus copies its boxes back. print() opens the file sheet, writes one MMC
 * after another and closes the sheet again whether the run ends, is cancelled or fails. Between
 * MMCs it lets window events in, so a click on Cancel can set cancelRequested_ while print() is
 * still on the stack.
 */
#include "print/print_file/print_file_form.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/db_error.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"
#include "print/print_file/print_file_writer.h"
#include "print/text_file_choice.h"
#include "sheet/file_sheet.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace q40 {

using namespace dialogs;

namespace {

constexpr int kTextProgramTitle = 112;
constexpr int kTextCaption = 370;
constexpr int kTextAll = 371;
constexpr int kTextPrint = 372;
constexpr int kTextCancel = 373;
constexpr int kTextTitleColumn = 8338;
constexpr int kTextReplace = 2110;
constexpr int kTextReplaceTitle = 2211;   // the question belongs to the printing to a file
constexpr int kTextDone = 2210;
constexpr int kTextDoneTitle = 2211;
constexpr int kTextNoPath = 9188;
constexpr int kTextPrinting = 9189;
constexpr int kTextNothingTicked = 31602;
constexpr int kTextRunStopped = 31603;
constexpr int kTextCancelled = 31606;
// The value of a ticked entry. print() counts and writes only entries equal to it, so code that
// ticks an entry must store exactly this.
constexpr int kChosen = 255;
constexpr int kTitleRowHeight = 350;
constexpr int kAlignCentre = 4;

QString text(int number) { return LoadTitleString(number); }

} // namespace

PrintFileForm::PrintFileForm(QObject* parent) : QObject(parent)
{
    kinds_.events().click = [this] { cboKinds_Click(); };
    grid_.events().click = [this] { grdMMC_Click(); };
    grid_.events().dblClick = [this] { grdMMC_DblClick(); };
    // A toggled box reaches the list at once, so no later step depends on the grid losing focus.
    grid_.events().afterEdit = [this](int, int) { grdMMC_LostFocus(); };
}

QString PrintFileForm::DefaultPath()
{
    return QDir(paths::dataHome()).filePath(QStringLiteral("Database.txt"));
}

void PrintFileForm::Form_Load()
{
    caption_ = text(kTextCaption);
    printCaption_ = text(kTextPrint);
    cancelCaption_ = text(kTextCancel);
    allCaption_ = text(kTextAll);
    path_ = DefaultPath();
    pathChosen_ = false;

    kinds_.clear();
    // The hundreds run from 100 to 700 in user mode 1 and to 900 otherwise.
    const int lastHundred = gUserMode == 1 ? 700 : 900;
    for (int hundred = 100; hundred <= lastHundred; hundred += 100)
        kinds_.addItem(QString::number(hundred));

    grid_.setRows(1);
    grid_.setCols(3);
    grid_.setFixedRows(1);
    grid_.setFixedCols(2);
    // Width 0 hides this column; it holds each row's index into list_.
    grid_.setColWidth(kIndexCol, 0);
    grid_.setColWidth(kTitleCol, 4400);
    grid_.setColWidth(kCheckCol, 900);
    grid_.setRowHeight(0, kTitleRowHeight);
    grid_.setTextMatrix(0, kTitleCol, QStringLiteral("MMC ") + text(kTextTitleColumn));
    grid_.setTextMatrix(0, kCheckCol, text(kTextPrint));
    for (int c : {kTitleCol, kCheckCol}) {
        grid_.select(0, c);
        grid_.setCellAlignment(kAlignCentre);
    }

    try {
        LoadMmcList(kMmcListPrintToFile, list_);
    } catch (const db::DbError&) {
        // the MMCs read so far are offered
    }
    for (MmcListEntry& entry : list_)
        entry.chosen = 0;
    all_ = false;
    // This comes last because the combo's click handler fills the grid from list_, which must be
    // loaded and unticked by then.
    kinds_.setListIndex(0);
    emit changed();
}

void PrintFileForm::DispMmcListIntoGrid()
{
    grid_.clear(ClearWhere::Scrollable);
    // Room for the whole list is made first, as the matching entries are not counted yet; the last
    // setRows cuts the grid to the rows used.
    grid_.setRows(int(list_.size()) + 1);
    if (grid_.rows() > 1) {
        grid_.setCellChecked(1, kCheckCol, grid_.rows() - 1, kCheckCol, CheckState::Unchecked);
        for (int r = 1; r < grid_.rows(); ++r) {
            grid_.select(r, kCheckCol);
            grid_.setCellAlignment(kAlignCentre);
        }
    }
    const int hundred = kinds_.text().toInt();
    int next = 1;
    for (size_t i = 0; i < list_.size(); ++i) {
        const MmcListEntry& entry = list_[i];
        // A key that is no number gives 0 and so falls outside the hundreds offered. Hundred 300
        // takes 300 to 399.
        const int number = MmcTitleKey(entry.text).toInt();
        if (number < hundred || number >= hundred + 100)
            continue;
        // Row and list index differ once entries are left out, so the index is kept for copying
        // the tick back.
        grid_.setTextMatrix(next, kIndexCol, QString::number(i));
        grid_.setTextMatrix(next, kTitleCol, entry.text);
        if (entry.chosen != 0)
            grid_.setCellChecked(next, kCheckCol, next, kCheckCol, CheckState::Checked);
        ++next;
    }
    grid_.setRows(next);
    emit changed();
}

void PrintFileForm::chkAll_Click(bool checked)
{
    all_ = checked;
    // This reaches the entries of every hundred, not just those on show.
    for (MmcListEntry& entry : list_)
        entry.chosen = checked ? kChosen : 0;
    DispMmcListIntoGrid();
}

void PrintFileForm::grdMMC_Click()
{
    grid_.setEditable(grid_.col() == kCheckCol ? 2 : 0);
}

void PrintFileForm::grdMMC_DblClick()
{
    grid_.editCell();
}

void PrintFileForm::grdMMC_LostFocus()
{
    // Only the hundred on show is read back; entries without a row keep their ticks. A row with no
    // valid index is passed over, and a box neither checked nor unchecked leaves its entry as it
    // was.
    for (int r = 1; r < grid_.rows(); ++r) {
        bool isIndex = false;
        const int index = grid_.textMatrix(r, kIndexCol).toInt(&isIndex);
        if (!isIndex || index < 0 || index >= int(list_.size()))
            continue;
        const CheckState state = grid_.cellCheckedAt(r, kCheckCol);
        if (state == CheckState::Checked)
            list_[size_t(index)].chosen = kChosen;
        else if (state == CheckState::Unchecked)
            list_[size_t(index)].chosen = 0;
    }
}

void PrintFileForm::cmdPath_Click()
{
    const QString chosen = AskForTextFileToWrite();
    if (chosen.isEmpty())
        return;
    path_ = chosen;
    pathChosen_ = true;
    emit changed();
}

// Returns true when there is nothing to ask. The path is trimmed as in print(), so that the file
// tested is the file written.
bool PrintFileForm::confirmDefaultPath()
{
    // The default file is replaced only when the user says so (a chosen file was asked about).
    if (pathChosen_ || !QFileInfo::exists(path_.trimmed()))
        return true;
    return dialogs::dialogs().messageBox(text(kTextReplace), text(kTextReplaceTitle), MsgIcon::Question,
                                         MsgButtons::YesNoDefaultNo)
           == MsgResult::Yes;
}

void PrintFileForm::setProgress(int done, int total, const QString& title)
{
    // `done` counts the MMC now being written, while progressValue_ moves only once it is written:
    // during the second of three the counter reads 2/3 and the bar stands at 1.
    status_ = QStringLiteral("  ") + text(kTextPrinting) + QStringLiteral("     ") + title;
    count_ = QStringLiteral("%1/%2").arg(done).arg(total);
    emit progress();
}

void PrintFileForm::yieldToWindows()
{
    // Handlers run inside this call, in the middle of print()'s loop over list_. They may set
    // flags, but must not add or remove list entries. cmdButton_Click relies on running_ to keep a
    // second run from starting here.
    QCoreApplication::processEvents();
}

void PrintFileForm::print()
{
    grdMMC_LostFocus();
    const QString path = path_.trimmed();
    if (path.isEmpty()) {
        dialogs::dialogs().messageBox(text(kTextNoPath), text(kTextProgramTitle), MsgIcon::Information);
        return;
    }
    int total = 0;
    for (const MmcListEntry& entry : list_)
        total += entry.chosen == kChosen ? 1 : 0;
    if (total == 0) {
        dialogs::dialogs().messageBox(text(kTextNothingTicked), caption_, MsgIcon::Information);
        return;
    }
    if (!confirmDefaultPath())
        return;

    enabled_ = false;
    running_ = true;
    cancelRequested_ = false;
    progressMax_ = total;
    progressValue_ = 0;
    progressVisible_ = true;
    emit changed();
    QString failure;
    QString title;   // of the MMC being written, then of the last one written
    bool cancelled = false;
    try {
        OpenFileSheet(path);
        CurrentFileSheet()->vPrintHeader();
        int done = 0;
        for (const MmcListEntry& entry : list_) {
            if (entry.chosen != kChosen)
                continue;
            // Tested before `title` changes, so `title` still names the last MMC written. With
            // three ticked and Cancel clicked during the second, the second is finished and named
            // in the file. A click during the last one finds no further entry, and the run ends as
            // complete.
            if (cancelRequested_) {
                // The MMCs written are whole; the file says where it stopped.
                cancelled = true;
                CurrentFileSheet()->vWriteText(QString());
                CurrentFileSheet()->vWriteText(QStringLiteral("   ") + text(kTextCancelled).arg(title));
                break;
            }
            ++done;
            title = entry.text;
            setProgress(done, total, entry.text);
            PrintFileOfMmc(entry.mmc_no, entry.text);
            progressValue_ = done;
            emit progress();
            yieldToWindows();
        }
    } catch (const std::exception& e) {
        // The failure is only noted here, so that the sheet is still closed and the dialog enabled
        // again before the message appears.
        failure = QString::fromUtf8(e.what());
    }
    // This also works when opening failed: with no sheet there is nothing to close and the result
    // is true.
    const bool closed = CloseFileSheet();
    // An earlier failure is kept, as it is the first cause. The second placeholder stays empty
    // because the sheet, with its error text, is already gone.
    if (failure.isEmpty() && !closed)
        failure = text(31600).arg(path, QString());
    running_ = false;
    cancelRequested_ = false;
    enabled_ = true;
    // Failure is tested before cancellation, so a cancelled run whose file did not close properly
    // is reported as failed. Only a complete run asks for the dialog to be closed.
    if (!failure.isEmpty()) {
        emit changed();
        dialogs::dialogs().messageBox(text(kTextRunStopped).arg(title, failure), caption_, MsgIcon::Exclamation);
        return;
    }
    if (cancelled) {
        status_ = QStringLiteral("  ") + text(kTextCancelled).arg(title);
        emit changed();
        return;
    }
    emit changed();
    dialogs::dialogs().messageBox(text(kTextDone), text(kTextDoneTitle), MsgIcon::Information);
    emit closeRequested();
}

void PrintFileForm::cmdButton_Click(int index)
{
    if (index == 0) {
        if (!running_)
            print();
    } else if (running_) {
        // This only leaves a request; print() acts on it before the next ticked MMC.
        cancelRequested_ = true;
    } else {
        emit closeRequested();
    }
}

} // namespace q40
