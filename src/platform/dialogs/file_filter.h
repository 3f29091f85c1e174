#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace q40::dialogs {

struct FileFilterEntry {
    QString description;
    QStringList patterns;  // "*.QVM", "*.PGM"...; "*.*" stands for every file
};

// Splits a filter of description and pattern pairs separated by "|" ("All (*.*)|*.*|Text (*.txt)|*.txt|").
// Blanks around the parts are dropped, a pattern may list several globs separated by ";", and an
// empty or unpaired tail is ignored.
QList<FileFilterEntry> parseFileFilter(const QString& filter);

} // namespace q40::dialogs
