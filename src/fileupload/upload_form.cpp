/*
 * Carries out the program-file upload: lists the storage, reads and checks a chosen file, sends
 * it, and deletes listed files. Exchanges go through channel_, and the window learns of new states
 * through the changed signal. cmdOpenClick prepares the path, the target and the upload
 * description that cmdUploadClick later sends. Commands refuse to start while the form is busy. At
 * most one form is loaded, held by a static pointer, and its optional hooks let a window follow
 * hiding, unloading and waiting.
 */
#include "fileupload/upload_form.h"
#include "core/lang.h"
#include "core/wait_message.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"
#include "platform/text/codec.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

namespace q40::fileupload {

using dialogs::MsgButtons;
using dialogs::MsgIcon;
using dialogs::MsgResult;

namespace {

constexpr int kTitleWindow = 260;
constexpr int kTextListNumber = 8344;
// Shares its number with kTextDeleteQuestion1, so one text serves both as column title and as the
// start of the delete question.
constexpr int kTextListName = 2162;
constexpr int kTextListSize = 9173;
constexpr int kTextListDate = 273;
constexpr int kTextListDelete = 270;
constexpr int kTitleProgram = 112;
constexpr int kTextSending = 341;
constexpr int kTextPleaseWait = 343;
constexpr int kTextAllFiles = 2151;
constexpr int kTextProgramFiles = 2152;
constexpr int kTextUnknownPrefix1 = 2148;
constexpr int kTextUnknownPrefix2 = 2149;
constexpr int kTextNoFile = 2153;
constexpr int kTitleNoFile = 2154;
constexpr int kTextUploadFailed = 2155;
constexpr int kTitleUploadFailed = 2156;
constexpr int kTextLastOfKind = 2161;
constexpr int kTextDeleteQuestion1 = 2162;
constexpr int kTextDeleteQuestion2 = 2163;
constexpr int kTitleDeleteQuestion = 2246;
constexpr int kTextDeleted1 = 2164;
constexpr int kTextDeleted2 = 2165;
constexpr int kTextNotDeleted1 = 2166;
constexpr int kTextNotDeleted2 = 2167;
constexpr int kTextNoHeaderText = 9183;
constexpr int kTextTooLong = 31900;
constexpr int kTitleOpenFile = 31901;
constexpr int kTextNotAProgramFile = 31902;
constexpr int kTextNoKind = 31903;
constexpr int kTextNotFound = 31904;
// The same number as kTitleNoFile: a change to that title shows in both places.
constexpr int kTitleProgramFile = 2154;

constexpr int kRowHeight = 300;
// Indexed by column, like the titles below, so both tables must keep the order of the column
// constants.
const int kColumnWidths[UploadForm::ColumnCount] = {600, 2200, 1500, 2300, 1000};
const int kColumnTitles[UploadForm::ColumnCount] = {kTextListNumber, kTextListName, kTextListSize, kTextListDate,
                                                    kTextListDelete};
constexpr int kCentre = 4;   // flexAlignCenterCenter

QString text(int id)
{
    return LoadTitleString(id);
}

MsgResult message(const QString& prompt, int titleId, MsgIcon icon, MsgButtons buttons = MsgButtons::OK)
{
    return dialogs::dialogs().messageBox(prompt, text(titleId), icon, buttons);
}

// Keeps a flag set for the length of a command, so that a second command given while the first
// waits does nothing.
class Running {
public:
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    // Clears the flag on every way out, early returns included. No count is kept, so a second
    // Running nested on the same flag would clear it too soon.
    ~Running() { flag_ = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& flag_;
};

// The hourglass for the length of one exchange.
class WaitPointer {
public:
    explicit WaitPointer(const std::function<void(bool)>& set) : set_(set)
    {
        if (set_)
            set_(true);
    }
    ~WaitPointer()
    {
        if (set_)
            set_(false);
    }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    // A copy, not a reference: if the form's hook is cleared during the exchange, the destructor
    // still calls the one it started with, and the pointer is set back.
    std::function<void(bool)> set_;
};

// The one place that holds the loaded form. It returns a reference, so that loading can fill the
// pointer and unloading can empty it.
std::unique_ptr<UploadForm>& loaded()
{
    static std::unique_ptr<UploadForm> form;
    return form;
}

} // namespace

UploadForm::UploadForm(QObject* parent) : QObject(parent)
{
    // Row 0 is the heading and the only row until a list is shown, which is why the loops over
    // files start at 1.
    grid_.setRows(1);
    grid_.setCols(ColumnCount);
    grid_.setFixedRows(1);
    grid_.setFixedCols(1);
    grid_.events().click = [this] { grdListClick(); };
}

UploadForm::~UploadForm() = default;

bool UploadForm::RequestFileUploadConnect()
{
    return channel_.connectAndList();
}

// Makes no exchange of its own: it sets up the columns and shows the list that the channel already
// holds.
void UploadForm::activate()
{
    for (int col = 0; col < ColumnCount; ++col) {
        grid_.setColWidth(col, kColumnWidths[col]);
        grid_.setTextMatrix(0, col, text(kColumnTitles[col]));
        grid_.setColAlignment(col, kCentre);
    }
    DispFileListIntoGrid();
}

void UploadForm::DispFileListIntoGrid()
{
    const StorageList list = channel_.storageList();
    total_.setCaption(QString::number(list.total));
    used_.setCaption(QString::number(list.used));
    grid_.setRows(1 + int(list.files.size()));
    for (int i = 0; i < list.files.size(); ++i) {
        const int row = 1 + i;
        // The texts are the system's: shown with their control characters made blanks, while a
        // delete names the file as the system listed it.
        grid_.setTextMatrix(row, ColName, codec::blankedOutText(list.files[i].name).trimmed());
        grid_.setTextMatrix(row, ColSize, QString::number(list.files[i].size));
        grid_.setTextMatrix(row, ColDate, codec::blankedOutText(list.files[i].date).trimmed());
        // requestFileDelete reads this untouched name back by row number, so it has to move with
        // its row in the sort below.
        grid_.setRowData(row, list.files[i].name);
    }
    // With no files there is no row 1, and the ranges below would run backwards.
    if (!list.files.isEmpty()) {
        grid_.setColSort(ColName, int(SortOrder::GenericAscending));
        // Starts at row 1 to keep the heading out of the sorted range.
        grid_.select(1, ColName, grid_.rows() - 1, ColName);
        grid_.setSort(int(SortOrder::UseColSort));
        // Numbered after the sort, so that the numbers follow the order shown. Setting the height
        // also brings back rows that hideRow had set to 0.
        for (int row = 1; row < grid_.rows(); ++row) {
            grid_.setTextMatrix(row, ColNumber, QString::number(row));
            grid_.setRowHeight(row, kRowHeight);
        }
        grid_.setCellChecked(1, ColDelete, grid_.rows() - 1, ColDelete, CheckState::Unchecked);
        grid_.select(0, 0);
    }
    deleteEnabled_ = !list.files.isEmpty();
    emit changed();
}

void UploadForm::grdListClick()
{
    // The mouse may edit only in the Delete column, where the check boxes are; in other columns
    // the mode is keyboard only.
    grid_.setEditable(grid_.col() == ColDelete ? int(EditMode::KeyboardMouse) : int(EditMode::Keyboard));
}

void UploadForm::light(int label)
{
    // Lights one label at most; -1 matches no index and puts all of them out.
    for (int i = 0; i < KindLabelCount; ++i)
        lit_[size_t(i)] = i == label;
    // With -1 the former target stays. The same value goes out with delete requests, so choosing a
    // file also sets the target of later deletes.
    if (label >= 0)
        target_ = TargetOfLabel(label);
}

void UploadForm::cmdOpenClick()
{
    if (busy())
        return;
    dialogs::FileDialogRequest request;
    request.title = text(kTitleOpenFile);
    request.filter = text(kTextAllFiles) + QStringLiteral(" (*.*)|*.*|") + text(kTextProgramFiles)
                     + QStringLiteral("(*.pgm;*.zpg;*.pre)|*.PGM;*.ZPG;*.PRE|");
    request.filterIndex = 2;
    request.initialDir = ProgramFileFolder();
    const QString chosen = dialogs::dialogs().openFile(request);
    if (chosen.isEmpty()) {
        // Cancelling empties only the path. If an earlier choice had enabled Upload, it stays
        // enabled, and a click then meets the empty-path test in cmdUploadClick.
        path_.setCaption(QString());
        emit changed();
        return;
    }
    // The file read and sent is the one chosen, to the letter: a name that differs from a file's
    // only by blanks names no file, and must not lead to that file.
    if (!QFileInfo(chosen).isFile()) {
        // Nothing has been changed yet, so an earlier choice stays in force; the same holds when
        // the question below is answered with No.
        message(text(kTextNotFound).arg(QFileInfo(chosen).fileName()), kTitleProgramFile, MsgIcon::Exclamation);
        return;
    }
    // The name as the system stores it: its name field is padded with blanks.
    const QString fileName = QFileInfo(chosen).fileName().toUpper().trimmed();
    if (!HasKnownPrefix(fileName)) {
        const MsgResult answer = message(text(kTextUnknownPrefix1) + QLatin1Char('\n') + text(kTextUnknownPrefix2),
                                         kTitleProgram, MsgIcon::Question, MsgButtons::YesNo);
        if (answer != MsgResult::Yes)
            return;
    }
    // The order matters: fetchUploadFile opens the file named by this caption and fills name_, and
    // KindLabelOf then reads name_.
    path_.setCaption(chosen);
    const bool programHeader = fetchUploadFile(fileName);
    const int label = KindLabelOf(fileName, name_.caption());
    light(label);
    // A file of no known kind cannot go: the system would not know where to put it. The user is
    // told why Upload stays off.
    uploadEnabled_ = label >= 0;
    // Only a file with neither a kind nor a readable header is wiped from the window. A name
    // beginning with STARTUP gives a label by itself, so such a file passes whatever its header
    // holds.
    if (label < 0 && !programHeader) {
        path_.setCaption(QString());
        name_.setCaption(QString());
        version_.setCaption(QString());
        date_.setCaption(QString());
        uploadInfo_.clear();
        emit changed();
        message(text(kTextNotAProgramFile).arg(fileName), kTitleProgramFile, MsgIcon::Exclamation);
        return;
    }
    // Sent before the message box, so that the window already shows the new state while the box is
    // open.
    emit changed();
    if (label < 0)
        message(text(kTextNoKind).arg(fileName, name_.caption().trimmed()), kTitleProgramFile, MsgIcon::Exclamation);
}

// Reads the length and the first 512 bytes, fills the three captions and prepares the upload
// description. Returns true when the header has a non-blank name and its version and date are
// text; a blank version or date does not make it false.
bool UploadForm::fetchUploadFile(const QString& fileName)
{
    QFile file(path_.caption());
    QByteArray start;
    fileLength_ = 0;
    // If the file cannot be opened, the length stays 0 and the header is all zero bytes. The name
    // is then empty, so the result is false.
    if (file.open(QIODevice::ReadOnly)) {
        fileLength_ = file.size();
        start = file.read(ProgramHeader::Size);
    }
    const QByteArray header = PaddedHeader(start);
    // Bytes that are no text are not shown as if they were.
    const auto headerText = [&](Field field) {
        return IsHeaderText(header, field) ? ReadHeaderText(header, field) : QString();
    };
    const auto shown = [&](Field field) {
        const QString value = headerText(field);
        return value.trimmed().isEmpty() ? text(kTextNoHeaderText) : value;
    };
    // The name gets no substitute text when blank, because KindLabelOf reads this caption and
    // would take the substitute for a program name.
    name_.setCaption(headerText(ProgramHeader::Name));
    version_.setCaption(shown(ProgramHeader::Version));
    date_.setCaption(shown(ProgramHeader::Date));
    // target_ is still that of the previous choice here, since light() runs afterwards;
    // cmdUploadClick writes the final target byte before sending.
    uploadInfo_ = BuildUploadInfo(target_, header, fileName, quint32(fileLength_));
    return !name_.caption().trimmed().isEmpty() && IsHeaderText(header, ProgramHeader::Version)
           && IsHeaderText(header, ProgramHeader::Date);
}

void UploadForm::cmdUploadClick()
{
    if (busy() || !uploadEnabled_)
        return;
    // Reached when Open was cancelled after an earlier file had enabled Upload.
    if (path_.caption().trimmed().isEmpty()) {
        message(text(kTextNoFile), kTitleNoFile, MsgIcon::Critical);
        HideWaitMessage();
        message(text(kTextUploadFailed), kTitleUploadFailed, MsgIcon::Critical);
        return;
    }
    const qint64 length = QFileInfo(path_.caption()).size();
    // The limit itself still passes: 32766 blocks of 1024 bytes, or 33552384 bytes.
    if (length > kMaxFileBytes) {
        message(text(kTextTooLong).arg(length).arg(kMaxFileBytes), kTitleUploadFailed, MsgIcon::Critical);
        return;
    }
    {
        // The enclosing block ends before unload(), so the flag is cleared before the form is
        // given up.
        Running running(running_);
        // Ends the window's modal display while this method goes on; the form itself stays loaded.
        // The hook is empty when no window is attached.
        if (onHide)
            onHide();
        ShowWaitMessage(text(kTextSending), text(kTextPleaseWait));
        // Puts in the target chosen by light(), which ran after the description was built.
        uploadInfo_[FrameHeader::First.offset] = char(target_);
        uploadInfo_[FrameHeader::Second.offset] = char(0x02);
        if (!channel_.sendUploadInfo(uploadInfo_)) {
            HideWaitMessage();
            message(text(kTextUploadFailed), kTitleUploadFailed, MsgIcon::Critical);
            return;   // the window stays loaded; the menu shows it again next time
        }
        QElapsedTimer clock;
        clock.start();
        // Unlike a refused description, a failed transfer does not return early: it falls through
        // to unload() and the form goes.
        if (!channel_.sendFile(path_.caption())) {
            HideWaitMessage();
            message(text(kTextUploadFailed), kTitleUploadFailed, MsgIcon::Critical);
        } else {
            // Taken before followWrite, so the report shows the transfer and the system's writing
            // as separate times.
            const qint64 transferMs = clock.elapsed();
            QElapsedTimer writing;
            writing.start();
            channel_.followWrite(fileLength_);
            const qint64 writingMs = writing.elapsed();
            dialogs::dialogs().messageBox(ElapsedReport(transferMs, writingMs), text(kTitleWindow),
                                          MsgIcon::Information, MsgButtons::OK);
        }
    }
    unload();
}

void UploadForm::cmdDeleteClick()
{
    if (busy())
        return;
    Running running(running_);
    int lastOfGuv = 0;
    std::vector<int> checked;
    // Counts and collects before anything is deleted. Rows deleted earlier have an empty name and
    // no check mark, so they enter neither result.
    for (int row = 1; row < grid_.rows(); ++row) {
        if (grid_.textMatrix(row, ColName).trimmed().toUpper().startsWith(QLatin1String("GUV")))
            ++lastOfGuv;
        if (grid_.cellCheckedAt(row, ColDelete) == CheckState::Checked)
            checked.push_back(row);
    }
    for (const int row : checked) {
        const QString name = grid_.textMatrix(row, ColName).trimmed();
        bool warn = false;
        // Warns when the countdown reaches the last GUV file. With two listed and both checked,
        // the first takes the count from 2 to 1 without a warning, the second takes it to 0 and
        // warns.
        if (name.toUpper().startsWith(QLatin1String("GUV")))
            warn = --lastOfGuv == 0;
        else
            warn = name.toUpper().startsWith(QLatin1String("STARTUP"));
        // This box only informs; the user can still refuse in the question that requestFileDelete
        // asks.
        if (warn)
            message(QStringLiteral("[%1] ").arg(name) + text(kTextLastOfKind), kTitleProgram, MsgIcon::Critical);
        requestFileDelete(row);
        // Also clears the mark after a refusal or a failure, so a later Delete does not take the
        // row up again unasked.
        grid_.setCellChecked(row, ColDelete, row, ColDelete, CheckState::Unchecked);
    }
    emit changed();
}

bool UploadForm::requestFileDelete(int row)
{
    const QString name = grid_.textMatrix(row, ColName).trimmed();
    const QString question = text(kTextDeleteQuestion1) + name + QStringLiteral("\n\n") + text(kTextDeleteQuestion2);
    if (message(question, kTitleDeleteQuestion, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    bool deleted = false;
    {
        // The inner block ends the hourglass before the result is shown in a message box.
        WaitPointer hourglass(onWaitPointer);
        // Sends the name kept in the row data, not the trimmed and blanked one on display, which
        // may differ from what the system listed.
        deleted = channel_.deleteFile(target_, grid_.rowData(row).toString());
    }
    if (!deleted) {
        message(text(kTextNotDeleted1) + QStringLiteral(" [%1] ").arg(name) + text(kTextNotDeleted2), kTitleProgram,
                MsgIcon::Critical);
        return false;
    }
    message(text(kTextDeleted1) + QStringLiteral(" [%1] ").arg(name) + text(kTextDeleted2), kTitleProgram,
            MsgIcon::Information);
    // The row is hidden, not removed, so the row numbers that cmdDeleteClick has collected stay
    // valid for the remaining files.
    hideRow(row);
    renumberAndSum();
    return true;
}

void UploadForm::hideRow(int row)
{
    // Emptying the name keeps the row out of the GUV count of a later delete.
    for (int col = ColNumber; col <= ColDate; ++col)
        grid_.setTextMatrix(row, col, QString());
    grid_.setCellChecked(row, ColDelete, row, ColDelete, CheckState::Unchecked);
    // Height 0 is the mark by which renumberAndSum skips a deleted row.
    grid_.setRowHeight(row, 0);
}

void UploadForm::renumberAndSum()
{
    qint64 used = 0;
    int number = 0;
    for (int row = 1; row < grid_.rows(); ++row) {
        if (grid_.rowHeight(row) == 0)
            continue;
        // Sums the sizes as shown in the grid. From here on the used figure is this sum, not the
        // one the system reported, until the list is shown again.
        used += grid_.textMatrix(row, ColSize).toLongLong();
        // Leaves no gaps: of three rows with the second hidden, the others become 1 and 2.
        grid_.setTextMatrix(row, ColNumber, QString::number(++number));
    }
    used_.setCaption(QString::number(used));
}

void UploadForm::cmdRefreshClick()
{
    if (busy())
        return;
    Running running(running_);
    WaitPointer hourglass(onWaitPointer);
    // If the refresh fails, the grid keeps the list it had.
    if (channel_.refreshList())
        DispFileListIntoGrid();
}

void UploadForm::cmdCloseClick()
{
    if (busy())
        return;
    // The channel is closed first, because unload() gives up the form that holds it.
    channel_.close();
    unload();
}

void UploadForm::unload()
{
    // An attached window's hook ends its display and unloads the form itself; without a hook the
    // form is unloaded directly.
    if (onUnload)
        onUnload();
    else
        UnloadUploadForm();
}

QString ProgramFileFolder()
{
    const QString folder = QDir(paths::dataHome()).filePath(QStringLiteral("Program"));
    // Creates the folder and its parents when missing, so that the file dialog has a place to open
    // in; an existing folder is left alone.
    QDir().mkpath(folder);
    return folder;
}

UploadForm* LoadedUploadForm()
{
    // Null when no form is loaded, so callers must test the result.
    return loaded().get();
}

UploadForm& LoadUploadForm()
{
    // A form that is already loaded is returned with its state, so a file chosen before a refused
    // upload is still there.
    if (!loaded())
        loaded() = std::make_unique<UploadForm>();
    return *loaded();
}

void UnloadUploadForm()
{
    // release() empties the pointer at once, so LoadedUploadForm gives null from here on. The
    // object itself lives until the event loop deletes it, which is needed because unload() gets
    // here from the form's own methods, still running. A second call finds null and does nothing.
    if (UploadForm* form = loaded().release())
        form->deleteLater();
}

} // namespace q40::fileupload
