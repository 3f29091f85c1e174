#pragma once
#include "import/import_writer.h"
#include "platform/db/recordset.h"
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// The frame every MMC case of the import writer shares: the data rows and their cells, the
// station look-up in the number plan, the device-kind check, the question protocol, texts cut to
// what a field holds, and the row counts.
namespace q40::import {

// A station of the number plan (table 724).
struct Station {
    int port = 0;
    int device = 255;
};

// The value written into a 16-bit port field for "no port".
constexpr int kNoPort = 32767;

class ImportRun {
public:
    ImportRun(db::Database& config, const ImportInput& input, const AskFunction& ask);

    db::Database& db() { return db_; }
    const ImportInput& input() const { return input_; }
    int tenant() const { return input_.tenant; }
    int rowCount() const { return int(input_.rows.size()); }
    const QStringList& row(int index) const { return input_.rows[size_t(index)]; }

    // Whether field row `fieldRow` (from 1) has a column.
    bool hasColumn(int fieldRow) const;
    // The text of field row `fieldRow` in a data row, as read; empty when the row has no column.
    QString text(const QStringList& row, int fieldRow) const;
    // The same without leading and trailing blanks.
    QString cell(const QStringList& row, int fieldRow) const;
    // The caption of a field row, trimmed.
    QString fieldName(int fieldRow) const;

    // The port and device of a station number in the chosen tenant's column; none when no port
    // has the number.
    std::optional<Station> lookUpStation(const QString& number) const;
    // The device codes of a line type; a missing line type fails the import.
    QList<int> deviceKinds(int lineType) const;
    // The question protocol: with Yes to all the row is written, with No to all skipped; else,
    // when `conflict`, the question is asked and its answer decides. True: write the row.
    bool mayOverwrite(bool conflict, const QString& message);
    // Asks once, without the All box: the replace question of the lists. True on Yes.
    bool askReplace();
    Answer answer() const { return answer_; }

    // The text cut to `limit` characters and to what the field of the table holds; Null for
    // an empty text.
    QVariant fitted(const QString& table, int field, const QString& text, int limit) const;
    // The length the text field holds (its declared size, or `limit` when that is smaller).
    int fieldLength(const QString& table, int field, int limit) const;

    // Runs `write` for each data row, top to bottom; it says whether it wrote the row or why it
    // left it out. A row with a cell of a field row that cannot be stored (too long, or holding a
    // character the code page cannot hold) is refused before `write` sees it, as a typed or pasted
    // text would be.
    void forEachRow(const std::function<RowOutcome(const QStringList& row)>& write);
    // The data row being written (from 0); -1 outside the rows.
    int currentRow() const { return currentRow_; }
    const ImportResult& result() const { return result_; }

    // Gives field `entryField` (the list's entry_no) 0, 1, ... in the order of the rows `sql`
    // selects; a list that would hold more than `capacity` entries fails the import.
    void renumber(const QString& sql, const QVariantList& params, int entryField, int capacity);

private:
    // The characters of the row's mapped cells that the code page cannot hold, quoted; empty
    // when every cell can be stored.
    QString unstorableCharacters(const QStringList& row) const;
    // The preview column (from 1) of the first mapped cell longer than kLongestCellText; 0 when
    // none is.
    int tooLongColumn(const QStringList& row) const;

    db::Database& db_;
    const ImportInput& input_;
    const AskFunction& ask_;
    int currentRow_ = -1;
    Answer answer_ = AnswerNo;
    ImportResult result_;
};

} // namespace q40::import
