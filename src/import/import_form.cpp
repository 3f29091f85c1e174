/*
 * Takes a worksheet range into the database as a window model without widgets: a workbook is
 * chosen, a cell range is read into the preview grid, fields are matched to preview columns, and
 * rows and mapping go to the import routine. A chosen path opens the read, and a range read whole
 * opens the import. Reads and the import can be interrupted, so running_ shuts out the other
 * commands meanwhile, and a close request only sets cancelled_; the unload follows once the work
 * has unwound. Questions from the import come back through a callback that waits for Yes, No or
 * close.
 */
#include "import/import_form.h"
#include "import/workbook_read_wait.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/open_database.h"
#include "core/settings.h"
#include "platform/db/db_error.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/grid/edit_selection.h"
#include "platform/spreadsheet/spreadsheet_reader.h"
#include "platform/timing.h"
#include "platform/vb/runtime.h"
#include <QFileInfo>
#include <QLocale>
#include <climits>

namespace q40::import {

using dialogs::MsgIcon;
using spreadsheet::SpreadsheetError;

namespace {

constexpr QLatin1StringView kPathSetting{"IMPORT_FILE_PATH"};
// A range of exactly 32766 rows is accepted and 32767 is refused; the preview then needs one row
// more, for its headings.
constexpr int kMaxPreviewRows = 32766;
constexpr int kEmptyPreviewRows = 20;
constexpr int kEmptyPreviewCols = 6;

// Language texts.
constexpr int kTitleInput = 2024;
constexpr int kTextAllFiles = 2151;
constexpr int kTextWorkbooks = 9187;
constexpr int kTitleDone = 2160;
constexpr int kTextNoStartCell = 2170;
constexpr int kTextNoEndCell = 2171;
constexpr int kTextBadStartCell = 2172;
constexpr int kTextBadEndCell = 2173;
constexpr int kTextNoColumn = 2174;
constexpr int kTextNoColumnEnd = 2175;
constexpr int kTextBadColumn = 2176;
constexpr int kTextBadColumnEnd = 2177;
constexpr int kTextColumnsRead = 2178;
constexpr int kTextColumnsReadEnd = 2179;
constexpr int kTextBadReference = 2180;
constexpr int kTextDone = 2181;
constexpr int kTitleFieldColumn = 290;
constexpr int kTitleColumnNumber = 291;
constexpr int kTextTwiceColumn = 9185;
constexpr int kTitleTwiceColumn = 9186;
constexpr int kTextRangeUnreadable = 31700;
constexpr int kTextRowsWritten = 31703;
constexpr int kTextRowsSkipped = 31704;
constexpr int kTextSkippedFor = 31730;       // + the reason (RowOutcome - 1): "%1 rows: ..."
constexpr int kTextNoWorkbook = 31709;
constexpr int kTextNoConfiguration = 31710;
constexpr int kTextRowsRefused = 31711;      // rows refused for characters the code page cannot hold: n
constexpr int kTextRefusedRow = 31712;       // "Row %1: ... %2" the characters
constexpr int kTextTooLongRow = 31716;       // row %1, column %2, longer than %3 characters
constexpr int kTextMoreRefusedRows = 31713;  // "... and %1 more rows"
constexpr int kTitleOpenWorkbook = 31714;
constexpr int kTextTooManyRows = 31715;      // the range's rows (%1) and the most that can be read (%2)
constexpr int kTextReadingSheets = 31720;
constexpr int kTextReadingRange = 31721;

// Refused rows named one by one in the report; the count covers the rest.
constexpr size_t kRefusedRowsNamed = 10;

constexpr int kFieldColumnWidth = 1700;
constexpr int kNumberColumnWidth = 1100;
constexpr int kMappingRowHeight = 300;
constexpr int kPreviewRowHeight = 350;

// The prompt is finished text, while the title is the number of a language text.
void message(const QString& prompt, int title, MsgIcon icon)
{
    dialogs::dialogs().messageBox(prompt, LoadTitleString(title), icon);
}

// The completion message: rows written and skipped, and each row refused for its characters.
QString report(const ImportResult& result)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = LoadTitleString(kTextDone) + lineBreak + LoadTitleString(kTextRowsWritten)
                   + QString::number(result.written) + lineBreak + LoadTitleString(kTextRowsSkipped)
                   + QString::number(result.skipped);
    // Only reasons that occurred get a line. The reason at index 0 takes text 31730, and the
    // following ones count up from there, so the texts must stay in the order of the reasons.
    for (int reason = 0; reason < kSkipReasons; ++reason) {
        if (const int rows = result.skippedFor[size_t(reason)]; rows > 0)
            text += lineBreak + LoadTitleString(kTextSkippedFor + reason).arg(rows);
    }
    if (result.refused.empty())
        return text;
    text += lineBreak + LoadTitleString(kTextRowsRefused) + QString::number(result.refused.size());
    // With 13 refused rows, the count above says 13, ten rows are named here and the closing line
    // speaks of 3 more.
    for (size_t i = 0; i < result.refused.size() && i < kRefusedRowsNamed; ++i) {
        const RefusedRow& refused = result.refused[i];
        // A positive tooLongColumn picks the wording about length; otherwise the offending
        // characters are named. Those are filled in last, because a further arg() would also
        // replace a place marker such as %1 occurring in them.
        text += lineBreak
                + (refused.tooLongColumn > 0
                       ? LoadTitleString(kTextTooLongRow).arg(refused.row).arg(refused.tooLongColumn).arg(kLongestCellText)
                       : LoadTitleString(kTextRefusedRow).arg(refused.row).arg(refused.characters));
    }
    if (result.refused.size() > kRefusedRowsNamed)
        text += lineBreak + LoadTitleString(kTextMoreRefusedRows).arg(result.refused.size() - kRefusedRowsNamed);
    return text;
}

} // namespace

