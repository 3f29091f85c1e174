#include "platform/real_path.h"

#include <QFileInfo>

namespace q40::files {

QString RealPathOf(const QString& path)
{
    // As many links as the system itself follows before it gives up (ELOOP).
    constexpr int kMostLinks = 40;
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < kMostLinks; ++hop) {
        const QFileInfo file(current);
        if (file.exists())
            return file.canonicalFilePath();
        if (!file.isSymLink()) {
            const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
            return folder.isEmpty() ? current : folder + QLatin1Char('/') + file.fileName();
        }
        current = file.symLinkTarget();  // a link to a name not made yet
    }
    return current;
}

} // namespace q40::files
