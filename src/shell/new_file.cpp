#include "shell/new_file.h"
#include "core/globals.h"
#include "core/write_cause_text.h"
#include "platform/db/db_error.h"
#include "platform/db/write_failure.h"
#include "platform/file_mode.h"
#include "platform/real_path.h"
#include "shell/config_file.h"
#include "shell/new_file_tables.h"
#include "shell/number_plan.h"
#include "sheet/card_config.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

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

// A free name beside `path` for the file under construction; empty when none can be made there,
// with the error number the system gave in `error`.
QString scratchNameBeside(const QString& path, int& error)
{
    const QFileInfo info(path);
    QByteArray name = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".new.XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = errno;
        return {};
    }
    ::close(fd);
    return QFile::decodeName(name);
}

void fillNewFile(const header::FileHeader& fileHeader)
{
    db::Transaction work(*gDbConfig);
    Init_NumberPlan();
    Init_DescribedTables();   // the virtual cabinet's places and the devices of their ports
    AddMissingCardPorts(*gDbConfig);
    header::WriteFileHeader(*gDbConfig, fileHeader);
    work.commit();
}

} // namespace

bool CreateConfigurationFile(const QString& path, const header::FileHeader& fileHeader, QString* why)
{
    // A symbolic link stays a link: the file it leads to is the one made, as its lock says.
    const QString target = files::RealPathOf(path);
    // Taken before anything is written: a file replaced keeps its mode, a new one gets the umask's.
    const unsigned mode = files::modeFor(target);
    int error = 0;
    std::optional<db::WriteFailure> cause;
    const QString scratch = scratchNameBeside(target, error);
    bool done = false;
    if (!scratch.isEmpty() && MakeTemplateCopy(scratch, &error)) {
        try {
            fillNewFile(fileHeader);
            gDbConfig.reset();
            done = files::setMode(scratch, mode) && std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(target).constData()) == 0;
            if (!done)
                error = errno;
            if (done)
                gDbConfig = db::Database::open(target);
        } catch (const db::WriteFailureError& e) {
            cause = e.cause();
            done = false;
        } catch (const db::DbError&) {
            done = false;
        }
    }
    if (!done) {
        gDbConfig.reset();
        if (!scratch.isEmpty())
            QFile::remove(scratch);
        if (why)
            *why = cause ? WriteCauseText(*cause) : WriteCauseTextOfError(error);
    }
    return done;
}

} // namespace q40
