/*
 * Converts the configuration file on a scratch copy and puts the copy in the original's place at
 * the end. The order is fixed: open the log, plan the chain, make the copy, run the steps, stamp
 * the version, replace the original. Errors inside the steps travel as exceptions up to
 * ConvertDatabase, which turns them into one failure text; from there on an empty text means
 * success. The open database gDbConfig is let go for the replacement and opened again afterwards.
 */
#include "convert/convert_database.h"
#include "convert/conversion_log.h"
#include "convert/conversion_steps.h"
#include "convert/scratch_copy.h"
#include "convert/table_recreation.h"
#include "convert/virtual_cabinet.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/version_text.h"
#include "core/wait_message.h"
#include "platform/db/database.h"
#include "platform/db/durability.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace q40 {

namespace convert {

namespace {

constexpr int kTextConverting = 6030;
constexpr int kTextPleaseWait = 343;
constexpr int kTextTitle = 112;
constexpr int kTextNotConvertible = 31800;
constexpr int kTextFailed = 31801;
constexpr int kTextPartly = 31802;
constexpr int kTextLogFile = 31803;
constexpr int kTextConverted = 31808;
constexpr int kTextLogOfSuccess = 31809;
constexpr int kTextConvertingStep = 31810;

const QString kCrLf = QStringLiteral("\r\n");

// An action without a log text still needs a name for the failure message; modify(727, 410,
// nullptr) becomes "Modify a table contents [727]".
QString actionName(const StepAction& action)
{
    return action.logText ? QString::fromLatin1(action.logText)
                          : QStringLiteral("Modify a table contents [%1]").arg(action.table);
}

void perform(const ConversionContext& context, const StepAction& action)
{
    switch (action.kind) {
    case ActionKind::Copy:
        CopyTableFromInitDb(context, action.table, 0, action.lastField);
        break;
    case ActionKind::Replace:
        ReplaceTableFromInitDb(context, action.table);
        break;
    case ActionKind::Modify:
        ModifyTableContents(context, action.table, action.version);
        break;
    case ActionKind::VirtualCabinet: {
        // Opened only for this action: the handle goes out of scope with the case, before the next
        // action works on the same file by its path.
        auto file = db::Database::open(context.filePath);
        db::SetDurable(*file, false);  // a scratch copy; the version written last makes it durable
        ConvertToVirtualCabinet(*file, *context.log);
        break;
    }
    case ActionKind::LogOnly:
        break;
    }
}

// Compares absolute paths, so a relative and a full spelling of the same file match.
bool samePath(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

void tell(const QString& prompt, dialogs::MsgIcon icon)
{
    dialogs::dialogs().messageBox(prompt, LoadTitleString(kTextTitle), icon, dialogs::MsgButtons::OK);
}

void tellFailure(const ConversionLog& log, const QString& why)
{
    QString prompt = LoadTitleString(kTextFailed) + kCrLf + kCrLf + why;
    if (!log.path().isEmpty())
        prompt += kCrLf + kCrLf + LoadTitleString(kTextLogFile) + QLatin1Char(' ') + log.path();
    tell(prompt, dialogs::MsgIcon::Critical);
}

} // namespace

void RunStep(const ConversionContext& context, const ConversionStep& step)
{
    // The title goes out before the first action, so a step that fails at once still shows in the
    // log.
    context.log->write(kCrLf + step.title() + kCrLf);
    for (const StepAction& action : step.actions) {
        // Both kinds of error leave here as a ConversionFailure with the step and the action put
        // in front, since the inner message alone would not tell where in the chain it happened.
        try {
            perform(context, action);
        } catch (const db::DbError& e) {
            throw ConversionFailure(QStringLiteral("%1, %2: %3").arg(step.title(), actionName(action), e.message()));
        } catch (const ConversionFailure& e) {
            throw ConversionFailure(QStringLiteral("%1, %2: %3").arg(step.title(), actionName(action), e.text()));
        }
        // Written only after the action has succeeded: in the log of a failed conversion the last
        // action line names the last logged action that was completed.
        if (action.logText)
            context.log->write(QStringLiteral("  ") + QString::fromLatin1(action.logText) + kCrLf + kCrLf);
    }
}

void SaveDbVersionToFile(const QString& path, int version)
{
    auto file = db::Database::open(path);
    auto info = file->openRecordset(QStringLiteral("SELECT * FROM file_info"));
    info->moveFirst();
    info->edit();
    info->setField(QStringLiteral("db_version"), version);
    info->update();
    info->close();
}

} // namespace convert

bool ConvertDatabase(int fromVersion, int toVersion)
{
    using namespace convert;
    // Keeps the path in a local copy, so the whole run works with one name even if the global
    // changes meanwhile.
    const QString original = gFilePath;
    ShowWaitMessage(LoadTitleString(kTextConverting), LoadTitleString(kTextPleaseWait));

    ConversionLog log;
    try {
        auto file = db::Database::open(original, true);
        log.open(ConversionLog::defaultPath(), *file);
    } catch (const db::DbError&) {
        // a file that cannot be read fails below, in its copy
    }

    const ChainPlan plan = PlanChain(fromVersion, toVersion);
    // Decided before a scratch copy is made, so a refused file costs nothing but a new log that
    // holds no step blocks.
    if (!plan.convertible) {
        HideWaitMessage();
        log.close();
        tell(LoadTitleString(kTextNotConvertible) + kCrLf + kCrLf + QStringLiteral("[File:%1]").arg(VersionText(fromVersion)),
             dialogs::MsgIcon::Exclamation);
        return false;
    }

    ScratchCopy copy(original);
    QString failure;
    try {
        if (!log.ok())
            throw ConversionFailure(QStringLiteral("The conversion log %1 cannot be written").arg(ConversionLog::defaultPath()));
        if (!copy.make())
            throw ConversionFailure(QStringLiteral("No working copy of %1 could be made beside it").arg(original));
        const ConversionContext context{copy.path(), paths::templateDbPath(), &log};
        SetWaitProgressMax(double(plan.steps.size()));
        for (size_t i = 0; i < plan.steps.size(); ++i) {
            // The box says which step runs: a step can take a while with nothing else moving.
            SetWaitFirstLine(LoadTitleString(kTextConvertingStep)
                                 .arg(VersionText(plan.steps[i]->version))
                                 .arg(i + 1)
                                 .arg(plan.steps.size()));
            // Counts the steps already finished: with three steps the bar stands at 0, 1 and 2 of
            // 3 while they run.
            SetWaitProgress(double(i));
            RunStep(context, *plan.steps[i]);
        }
        // Written whenever the layout changed, so a file's version always names its layout.
        SaveDbVersionToFile(copy.path(), plan.reached);
        // RunStep ignores the results of its log writes, so a log that broke off on the way is
        // caught here, while the original is still untouched.
        if (!log.ok())
            throw ConversionFailure(QStringLiteral("The conversion log %1 could not be written").arg(log.path()));
    } catch (const ConversionFailure& e) {
        failure = e.text();
    } catch (const db::DbError& e) {
        failure = e.message();
    }
    // Both handlers above fall through to this line, so the wait box is gone before a message box
    // opens, after success and after failure alike.
    HideWaitMessage();

    if (failure.isEmpty()) {
        // The program may have another file open, or none; only a handle on the file being
        // replaced has to be closed and opened again.
        const bool reopen = gDbConfig && samePath(gDbConfig->path(), original);
        if (reopen)
            gDbConfig.reset();  // the file is about to be replaced
        if (!copy.replaceOriginal())
            failure = QStringLiteral("The converted copy could not take the place of %1").arg(original);
        // Runs even when the replacement failed, so that the program gets back the file it had
        // open.
        try {
            if (reopen)
                gDbConfig = db::Database::open(original);
        } catch (const db::DbError& e) {
            failure = e.message();
        }
    }
    if (!failure.isEmpty()) {
        log.write(kCrLf + QStringLiteral("  !! The conversion failed: ") + failure + kCrLf);
        log.write(QStringLiteral("  !! The file was left as it was (V%1).").arg(VersionText(fromVersion)) + kCrLf);
        log.close();
        tellFailure(log, failure);
        return false;
    }
    log.close();

    // On line, the global version is left alone, even though the file now holds plan.reached.
    if (!gOnLine)
        gDbVersion = plan.reached;
    // The converted file is already in place here, yet the result is false because the target was
    // not met. From 230 to 411 the chain ends at V2.38: the file is kept at 238 and the caller
    // sees false, just as after a failure.
    if (plan.reached != toVersion) {
        tell(LoadTitleString(kTextPartly) + kCrLf + kCrLf + QStringLiteral("[File:%1]").arg(VersionText(plan.reached)),
             dialogs::MsgIcon::Information);
        return false;
    }
    // With equal versions the work is done without a closing message.
    if (fromVersion != toVersion)
        tell(LoadTitleString(kTextConverted).arg(VersionText(toVersion)) + kCrLf + kCrLf + LoadTitleString(kTextLogOfSuccess)
                 + QLatin1Char(' ') + log.path(),
             dialogs::MsgIcon::Information);
    return true;
}

} // namespace q40
