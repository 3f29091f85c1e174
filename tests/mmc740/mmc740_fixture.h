#pragma once
#include "common/sheet_harness.h"
#include <QVariant>
#include <map>
#include <ostream>
#include <vector>

// Readable failures: texts in quotes, values as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << (value.isNull() ? std::string("Null") : value.toString().toStdString());
}

namespace q40::test {

// A grid row named by its place, or by the text of column 0 (an item's Id, a port).
struct RowRef {
    int row = -1;
    QString key;
};
inline RowRef At(int row) { return {row, {}}; }
inline RowRef Id(const char* key) { return {-1, QString::fromUtf8(key)}; }

struct CellText {
    RowRef row;
    int col;
    QString text;
};
// An edit: typed through the editing rules, or put as code would (an emptied cell, a text
// the rules would refuse).
struct CellEdit {
    RowRef row;
    int col;
    QString text;
    bool typed = false;
};
struct StoredValue {
    QString table;
    int field;
    QString where;
    QVariantList values;
    QVariant expected;
};
struct Record {
    QString table;
    std::map<int, QVariant> fields;
};

// One sheet driven from opening to reopening the file: the records the file holds, what the
// sheet shows, the edits, what Save stores, what the sheet shows after the file was closed and
// opened again, and lines its print holds.
struct SheetCase {
    const char* name;
    int mmc;
    std::vector<Record> records;
    std::vector<CellText> shown;
    std::vector<CellEdit> edits;
    std::vector<StoredValue> stored;
    std::vector<CellText> shownAgain;
    QStringList printed;     // among the lines the print makes of the reopened sheet
    int group = -1;          // a group chosen before the edits
    int groupAgain = -1;     // and after reopening
};

// The sheets of MMC 740-799 in a new file, driven as a user does.
class Mmc740Sheets : public SheetHarness {
protected:
    // Each test makes its file (useFile), at the version its case needs.
    void SetUp() override;

    // Cards 67 at cabinet 1 slot 6 (ports 120-135): ports 120 and 121 numbered 3001 and 3002,
    // 120 with a card-port record, 121 without one.
    void addCardPorts();

    // Runs the case on a table emptied first.
    void runCase(const SheetCase& c);
    // The lines the group's print layout makes of the sheet in front.
    QStringList printedLines() const;

    int rowOf(const RowRef& ref) const;
    void putRecords(const std::vector<Record>& records);
    // Opens the MMC and checks the cells; false when it did not open.
    bool openAndExpect(int mmc, const std::vector<CellText>& cells);
    void expectCells(const std::vector<CellText>& cells);
    void applyEdits(const std::vector<CellEdit>& edits);
    // Types into a cell as the user does, rubbing out what it holds first.
    bool typeOver(int row, int col, const QString& text);
    void expectStored(const std::vector<StoredValue>& values);
};

} // namespace q40::test
