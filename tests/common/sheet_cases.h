#pragma once
#include "common/readable_values.h"
#include "common/sheet_harness.h"
#include <QVariant>
#include <map>
#include <vector>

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

// An MMC group's sheets driven as a user does: a table of cases per behaviour. Each test makes
// its file (useFile), at the version and country its cases need.
class SheetCaseTest : public SheetHarness {
protected:
    // Runs the case on a table emptied first.
    void runCase(const SheetCase& c);
    // The lines the group's print layout makes of the sheet in front.
    QStringList printedLines() const;
    // The sheet in front printed through its print window: the preview's lines and the text of
    // a PDF written from it, blanks squeezed. The preview is kept as mmcN_preview.png for a look
    // (Q40_SCREENSHOT_DIR); the window is closed again.
    struct Printout {
        QStringList preview;
        QString pdf;
    };
    Printout printThroughWindow();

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

// The same in a new file of today's version, made before each test.
class SheetCases : public SheetCaseTest {
protected:
    void SetUp() override;
};

} // namespace q40::test