// An mmc that ImportOfMmc() does not offer gives empty lists, so the mapping grid shrinks to its
// heading and checkMapping() has no required field to ask for.
FieldRows FieldRowsOfMmc(int mmc)
{
    const MmcImport* offered = ImportOfMmc(mmc);
    return offered ? FieldRows{offered->captions, offered->required} : FieldRows{};
}

ImportForm::ImportForm(QObject* parent) : QObject(parent)
{
    // The single fixed row carries the column numbers once a range is read; until then 20 blank
    // rows stand below it.
    preview_.setFixedRows(1);
    preview_.setFixedCols(0);
    preview_.setRows(kEmptyPreviewRows + 1);
    preview_.setCols(kEmptyPreviewCols);
    preview_.setEditable(0);
    preview_.setRowHeightMin(kPreviewRowHeight);

    mapping_.setCols(2);
    mapping_.setRows(1);
    mapping_.setFixedRows(1);
    mapping_.setFixedCols(1);
    mapping_.setEditable(2);
    mapping_.setRowHeightMin(kMappingRowHeight);
    // Keeps a column number to two digits. Backspace (8) passes untouched; any other key that is
    // not a digit is zeroed, as is a digit when two characters would remain beside the selection.
    // Typing over a selected digit in a full cell therefore still works.
    mapping_.events().keyPressEdit = [this](int, int, int& key) {
        if (key == 8)
            return;
        if (EditTextWithoutSelection(mapping_).size() >= 2 || key < '0' || key > '9')
            key = 0;
    };
    mapping_.events().dblClick = [this] {
        if (!running_ && mapping_.editable() == 2)
            mapping_.editCell();
    };
    // Only column 1 may be edited. Column 0 holds the field names, which checkMapping() puts into
    // its messages and runImport() passes on, so they must stay as they were loaded.
    mapping_.events().beforeEdit = [this](int, int col, bool& cancel) {
        if (running_ || col != 1)
            cancel = true;
    };

    // The items are added before the click handler is attached, so filling the list cannot call
    // cboMmcClick() on a half-built form.
    for (const int mmc : ImportableMmcs())
        mmc_.addItem(QString::number(mmc));
    mmc_.events().click = [this] { cboMmcClick(); };
}

ImportForm::~ImportForm() = default;

void ImportForm::load()
{
    mapping_.setColWidth(0, kFieldColumnWidth);
    mapping_.setColWidth(1, kNumberColumnWidth);
    mapping_.setTextMatrix(0, 0, LoadTitleString(kTitleFieldColumn));
    mapping_.setTextMatrix(0, 1, LoadTitleString(kTitleColumnNumber));
    mmc_.setListIndex(0);

    filePath_ = GetRegistryValue(kSettingsApp, kSectionFormDef, kPathSetting);
    if (!filePath_.isEmpty()) {
        // A remembered workbook that is gone is forgotten; the setting stays until the next read.
        // One that cannot be listed (or whose listing is cancelled) leaves the sheet list empty.
        if (QFileInfo::exists(filePath_))
            showSheets(readSheetNames(filePath_).names);
        else
            filePath_.clear();
    }
    // The caption must be set before afterFileChoice(), which reads it to decide whether a range
    // may be read.
    file_.setCaption(filePath_);
    afterFileChoice();
    tenantIndex_ = 0;
    emit changed();
}

