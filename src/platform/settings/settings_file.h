#pragma once
#include <QString>
#include <optional>

// The program's settings file: one INI-style file per application name in the data folder
// (QVM_Q40 gives <data>/QVM_Q40.ini). The file is read once and kept; it is read again only when
// it changed on disk (another size, time, or a new file in its place), so an installer's edit
// still counts at the next read.
namespace q40::settings {

QString settingsFilePath(const QString& app);

// nullopt when the file, the section or the value is missing or the file cannot be read.
std::optional<QString> readValue(const QString& app, const QString& section, const QString& name);

// Writes one value, creating the file and the section when missing. The new file replaces the old
// one in a single rename, so a failed or interrupted write leaves the old settings whole. False
// when the file could not be written.
bool writeValue(const QString& app, const QString& section, const QString& name, const QString& value);

// Removes one value; true when the file now holds no such value.
bool removeValue(const QString& app, const QString& section, const QString& name);

} // namespace q40::settings
