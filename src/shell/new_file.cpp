#include "shell/new_file.h"
#include "core/globals.h"
#include "platform/db/db_error.h"
#include "platform/file_mode.h"
#include "platform/real_path.h"
#include "shell/config_file.h"
#include "shell/number_plan.h"
#include "shell/targets.h"
#include "sheet/card_config.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace q40 {

NewPasscodeProblem CheckNewPasscode(const QString& passcode, const QString& confirmation)
{
    if (passcode.size() != kPasscodeLength)
        return NewPasscodeProblem::WrongLength;
    if (passcode.front().isSpace() || passcode.back().isSpace())
        return NewPasscodeProblem::OuterBlanks;
    if (confirmation != passcode)
        return NewPasscodeProblem::Mismatch;
    return NewPasscodeProblem::None;
}

namespace {

// A free name beside `path` for the file under construction.
QString scratchNameBeside(const QString& path)
{
    const QFileInfo info(path);
    QTemporaryFile reserve(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".new.XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open())
        return {};
    return reserve.fileName();
}

void fillNewFile(const header::FileHeader& fileHeader)
{
    db::Transaction work(*gDbConfig);
    Init_NumberPlan();
    Init_VirtualCabinet();
    AddMissingCardPorts(*gDbConfig);
    header::WriteFileHeader(*gDbConfig, fileHeader);
    work.commit();
}

} // namespace

bool CreateConfigurationFile(const QString& path, const header::FileHeader& fileHeader)
{
    // A symbolic link stays a link: the file it leads to is the one made, as its lock says.
    const QString target = files::RealPathOf(path);
    // Taken before anything is written: a file replaced keeps its mode, a new one gets the umask's.
    const unsigned mode = files::modeFor(target);
    const QString scratch = scratchNameBeside(target);
    if (scratch.isEmpty())
        return false;
    bool done = false;
    if (MakeTemplateCopy(scratch)) {
        try {
            fillNewFile(fileHeader);
            gDbConfig.reset();
            done = files::setMode(scratch, mode) && std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(target).constData()) == 0;
            if (done)
                gDbConfig = db::Database::open(target);
        } catch (const db::DbError&) {
            done = false;
        }
    }
    if (!done) {
        gDbConfig.reset();
        QFile::remove(scratch);
    }
    return done;
}

} // namespace q40
