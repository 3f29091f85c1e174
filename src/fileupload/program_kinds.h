#pragma once
#include <QString>
#include <cstdint>

// The kinds of program file, each with its label in the upload window and the target byte the
// system expects: which processor the file is for.
namespace q40::fileupload {

// The kind labels of the window, by index; label 1 (LAN) is never lit and stays hidden.
enum KindLabel { LabelGuv = 0,
                 LabelLan = 1,
                 LabelGuz = 2,
                 LabelPri = 3,
                 LabelStartup = 4,
                 KindLabelCount = 5 };
const char* KindCaption(int label);

// The label of a chosen file: STARTUP when its name begins so; otherwise by the last three
// characters of the program name in its header (GUV; GUW or GUZ; PRI, HQ7 or JQ7); -1 when
// they name no kind.
int KindLabelOf(const QString& fileName, const QString& headerProgramName);
// The target byte of a lit label (STARTUP goes to target 0).
std::uint8_t TargetOfLabel(int label);
// File names that are taken without asking: those beginning with a known kind.
bool HasKnownPrefix(const QString& fileName);

} // namespace q40::fileupload
