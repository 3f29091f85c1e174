/*
 * Drives the transfer window and, above all, the verified upload: it sends the items of a file to
 * the system, reads them back and compares the file with gDbConfig. UploadAndVerify runs the three
 * steps in that order and then commonEnd. The steps share gTransferItems, and position i there is
 * also entry i of the list, row i + 1 of the result grid and entry i of hasData. A cancel or a
 * failure in the first two steps skips the steps that follow.
 */
#include "transfer/load_form.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "core/port_lookup.h"
#include "core/system_options.h"
#include "link/frame.h"
#include "link/item_upload.h"
#include "link/link_session.h"
#include "link/link_state.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"
#include "shell/config_file.h"
#include "transfer/table_query.h"
#include "transfer/transfer_lists.h"
#include "transfer/transfer_state.h"
#include "transfer/transfer_windows.h"
#include "transfer/verify_log.h"
#include <QCoreApplication>
#include <QElapsedTimer>

namespace q40::transfer {

namespace {

// Used with gTransferMode added, as is the job text: mode 0 gives 340, 1 gives 341 and 2 gives
// 342.
constexpr int kTextCancel = 340;           // 341 upload, 342 download follow it
constexpr int kTextJob = 432;              // 433 upload, 434 download follow it
constexpr int kTextSummaryLabel = 343;
constexpr int kTextClose = 102;
constexpr int kTextProgramName = 112;
constexpr int kTextStepNumber = 20000;
constexpr int kTextStep = 20001;
constexpr int kTextTime = 20002;
constexpr int kTextRunning = 20003;
constexpr int kTextUploadStep = 6025;
constexpr int kTextReadBackStep = 6028;
constexpr int kTextVerifying = 20010;
constexpr int kTextVerified = 20011;
constexpr int kTextVerifyResultTitle = 20012;
constexpr int kTextItem = 20020;
constexpr int kTextResult = 20021;
constexpr int kTextNoTable = 20022;
constexpr int kTextUploadFailed = 2300;
constexpr int kTitleUploadFailed = 2301;
constexpr int kTextReadBackFailed = 2309;
constexpr int kTitleReadBackFailed = 2308;

constexpr int kTextLogNotWritten = 30100;
constexpr int kTextLogIncomplete = 30104;

constexpr int kAlignLeft = 1;
constexpr int kAlignCentre = 4;
constexpr int kStatusTimeCol = 2;
constexpr int kResultCol = 1;

void processEventsOnce()
{
    // Lets the window repaint during a long loop; handlers of waiting clicks run here too.
    QCoreApplication::processEvents();
}

QString text(int number) { return LoadTitleString(number); }

} // namespace

const QString LoadForm::kSame = QStringLiteral("Same");
const QString LoadForm::kNotSame = QStringLiteral("Not Same");
const QString LoadForm::kNoData = QStringLiteral("No Data");

QString StepTimeText(int seconds)
{
    // Minutes wrap at 100 so that they keep two digits: 125 seconds read 02 : 05, and 6005 seconds
    // read 00 : 05.
    const int minutes = (seconds / 60) % 100;
    return QStringLiteral("%1 : %2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TransferTimeText(int seconds)
{
    // Minutes are neither padded nor wrapped: 125 seconds read [ 2 : 05 ].
    return QStringLiteral(" [ %1 : %2 ]").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

qint64 TickCount()
{
    // The clock starts with the first call, so a value means something only as a difference from
    // another one, in milliseconds.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

LoadForm::LoadForm(QObject* parent) : QObject(parent)
{
    results_.events().beforeEdit = [this](int row, int col, bool& cancel) { grdMMC_BeforeEdit(row, col, cancel); };
    results_.events().dblClick = [this] { grdMMC_DblClick(); };
    results_.events().cellButtonClick = [this](int row, int col) { grdMMC_CellButtonClick(row, col); };
}

LoadForm::~LoadForm() = default;

void LoadForm::setEnabled(bool on)
{
    enabled_ = on;
    emit changed();
}

// gTransferMode and gVerifyAfterUpload must be set before this runs, since they choose the
// captions, the height and whether the two grids are built.
void LoadForm::Form_Load()
{
    state_.setCaption(text(kTextCancel + gTransferMode));
    caption_ = text(kTextJob + gTransferMode);
    cancelCaption_ = text(kTextCancel);
    summary_.setCaption(text(kTextSummaryLabel));
    if (gVerifyAfterUpload) {
        height_ = kVerifyHeight;
        steps_.setFixedCols(0);
        steps_.setRows(4);
        steps_.setCols(3);
        steps_.setFixedRows(1);
        steps_.setColWidth(0, 500);
        steps_.setColWidth(1, 2880);
        steps_.setColWidth(2, 1470);
        const int stepTexts[] = {kTextUploadStep, kTextReadBackStep, kTextVerifying};
        steps_.setTextMatrix(0, 0, text(kTextStepNumber));
        steps_.setTextMatrix(0, 1, text(kTextStep));
        steps_.setTextMatrix(0, 2, text(kTextTime));
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) {
                // Alignment applies to the selected cell. Everything is centred except the step
                // descriptions in column 1.
                steps_.select(r, c);
                steps_.setCellAlignment(r > 0 && c == 1 ? kAlignLeft : kAlignCentre);
            }
            if (r > 0) {
                steps_.setTextMatrix(r, 0, QString::number(r));
                steps_.setTextMatrix(r, 1, text(stepTexts[r - 1]));
            }
        }
        results_.setFixedCols(0);
        results_.setRows(1);
        results_.setCols(2);
        results_.setFixedRows(1);
        results_.setColWidth(0, 3350);
        results_.setColWidth(1, 1400);
        results_.setTextMatrix(0, 0, text(kTextItem));
        results_.setTextMatrix(0, 1, text(kTextResult));
        for (int c = 0; c < 2; ++c) {
            results_.select(0, c);
            results_.setCellAlignment(kAlignCentre);
        }
        results_.setEditable(2);
        results_.setComboList(QStringLiteral("..."));
        results_.setCellButtonsShown(true);
        steps_.select(0, 0);
        results_.select(0, 0);
    } else {
        height_ = kPlainHeight;
    }
    // The item list is shown first; verifyStep swaps it for the results.
    list_.setVisible(true);
    results_.setVisible(false);
    emit changed();
}

void LoadForm::showItem(int index, int count)
{
    itemBar_.setValue(0);
    list_.setListIndex(index);
    // index counts from 0: index 4 of 10 items gives 50 percent and 5/10. An empty list gives 0
    // instead of a division by zero.
    totalBar_.setValue(count > 0 ? double(index + 1) / count * 100 : 0);
    count_.setCaption(QStringLiteral("%1/%2").arg(index + 1).arg(count));
}

void LoadForm::cmdCancel_Click()
{
    // One button serves as Cancel and as Close, and its caption tells which; commonEnd changes it
    // to Close.
    if (cancelCaption_ != text(kTextClose)) {
        // The item under way is finished; what follows is not sent.
        CancelAwaitedRequest(false);
        // The upload and read-back steps look at this after each awaited request. The button then
        // stays off until commonEnd turns it on again.
        cancelRequested_ = true;
        cancelEnabled_ = false;
        emit changed();
        return;
    }
    CloseLoadForm();
}

void LoadForm::grdMMC_BeforeEdit(int row, int col, bool& cancel)
{
    // A cell offers the button only when it reads Not Same; the list is set anew before each edit
    // because it belongs to the whole grid.
    results_.setComboList(results_.textMatrix(row, col) == kNotSame ? QStringLiteral("...") : QString());
}

void LoadForm::grdMMC_DblClick()
{
    const int r = results_.row();
    // Row 0 is the heading, and a row past the transfer list has no item; row 3 stands for
    // gTransferItems[2].
    if (r < 1 || r >= results_.rows() || r > int(gTransferItems.size()))
        return;
    const int item = gTransferItems[size_t(r - 1)];
    gCompareTable = GetMmcOfMsg(item);
    if (gCompareTable != 0) {
        setEnabled(false);
        OpenTableCompareForm(gCompareTable);
        return;
    }
    dialogs::dialogs().messageBox(QStringLiteral("[Msg ID : %1] ").arg(item) + text(kTextNoTable), text(kTextProgramName),
                                  dialogs::MsgIcon::None, dialogs::MsgButtons::OK);
}

// ---- the verified upload --------------------------------------------------------------------------

void LoadForm::UploadAndVerify()
{
    // The result is not needed: commonEnd has to run after success, cancel and failure alike, or
    // the main window would not be enabled again.
    verifyOneRun();
    commonEnd();
}

// The run's steps; false when it stopped early (cancelled, failed), with what it had to say said.
bool LoadForm::verifyOneRun()
{
    list_.clear();
    gTransferItems = BuildTransferList(Direction::Upload, gLoadItems, CurrentTransferConditions());
    const int n = int(gTransferItems.size());
    // One row more than there are items, for the heading; item i goes to row i + 1.
    results_.setRows(n + 1);
    for (int i = 0; i < n; ++i) {
        const QString name = GetTreeText(gTransferItems[size_t(i)]);
        list_.addItem(name);
        results_.setTextMatrix(i + 1, 0, name);
    }
    steps_.setTextMatrix(1, kStatusTimeCol, text(kTextRunning));

    try {
        fileDb_ = db::Database::open(gFilePath, true);
    } catch (const db::DbError&) {
        linkFailure(0, kTextUploadFailed, kTitleUploadFailed);
        return false;
    }
    // uploadStep fills this; the later steps use it to leave out items the file has no data for.
    std::vector<bool> hasData(size_t(n), false);
    if (uploadStep(hasData) != Outcome::Completed)
        return false;
    if (readBackStep(hasData) != Outcome::Completed)
        return false;
    verifyStep(hasData);
    return true;
}

LoadForm::Outcome LoadForm::uploadStep(std::vector<bool>& hasData)
{
    const qint64 start = TickCount();
    const int n = int(gTransferItems.size());
    for (int j = 0; j < n; ++j) {
        showItem(j, list_.listCount());
        const int item = gTransferItems[size_t(j)];
        try {
            hasData[size_t(j)] = HasTableData(*fileDb_, item);
        } catch (const db::DbError&) {
            // The file lacks the item's table: it cannot be sent.
            linkFailure(j, kTextUploadFailed, kTitleUploadFailed);
            return Outcome::Failed;
        }
        // An item without data is no failure; it is not sent, and readBackStep will not ask for
        // it.
        if (!hasData[size_t(j)])
            continue;
        // The place in the list picks the operation: of five items, j 0 goes as first, 1 to 3 as
        // middle and 4 as last. A single item goes as first.
        const int op = j == 0 ? link::OpUploadFirst : j == n - 1 ? link::OpUploadLast
                                                                 : link::OpUploadMiddle;
        const LinkRequest request = UploadItemToSystem(item, op);
        // Tested before the reply, so that a cancelled request without a good reply is not
        // reported as a failure.
        if (request.cancelled || cancelRequested_)
            return Outcome::Cancelled;
        if (!request.replyOk) {
            linkFailure(j, kTextUploadFailed, kTitleUploadFailed);
            return Outcome::Failed;
        }
    }
    steps_.setTextMatrix(1, kStatusTimeCol, StepTimeText(int((TickCount() - start) / 1000)));
    return Outcome::Completed;
}

LoadForm::Outcome LoadForm::readBackStep(const std::vector<bool>& hasData)
{
    const qint64 start = TickCount();
    // The working copy must be open before the first request, and the run fails here when it
    // cannot be opened.
    if (!OpenWorkingCopy()) {
        linkFailure(0, kTextReadBackFailed, kTitleReadBackFailed);
        return Outcome::Failed;
    }
    // The program now reads from the system, so the transfer mode becomes 2 and the caption takes
    // the matching text 342.
    state_.setCaption(text(kTextCancel + 2));
    gTransferMode = 2;
    steps_.setTextMatrix(2, kStatusTimeCol, text(kTextRunning));
    const int n = int(gTransferItems.size());
    for (int l = 0; l < n; ++l) {
        showItem(l, list_.listCount());
        if (!hasData[size_t(l)])
            continue;
        const LinkRequest request = SendRequestAndWait(gTransferItems[size_t(l)], link::SubWholeItem, QString());
        if (request.cancelled || cancelRequested_)
            return Outcome::Cancelled;
        if (!request.replyOk) {
            linkFailure(l, kTextReadBackFailed, kTitleReadBackFailed);
            return Outcome::Failed;
        }
    }
    steps_.setTextMatrix(2, kStatusTimeCol, StepTimeText(int((TickCount() - start) / 1000)));
    // Reached only after a good reply to each request; a cancelled or failed read-back does not
    // get here.
    GetSystemOptions();
    GetPortTenant();
    return Outcome::Completed;
}

void LoadForm::verifyStep(const std::vector<bool>& hasData)
{
    const qint64 start = TickCount();
    VerifyLog log(VerifyLogPath());
    // Without a log nothing is compared: the results stay hidden, and verifyOneRun still counts
    // the run as finished.
    if (!log.begin(gFilePath, paths::workDbPath())) {
        dialogs::dialogs().messageBox(text(kTextLogNotWritten).arg(VerifyLogPath()), text(kTextProgramName),
                                      dialogs::MsgIcon::Critical, dialogs::MsgButtons::OK);
        return;
    }

    list_.setVisible(false);
    results_.setVisible(true);
    const int n = int(gTransferItems.size());
    for (int r = 1; r <= n; ++r) {
        results_.select(r, kResultCol);
        results_.setCellAlignment(kAlignCentre);
    }
    processEventsOnce();
    state_.setCaption(text(kTextVerifying));
    steps_.setTextMatrix(3, kStatusTimeCol, text(kTextRunning));
    int same = 0, notSame = 0, noData = 0;
    for (int i = 0; i < n; ++i) {
        totalBar_.setValue(double(i + 1) / n * 100);
        count_.setCaption(QStringLiteral("%1/%2").arg(i + 1).arg(n));
        results_.showCell(i + 1, kResultCol);
        const int item = gTransferItems[size_t(i)];
        const int mmc = GetMmcOfMsg(item);
        // Does everything one outcome needs: cell text, colour, counter and log entry, so that the
        // four stay in step. Colour 0 leaves the background as it is.
        const auto mark = [&](const QString& result, std::int32_t color, int& counter, VerifyOutcome outcome) {
            results_.setTextMatrix(i + 1, kResultCol, result);
            if (color != 0)
                results_.setCellBackColor(i + 1, kResultCol, i + 1, kResultCol, color);
            ++counter;
            log.item(item, mmc, outcome);
        };
        // The order of the tests decides the result: an item without an MMC is Not Same even when
        // the file had no data for it.
        if (mmc == 0) {
            mark(kNotSame, kNotSameColor, notSame, VerifyOutcome::NoMmc);
        } else if (!hasData[size_t(i)]) {
            mark(kNoData, kNoDataColor, noData, VerifyOutcome::NoData);
        } else {
            // An empty query leaves nothing to compare with and counts as Not Same, as does a
            // gDbConfig that is not set.
            const QString sql = MakeSQL(*fileDb_, mmc);
            if (sql.isEmpty()) {
                mark(kNotSame, kNotSameColor, notSame, VerifyOutcome::NoSql);
            } else if (gDbConfig && CompareRecordsets(*fileDb_, *gDbConfig, sql, [this](double p) { itemBar_.setValue(p); })) {
                mark(kSame, 0, same, VerifyOutcome::Same);
            } else {
                mark(kNotSame, kNotSameColor, notSame, VerifyOutcome::NotSame);
            }
        }
        processEventsOnce();
    }
    results_.select(0, 0);
    results_.setTopRow(1);
    state_.setCaption(text(kTextVerified));
    const QString summary = QStringLiteral("( Same : %1, Not Same : %2, No Data : %3 )").arg(same).arg(notSame).arg(noData);
    summary_.setCaption(summary);
    steps_.setTextMatrix(3, kStatusTimeCol, StepTimeText(int((TickCount() - start) / 1000)));
    log.end();
    // A log cut short is said once, with its cause, beside the results it lacks.
    QString prompt = text(kTextVerified) + QStringLiteral("\r\n") + summary;
    if (!log.complete())
        prompt += QStringLiteral("\r\n\r\n") + text(kTextLogIncomplete).arg(VerifyLogPath(), log.failure());
    // Titled by what it reports; a difference found, or a log cut short, is a warning.
    const bool allAlike = notSame == 0 && log.complete();
    // Items without data are no warning: 5 same, 0 not same and 2 without data, with a complete
    // log, still give the information icon.
    dialogs::dialogs().messageBox(prompt, text(kTextVerifyResultTitle),
                                  allAlike ? dialogs::MsgIcon::Information : dialogs::MsgIcon::Exclamation,
                                  dialogs::MsgButtons::OK);
}

// A link failure, or an item that cannot be sent or read: the user is told which item, the
// program goes off-line, and the common end restores no working copy (nothing is open).
void LoadForm::linkFailure(int index, int promptText, int titleText)
{
    // With no items there is no entry at index 0, and the message then names none.
    const QString line = index < list_.listCount() ? list_.list(index) : QString();
    dialogs::dialogs().messageBox(line + QStringLiteral("\r\n\r\n") + text(promptText), text(titleText),
                                  dialogs::MsgIcon::Critical, dialogs::MsgButtons::OK);
    if (gOnLine) {
        gOnLine = false;
        DisconnectFromSystem();
    }
}

void LoadForm::commonEnd()
{
    // Makes the button usable again after a cancel, now as Close, and forgets the request so that
    // the next run does not stop at once.
    cancelEnabled_ = true;
    cancelRequested_ = false;
    cancelCaption_ = text(kTextClose);
    // Skipped after a link failure, which has gone off-line; after a cancel or a full run the
    // working copy is opened and the transfer mode goes back to 0.
    if (gOnLine) {
        OpenWorkingCopy();
        gTransferMode = 0;
        ResetLinkState();
    }
    SetMainWindowEnabled(true);
    emit changed();
}

} // namespace q40::transfer
