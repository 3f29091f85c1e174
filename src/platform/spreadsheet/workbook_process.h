#pragma once
#include "platform/spreadsheet/spreadsheet_reader.h"

// The reader that runs the workbook reader program for every workbook, the one in use unless a
// test installs another, and the program it runs.
namespace q40::spreadsheet {

SpreadsheetReader& FreexlReader();

// q40xlsread beside this program, unless a test has set another.
QString ReaderProgramPath();

// Runs `path` as the workbook reader program for as long as it lives (tests: a program that
// never answers).
class ScopedReaderProgram {
public:
    explicit ScopedReaderProgram(const QString& path);
    ~ScopedReaderProgram();
    ScopedReaderProgram(const ScopedReaderProgram&) = delete;
    ScopedReaderProgram& operator=(const ScopedReaderProgram&) = delete;

private:
    QString previous_;
};

} // namespace q40::spreadsheet
