#include "platform/settings/settings_file.h"

#include "platform/paths.h"
#include "platform/settings/ini_document.h"

#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>
#include <sys/types.h>

namespace q40::settings {

namespace {

// What identifies one state of the file on disk: a file replaced, rewritten or touched gets
// another identity. A missing file has none.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    qint64 modifiedNs = -1;
    qint64 changedNs = -1;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                        qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

// The file as last read, kept until it changes on disk: the program reads many values one by
// one, and a settings file may be large.
struct CachedFile {
    QString path;
    std::optional<FileIdentity> identity;
    IniDocument doc;
};

std::optional<CachedFile>& cache()
{
    static std::optional<CachedFile> cached;
    return cached;
}

// The file as it is on disk now, from the cache when it has not changed; null when it cannot be
// read. A missing file reads as an empty one.
const IniDocument* current(const QString& path)
{
    const std::optional<FileIdentity> identity = identityOf(path);
    auto& cached = cache();
    if (cached && cached->path == path && cached->identity == identity)
        return &cached->doc;
    cached.reset();
    QFile file(path);
    if (!file.exists()) {
        cached = CachedFile{path, std::nullopt, IniDocument{}};
        return &cached->doc;
    }
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    cached = CachedFile{path, identity, IniDocument::parse(file.readAll())};
    // Taken again after the read: a file written meanwhile is read once more next time.
    if (identityOf(path) != identity)
        cached->identity = FileIdentity{};
    return &cached->doc;
}

std::optional<IniDocument> load(const QString& path)
{
    const IniDocument* doc = current(path);
    if (!doc)
        return std::nullopt;
    return *doc;
}

bool store(const QString& path, const IniDocument& doc)
{
    cache().reset();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = doc.serialize();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    if (const auto identity = identityOf(path))
        cache() = CachedFile{path, identity, doc};
    return true;
}

} // namespace

QString settingsFilePath(const QString& app) { return paths::dataHome() + u'/' + app + QStringLiteral(".ini"); }

std::optional<QString> readValue(const QString& app, const QString& section, const QString& name)
{
    const IniDocument* doc = current(settingsFilePath(app));
    return doc ? doc->value(section, name) : std::nullopt;
}

bool writeValue(const QString& app, const QString& section, const QString& name, const QString& value)
{
    const QString path = settingsFilePath(app);
    // An unreadable file is not replaced: that would lose every other setting in it.
    std::optional<IniDocument> doc = load(path);
    if (!doc)
        return false;
    doc->setValue(section, name, value);
    return store(path, *doc);
}

bool removeValue(const QString& app, const QString& section, const QString& name)
{
    const QString path = settingsFilePath(app);
    std::optional<IniDocument> doc = load(path);
    if (!doc)
        return false;
    return !doc->removeValue(section, name) || store(path, *doc);
}

} // namespace q40::settings
