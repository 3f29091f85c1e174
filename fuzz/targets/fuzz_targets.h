#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace q40::dialogs { class ScriptedDialogs; }

// Every input that reaches the program from outside, as one entry point each: the libFuzzer
// programs of fuzz/ call them, and the normal tests replay the inputs kept in
// tests/fuzz_cases/inputs/<name>/ through them. An entry returns 0; a broken promise (a value
// that does not come back as written) aborts, as a crash would.
namespace q40::fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;   // fuzz_<name> is its program, inputs/<name>/ its kept cases
    Entry run;
    // Writes a few valid inputs into `folder` for the fuzzer to start from.
    void (*writeSeeds)(const QString& folder);
};

const std::vector<Target>& Targets();

// Once per process, before the first input: the application object (offscreen), the program's
// reference database, answers for every question, a time scale of 0 for the link's pauses.
void InitOnce();

int FuzzFrames(const std::uint8_t* data, std::size_t size);
int FuzzConfigOpen(const std::uint8_t* data, std::size_t size);
int FuzzSettings(const std::uint8_t* data, std::size_t size);
int FuzzStatements(const std::uint8_t* data, std::size_t size);
int FuzzSpreadsheet(const std::uint8_t* data, std::size_t size);

void WriteFrameSeeds(const QString& folder);
void WriteConfigSeeds(const QString& folder);
void WriteSettingsSeeds(const QString& folder);
void WriteStatementSeeds(const QString& folder);
void WriteSpreadsheetSeeds(const QString& folder);

// The answers every question gets (the default button); a run clears what they recorded.
dialogs::ScriptedDialogs& Answers();
// A folder of this process for the files an entry writes.
QString ScratchFolder();

// Writes `bytes` as file `name` of `folder`.
void WriteSeed(const QString& folder, const QString& name, const QByteArray& bytes);

} // namespace q40::fuzz
