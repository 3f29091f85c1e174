#pragma once
#include "mmcapi/mmc_description.h"
#include "platform/db/database.h"
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

// The import writer: stores the data rows of the import window's preview into the table of one
// MMC of the configuration database, by the writer the MMC's description names
// (MmcProcs::workbookImport), written in the MMC's group folder over the frame of import_run.h.
// It sends nothing to the telephone system.
//
// One import is one transaction: the replace delete, every row and the renumbering are written
// together or, on any failure (a value a table refuses, a list over its cap, the window closed
// while a question waits), not at all.
namespace q40::import {

// The answer to the inline question.
enum Answer : std::uint8_t { AnswerNo = 0,
                             AnswerYes = 1,
                             AnswerNoToAll = 2,
                             AnswerYesToAll = 3 };

// What the window hands the writer.
struct ImportInput {
    int mmc = 0;
    std::vector<QStringList> rows;      // the data rows of the preview, top to bottom
    std::vector<int> fieldColumn;       // per field row (from row 1): the 0-based preview column, -1 none
    QStringList fieldNames;             // the captions of the field rows
    int tenant = 0;                     // 0 tenant 1, 1 tenant 2
};

// Asks the inline question and returns the answer. `allowAll` false leaves the All box off
// (the replace question of the lists). Throws ImportCancelled when the window closes meanwhile.
using AskFunction = std::function<Answer(const QString& message, bool allowAll)>;

// A data row left out because a cell of it cannot be stored: a character the code page of the
// language in use cannot hold, or one with no place in a text (the check typing and paste make),
// or a text longer than any field holds. Nothing of it is written.
struct RefusedRow {
    int row = 0;            // the data row, from 1
    QString characters;     // the characters, each in quotes or by its code
    int tooLongColumn = 0;  // the preview column (from 1) of a text too long; 0 when none is
};

// The longest text a cell may hold: no field of the configuration holds more, and a longer text
// is refused rather than cut to a field's length.
constexpr int kLongestCellText = 255;

// What became of a data row: written, or left out for the reason given.
enum class RowOutcome {
    Written,
    NoKey,       // its first field is empty, or no number (no digit string, for a list keyed by digits)
    NoStation,   // its number names no station of a kind the MMC takes
    OutOfRange,  // its entry lies outside what the station or the system holds
    Kept,        // the stored data was kept: answered No
};
constexpr int kSkipReasons = 4;   // the outcomes after Written

struct ImportResult {
    int written = 0;
    int skipped = 0;                         // left out as the case's rules say
    std::array<int, kSkipReasons> skippedFor{};  // the same rows by reason (RowOutcome - 1)
    std::vector<RefusedRow> refused;         // left out for their characters, named in the report
};

// The window was closed while a question waited: nothing is written.
class ImportCancelled : public std::runtime_error {
public:
    ImportCancelled() : std::runtime_error("import cancelled") {}
};

// The import failed and was rolled back; `message` says why, for the user.
class ImportFailed : public std::runtime_error {
public:
    explicit ImportFailed(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// What the import offers for an MMC, as its description says (MmcProcs::workbookImport); null
// for an MMC it does not offer.
const MmcImport* ImportOfMmc(int mmc);
// The MMCs the import offers, in the order the window lists them (ascending).
std::vector<int> ImportableMmcs();

// Writes the rows into `config`. Throws ImportFailed or ImportCancelled after rolling back.
ImportResult Import_DataToDbOfMmc(db::Database& config, const ImportInput& input, const AskFunction& ask);

} // namespace q40::import
