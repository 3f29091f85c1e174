#pragma once
#include "dbgen/problems.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace q40::dbgen {

// One cell of a row file: its text with the escapes resolved, or Null ("\N").
struct TsvCell {
    QString text;
    bool null = false;
};

struct TsvLine {
    std::vector<TsvCell> cells;
    int line = 0;
};

// A row file: tab-separated, UTF-8, the first line that is not blank or a comment is the
// header of column names; blank lines and lines whose first character is # are skipped.
// Escapes inside a cell: \t tab, \n line feed, \r carriage return, \\ backslash, \# a #
// (for a cell that must begin with one at the start of a line); a cell that is exactly \N is Null.
struct TsvFile {
    QString name;
    QStringList header;
    int headerLine = 0;
    std::vector<TsvLine> rows;
};

TsvFile parseTsv(const QString& text, const QString& fileName, Problems& problems);

} // namespace q40::dbgen
