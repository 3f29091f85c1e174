#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace q40::dbgen {

// Where a schema line or a row came from: a file under the data folder and its line number.
struct Origin {
    QString file;  // relative to the data folder
    int line = 0;  // 1-based; 0 when the problem concerns the whole file or table
    QString text() const;
};

// Every problem found while reading or checking the data. Nothing stops at the first one:
// a contributor sees the whole list at once.
struct Problem {
    QString where;  // "schema/config/header.schema:12", "table port_info", ...
    QString what;
};

class Problems {
public:
    void add(const QString& where, const QString& what);
    void add(const Origin& origin, const QString& what) { add(origin.text(), what); }
    bool empty() const { return list_.empty(); }
    int count() const { return int(list_.size()); }
    const std::vector<Problem>& list() const { return list_; }
    QStringList lines() const;  // "where: what", in the order found
    // True when some problem's text contains the fragment (for tests and callers that filter).
    bool mentions(const QString& fragment) const;

private:
    std::vector<Problem> list_;
};

} // namespace q40::dbgen