// A reader error goes no further than here: the names stay empty, why carries the reader's text,
// and cancelled tells the user's own stop from a real failure.
ImportForm::SheetList ImportForm::readSheetNames(const QString& path)
{
    SheetList list;
    beginRead();
    try {
        // The wait polls cancelled_, which cmdCloseClick() sets. It lives inside the try block, so
        // it has ended before endRead() reports the form idle, also when the reader throws.
        const WorkbookReadWait wait(kTextReadingSheets, [this] { return cancelled_; });
        list.names = spreadsheet::spreadsheetReader().sheetNames(path, wait.watch());
    } catch (const SpreadsheetError& e) {
        list.cancelled = e.number() == SpreadsheetError::Cancelled;
        list.why = QString::fromUtf8(e.what());
    }
    endRead();
    return list;
}

void ImportForm::showSheets(const QStringList& names)
{
    sheet_.clear();
    for (const QString& name : names)
        sheet_.addItem(name);
}

// Clears a cancel left from an earlier operation; otherwise the new read would be stopped by it at
// once.
void ImportForm::beginRead()
{
    running_ = true;
    cancelled_ = false;
    emit changed();
}

// Leaves cancelled_ as it is, because the caller still has to ask unloadIfClosed() whether the
// window was closed during the read.
void ImportForm::endRead()
{
    running_ = false;
    emit changed();
}

// True means the unload has been requested; the caller then returns without saving or reporting
// anything.
bool ImportForm::unloadIfClosed()
{
    if (!cancelled_)
        return false;
    unload();
    return true;
}

// createEnabled_ is only ever lowered here; raising it is left to readRange(), after the preview
// has been filled.
void ImportForm::afterFileChoice()
{
    if (sheet_.listCount() == 0) {
        sheet_.setEnabled(false);
        importEnabled_ = false;
        createEnabled_ = false;
    } else {
        sheet_.setListIndex(0);
        sheet_.setEnabled(true);
    }
    if (!file_.caption().isEmpty()) {
        importEnabled_ = true;
    } else {
        importEnabled_ = false;
        createEnabled_ = false;
    }
}

void ImportForm::cmdFileClick()
{
    if (running_)
        return;
    dialogs::FileDialogRequest request;
    request.title = LoadTitleString(kTitleOpenWorkbook);
    request.filter = LoadTitleString(kTextAllFiles) + QStringLiteral(" (*.*)|*.*|") + LoadTitleString(kTextWorkbooks)
                     + QStringLiteral("(*.xls)|*.xls|");
    // The filter is made of pairs of description and pattern; 2 picks the second pair, the
    // workbooks.
    request.filterIndex = 2;
    const QString chosen = dialogs::dialogs().openFile(request);
    if (!chosen.isEmpty()) {
        const SheetList list = readSheetNames(chosen);
        // A cancelled listing leaves the window as it was before the choice.
        if (list.cancelled) {
            unloadIfClosed();
            return;
        }
        // The path is taken over even when no sheet could be listed; the message then shows it,
        // with the reader's reason if there is one.
        filePath_ = chosen;
        showSheets(list.names);
        if (sheet_.listCount() == 0)
            message(LoadTitleString(kTextNoWorkbook) + filePath_
                        + (list.why.isEmpty() ? QString() : QStringLiteral("\r\n") + list.why),
                    kTitleInput, MsgIcon::Critical);
        file_.setCaption(filePath_);
    }
    afterFileChoice();
    emit changed();
}

// Looks at the first character only and leaves the rest of the reference to ParseRange(). "b7"
// passes, since the letter is compared in upper case; "7b" is refused and its box emptied. Either
// failure moves the focus to the box concerned.
bool ImportForm::checkCellText(int index, int emptyText, int badText)
{
    TextBoxModel& box = cells_[size_t(index)];
    const QString text = vb::Trim(box.text());
    if (text.isEmpty()) {
        message(LoadTitleString(emptyText), kTitleInput, MsgIcon::Information);
        if (onFocusCell)
            onFocusCell(index);
        return false;
    }
    const QChar first = text[0].toUpper();
    if (first < u'A' || first > u'Z') {
        message(LoadTitleString(badText), kTitleInput, MsgIcon::Critical);
        box.setText(QString());
        if (onFocusCell)
            onFocusCell(index);
        return false;
    }
    return true;
}

