#pragma once
#include <QJsonArray>
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Real .xls workbooks for the import tests, written at test time by make_workbook.py (python3
// with xlwt). Sheets: [{"name": ..., "rows": [[cell, ...], ...]}], cells as make_workbook.py reads them.
namespace q40::test {

// Writes the workbook; false (with the reason in `error`) when it could not be written.
bool WriteWorkbook(const QString& path, const QJsonArray& sheets, QString* error = nullptr);

// A workbook reader program that never answers, as one caught in a loop on a workbook: a script
// in `folder` that writes its process id to `pidFile()` and sleeps for minutes. Each run
// overwrites the id; ran() tells whether it has been run since it was written.
class HangingReader {
public:
    explicit HangingReader(const QString& folder);
    QString program() const { return program_; }
    QString pidFile() const { return pidFile_; }
    bool ran() const;
    // The process id the last run wrote; 0 while none is written.
    qint64 pid() const;

private:
    QString program_;
    QString pidFile_;
};

// The timing setting for as long as this lives. Reads of real workbooks run at the full minute,
// so that a machine slowed by other work does not end them.
class ScopedTimeScale {
public:
    explicit ScopedTimeScale(const char* scale) : saved_(qgetenv("Q40_TIME_SCALE")) { qputenv("Q40_TIME_SCALE", scale); }
    ~ScopedTimeScale() { qputenv("Q40_TIME_SCALE", saved_); }
    ScopedTimeScale(const ScopedTimeScale&) = delete;
    ScopedTimeScale& operator=(const ScopedTimeScale&) = delete;

private:
    QByteArray saved_;
};

// False while a process of that id exists (a reader that was ended has been reaped, so it is gone).
bool ProcessExists(qint64 pid);

} // namespace q40::test
