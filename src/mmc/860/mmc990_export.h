#pragma once
#include <QString>
#include <QVariant>
#include <functional>

namespace q40 {

// The MMC 990 export: table 990 (blocks of 32 bytes the telephone system sent, each with its
// start address) written as a text file for people to read. The Save command of the MMC 990
// sheet runs it (PrintFileOfMmc_990, its description's saveInstead) in place of a save.

// One dump line of a block: half 0 covers fields 1 to 32, half 1 fields 33 to 64 (two fields,
// one hexadecimal digit each, make a byte). "(" + the address of the half, eight upper-case
// digits + ") ", then each byte and a space, two more spaces after the 8th and the 16th byte.
// A Null field adds nothing.
QString MemoryDumpLine(const QVariant& address, const std::function<QVariant(int field)>& field, int half);

// Writes the export of the open configuration file to `path`, replacing a file of that name:
// the header block describing the file, "[ " + MMC 990's title + " ]", then two dump lines a
// block, or text 2247 with no line end when the table is empty. False with a message in
// `error` when a read or a write failed; the file then holds what was written before.
bool WriteMemoryDumpFile(const QString& path, QString& error);

// The export as the sheet's Save runs it: the file chosen, then written.
void PrintFileOfMmc_990();

} // namespace q40