void ImportForm::cmdImportClick()
{
    if (running_ || !importEnabled_)
        return;
    // The end cell is looked at only when the start cell has passed, so the user gets one message
    // at a time.
    if (!checkCellText(0, kTextNoStartCell, kTextBadStartCell) || !checkCellText(1, kTextNoEndCell, kTextBadEndCell))
        return;
    waitPointer(true);
    beginRead();
    const bool read = readRange();
    endRead();
    waitPointer(false);
    if (unloadIfClosed())
        return;
    // The path is remembered only after a range was read whole, so a failed or cancelled read
    // leaves the earlier setting in place.
    if (read)
        SaveRegistryValue(kSettingsApp, kSectionFormDef, kPathSetting, filePath_);
    emit changed();
}

// Fills the preview from the chosen sheet and returns true only when the whole range arrived. The
// caller has already set the hourglass and running_; each failure takes the hourglass down before
// its message, and the caller's second waitPointer(false) then has no effect.
bool ImportForm::readRange()
{
    for (TextBoxModel& box : cells_)
        box.setText(box.text().toUpper());
    std::vector<QStringList> rows;
    try {
        const auto range = spreadsheet::ParseRange(cells_[0].text(), cells_[1].text());
        // Checked before the workbook is read, so an oversized range costs no reading time.
        if (range.rows() > kMaxPreviewRows) {
            waitPointer(false);
            const QLocale english(QLocale::English);
            message(LoadTitleString(kTextRangeUnreadable) + QStringLiteral("\r\n")
                        + LoadTitleString(kTextTooManyRows).arg(english.toString(range.rows()), english.toString(kMaxPreviewRows)),
                    kTitleInput, MsgIcon::Critical);
            return false;
        }
        const WorkbookReadWait wait(kTextReadingRange, [this] { return cancelled_; });
        rows = spreadsheet::spreadsheetReader().readRange(filePath_, vb::Trim(sheet_.text()), range, wait.watch());
    } catch (const SpreadsheetError& e) {
        // The preview keeps what it held: it is filled only from a range read whole.
        waitPointer(false);
        if (e.number() == SpreadsheetError::Cancelled)
            return false;
        if (e.number() == SpreadsheetError::InvalidReference)
            message(LoadTitleString(kTextBadReference), kTitleInput, MsgIcon::Critical);
        else
            message(LoadTitleString(kTextRangeUnreadable) + QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
                    kTitleInput, MsgIcon::Critical);
        return false;
    }
    // The first row sets the width and the loop below indexes every row up to it, so no row may be
    // shorter. The range B2 to D5 gives 4 rows of 3 cells: a grid of 5 rows, headed 1, 2 and 3.
    // The numbers count from the range's left edge, so sheet column B is 1 here, and these are the
    // numbers the user types into the mapping.
    const int columns = rows.empty() ? 0 : int(rows.front().size());
    preview_.setRedraw(false);
    preview_.setRows(int(rows.size()) + 1);
    preview_.setCols(columns);
    for (int c = 0; c < columns; ++c)
        preview_.setTextMatrix(0, c, QString::number(c + 1));
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns; ++c)
            preview_.setTextMatrix(int(r) + 1, c, rows[r][c]);
    preview_.setRedraw(true);
    createEnabled_ = true;
    emit previewFilled();
    return true;
}

void ImportForm::cboMmcClick()
{
    const int mmc = vb::Trim(mmc_.text()).toInt();
    const MmcImport* offered = ImportOfMmc(mmc);
    // An mmc that is not offered also switches the tenant choice off.
    tenantEnabled_ = offered && offered->perTenant;
    DispFieldListOfMmc(mmc);
    emit changed();
}

