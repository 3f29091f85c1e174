#pragma once
#include <QString>
#include <QTemporaryDir>
#include <map>

namespace q40::test {

// A data folder in a temporary directory, written file by file. `valid()` starts from a small
// data set that passes every check (both port layouts, a value list, a tree, a template
// table); a test then breaks one thing and expects the check to name it.
class DataFixture {
public:
    DataFixture();
    static DataFixture valid();

    QString path() const { return dir_.path(); }
    void write(const QString& relativePath, const QString& text);
    // Appends lines to a file written before (or creates it).
    void append(const QString& relativePath, const QString& text);
    // Replaces the first occurrence of `from` in a file written before.
    void replace(const QString& relativePath, const QString& from, const QString& to);
    void remove(const QString& relativePath);

private:
    QTemporaryDir dir_;
    std::map<QString, QString> files_;
};

// Joins cells with tabs: tsv({"1", "a"}) == "1\ta".
QString tsv(std::initializer_list<QString> cells);

} // namespace q40::test
