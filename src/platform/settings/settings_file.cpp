#include "platform/settings/settings_file.h"

#include "platform/paths.h"
#include "platform/settings/ini_document.h"

#include <QFile>
#include <QSaveFile>

namespace q40::settings {

namespace {

std::optional<IniDocument> load(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return IniDocument{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return IniDocument::parse(file.readAll());
}

bool store(const QString& path, const IniDocument& doc)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = doc.serialize();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

QString settingsFilePath(const QString& app) { return paths::dataHome() + u'/' + app + QStringLiteral(".ini"); }

std::optional<QString> readValue(const QString& app, const QString& section, const QString& name)
{
    const std::optional<IniDocument> doc = load(settingsFilePath(app));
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