void ImportForm::DispFieldListOfMmc(int mmc)
{
    const FieldRows fields = FieldRowsOfMmc(mmc);
    // An open editor is dropped before the row count changes, as its row may not exist for the new
    // mmc.
    if (mapping_.isEditing())
        mapping_.cancelEdit();
    mapping_.setRows(1 + int(fields.captions.size()));
    try {
        auto rs = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ?"), {mmc});
        // The sign of a caption tells its source: a negative one is a language text, so -290 loads
        // text 290, and any other is looked up in the mmc_text record.
        for (size_t i = 0; i < fields.captions.size(); ++i) {
            const int caption = fields.captions[i];
            mapping_.setTextMatrix(int(i) + 1, 0, caption < 0 ? LoadTitleString(-caption) : GetItemText(*rs, caption));
        }
    } catch (const db::DbError&) {
        // The names stay empty; the mapping works without them.
    }
    // The height follows the number of fields: four fields and the heading make 5 * 300 + 100 =
    // 1600.
    mapping_.setHeight(mapping_.rows() * kMappingRowHeight + 100);
    // Numbers typed for the previous mmc belong to other fields, so they are cleared even if the
    // names could not be read.
    for (int r = 1; r < mapping_.rows(); ++r)
        mapping_.setTextMatrix(r, 1, QString());
}

void ImportForm::optTenantClick(int index)
{
    if (running_ || !tenantEnabled_ || (index != 0 && index != 1))
        return;
    tenantIndex_ = index;
    emit changed();
}

void ImportForm::cmdCreateClick()
{
    if (running_ || !createEnabled_)
        return;
    // checkMapping() reads the grid's stored text, so a number still in the editor has to be
    // committed first or it would be overlooked.
    if (mapping_.isEditing())
        mapping_.commitEdit();
    if (!checkMapping())
        return;
    runImport();
}

// Turns the typed numbers into fieldColumn_, with one entry per field: the preview column counted
// from 0, or -1 for a field left empty. A 5 typed in grid row 2 becomes fieldColumn_[1] = 4. The
// first problem found is reported and ends the check, and the import runs only on true.
bool ImportForm::checkMapping()
{
    const int mmc = vb::Trim(mmc_.text()).toInt();
    const FieldRows fields = FieldRowsOfMmc(mmc);
    const int fieldRows = mapping_.rows() - 1;
    // Required fields are given as grid rows, counted from 1 below the heading; a number beyond
    // the grid is passed over.
    for (const int r : fields.required) {
        if (r > fieldRows || !vb::Trim(mapping_.textMatrix(r, 1)).isEmpty())
            continue;
        message(LoadTitleString(kTextNoColumn) + mapping_.textMatrix(r, 0) + LoadTitleString(kTextNoColumnEnd),
                kTitleInput, MsgIcon::Information);
        mapping_.select(r, 1);
        return false;
    }
    const int columns = preview_.cols();
    fieldColumn_.assign(size_t(fieldRows), -1);
    for (int r = 1; r <= fieldRows; ++r) {
        const QString text = vb::Trim(mapping_.textMatrix(r, 1));
        if (text.isEmpty())
            continue;
        const int column = int(vb::Val(text));
        // With 6 columns read, 1 to 6 are valid, while 0 and 7 are refused and the cell is
        // cleared.
        if (column > columns || column < 1) {
            message(LoadTitleString(kTextBadColumn) + mapping_.textMatrix(r, 0) + LoadTitleString(kTextBadColumnEnd)
                        + QStringLiteral("\r\n") + LoadTitleString(kTextColumnsRead) + QString::number(columns)
                        + LoadTitleString(kTextColumnsReadEnd),
                    kTitleInput, MsgIcon::Critical);
            mapping_.setTextMatrix(r, 1, QString());
            return false;
        }
        fieldColumn_[size_t(r - 1)] = column - 1;
    }
    for (size_t i = 0; i < fieldColumn_.size(); ++i) {
        for (size_t j = i + 1; j < fieldColumn_.size(); ++j) {
            // Unmapped fields all hold -1 and must not count as duplicates of each other. The
            // converted numbers are compared, so "3" and "03" clash.
            if (fieldColumn_[i] >= 0 && fieldColumn_[i] == fieldColumn_[j]) {
                message(QStringLiteral("[") + LoadTitleString(kTitleColumnNumber) + QStringLiteral("]  ")
                            + LoadTitleString(kTextTwiceColumn),
                        kTitleTwiceColumn, MsgIcon::Critical);
                return false;
            }
        }
    }
    return true;
}

