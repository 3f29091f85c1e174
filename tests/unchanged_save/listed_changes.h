#pragma once
#include "unchanged_save/table_rows.h"
#include <QByteArray>
#include <QStringList>
#include <set>
#include <string>
#include <utility>
#include <vector>

// What the checks of this folder compare after a pass: every table of the configuration file,
// but for the changes a sheet makes on purpose, each listed with its reason.
namespace q40::test {

// A change that a save makes on purpose, and why: the columns of a table it may change (none
// listed: rows it may add or drop).
struct ListedChange {
    int mmc;
    const char* table;
    QStringList columns;
    const char* reason;
};
using ChangeList = std::vector<ListedChange>;

// Compares two contents of the configuration file table by table after an MMC's pass, passing
// over the changes listed for that MMC and remembering which of them showed, so that a check
// can fail on a listed change that no file shows any more and the list stays true.
class TableComparison {
public:
    // How two states of a table are compared (MovedRows or LostRows).
    using Compare = QStringList (*)(const TableRows&, const TableRows&, const IgnoredColumns&, int);

    TableComparison(const ChangeList& listed, Compare compare)
        : listed_(listed), compare_(compare), inOrder_(compare == &MovedRows)
    {
    }

    // A test failure for every table that differs between `before` and `after` outside the
    // changes listed for `mmc` and the tables `passedOver`; `what` says what was compared.
    void expectKept(int mmc, const std::string& what, const FileState& before, const FileState& after,
                    const QStringList& passedOver = {});
    // A test failure for every change listed for `mmc` that no comparison showed; `which` names
    // the pass in the message.
    void expectListedShown(int mmc, const char* which) const;

private:
    const ListedChange* listedFor(int mmc, const QString& table) const;
    // Whether the digests say that the table holds the same rows in both states, as the
    // comparison sees them (in storage order or not).
    bool sameRows(const TableDigest& a, const TableDigest& b) const;

    const ChangeList& listed_;
    Compare compare_;
    bool inOrder_;
    std::set<std::pair<int, QString>> shown_;
};

} // namespace q40::test
