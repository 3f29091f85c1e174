#include "platform/file_mode.h"

#include <QFile>
#include <sys/stat.h>
#include <sys/types.h>

namespace q40::files {

unsigned modeFor(const QString& target)
{
    struct stat st{};
    if (::stat(QFile::encodeName(target).constData(), &st) == 0)
        return st.st_mode & 07777;
    // The umask can only be read by setting it; the program has one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool setMode(const QString& file, unsigned mode)
{
    return ::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0;
}

} // namespace q40::files