void ImportForm::runImport()
{
    ImportInput input;
    input.mmc = vb::Trim(mmc_.text()).toInt();
    input.tenant = tenantIndex_;
    input.fieldColumn = fieldColumn_;
    // Names are collected in grid-row order, the order of fieldColumn_, so the same index means
    // the same field in both.
    for (int r = 1; r < mapping_.rows(); ++r)
        input.fieldNames << mapping_.textMatrix(r, 0);
    // Starts below the fixed row; otherwise the column numbers would be imported as data.
    for (int r = preview_.fixedRows(); r < preview_.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < preview_.cols(); ++c)
            cells << preview_.textMatrix(r, c);
        input.rows.push_back(cells);
    }

    running_ = true;
    cancelled_ = false;
    emit changed();
    waitPointer(true);
    const AskFunction ask = [this](const QString& text, bool allowAll) { return DispMsgAndWaitAnswer(text, allowAll); };
    try {
        // Thrown inside the try block so that a missing configuration ends the run the same way as
        // a failed import.
        if (!gDbConfig)
            throw ImportFailed(LoadTitleString(kTextNoConfiguration));
        const ImportResult result = Import_DataToDbOfMmc(*gDbConfig, input, ask);
        // The pointer and running_ are reset before the message opens, so the window does not look
        // busy while the report is being read.
        waitPointer(false);
        running_ = false;
        emit changed();
        message(report(result), kTitleDone, result.refused.empty() ? MsgIcon::Information : MsgIcon::Exclamation);
    } catch (const ImportCancelled&) {
        waitPointer(false);
        running_ = false;
    } catch (const ImportFailed& e) {
        waitPointer(false);
        running_ = false;
        emit changed();
        message(e.message(), kTitleInput, MsgIcon::Critical);
    }
    running_ = false;
    questionShown_ = false;
    emit changed();
    // A close during the run was only noted by cmdCloseClick(); the unload waits until here, when
    // the import no longer uses the form.
    if (cancelled_)
        unload();
}

// Called from within the import through the ask callback: it shows the question and holds the
// import until it is answered. The hourglass is taken down for the wait and set again afterwards;
// closing the window throws ImportCancelled instead of returning.
Answer ImportForm::DispMsgAndWaitAnswer(const QString& text, bool allowAll)
{
    // Reset before the question is shown, or the previous answer would end the wait immediately.
    answered_ = false;
    allChecked_ = false;
    allEnabled_ = allowAll;
    message_.setCaption(text);
    questionShown_ = true;
    waitPointer(false);
    emit changed();
    if (onQuestion)
        onQuestion();
    timing::waitUntil([this] { return answered_; }, INT_MAX);
    questionShown_ = false;
    allEnabled_ = true;
    emit changed();
    // Closing also sets answered_, so this test must come before answer_ is used, which the close
    // did not set.
    if (cancelled_)
        throw ImportCancelled();
    waitPointer(true);
    return answer_;
}

void ImportForm::setAllChecked(bool on)
{
    if (allEnabled_)
        allChecked_ = on;
    // Emitted even when the change was refused, so that a view can bring its check box back in
    // line with the form.
    emit changed();
}

void ImportForm::cmdYesClick()
{
    // Taking the question down below makes a second click do nothing, so an answer cannot be
    // changed once given.
    if (!questionShown_)
        return;
    answer_ = allChecked_ ? AnswerYesToAll : AnswerYes;
    questionShown_ = false;
    answered_ = true;
    emit changed();
}

void ImportForm::cmdNoClick()
{
    if (!questionShown_)
        return;
    // Set before answered_, which releases the waiting import to read it.
    answer_ = allChecked_ ? AnswerNoToAll : AnswerNo;
    questionShown_ = false;
    answered_ = true;
    emit changed();
}

void ImportForm::cmdCloseClick()
{
    if (running_) {
        // Ends the waiting import with nothing written, or the workbook read with nothing read;
        // the window goes once it has unwound.
        cancelled_ = true;
        // Frees a question that is waiting, whose loop watches answered_ only; a workbook read
        // watches cancelled_ instead.
        answered_ = true;
        return;
    }
    unload();
}

void ImportForm::waitPointer(bool on)
{
    // Only real changes reach the view, so calls need not be paired and several exits may each
    // switch the hourglass off.
    if (on == hourglass_)
        return;
    hourglass_ = on;
    if (onWaitPointer)
        onWaitPointer(on);
}

void ImportForm::unload()
{
    if (onUnload)
        onUnload();
}

} // namespace q40::import
