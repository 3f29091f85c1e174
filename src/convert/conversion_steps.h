#pragma once
#include <QString>
#include <vector>

// The version steps of the conversion of old configuration files, as one table: each step
// brings a file from the layout before its version to the layout of its version by a fixed list
// of actions, and writes a block of the conversion log (title line, one line per action).
namespace q40::convert {

enum class ActionKind {
    Copy,            // re-create the table from the template, carrying fields 0..lastField over
    Replace,         // replace the table by the template's table
    Modify,          // fixed content changes of the table for `version`
    VirtualCabinet,  // renumber every port for the virtual cabinet
    LogOnly,         // nothing to do in the file; only the log line
};

struct StepAction {
    ActionKind kind;
    int table = 0;         // Copy, Replace, Modify
    int lastField = 0;     // Copy: the last field position carried over (the first is always 0)
    int version = 0;       // Modify: the version whose change is made
    const char* logText;   // written as it stands; nullptr: the action writes no line
    bool createsTable = false;  // the table came in with this step (older files may lack it)
};

struct ConversionStep {
    int version;        // the version the step converts to: 245 for V2.45
    int firstFrom;      // the step is the first to run for files of firstFrom..lastFrom
    int lastFrom;
    int stopValue;      // the step runs only when the target is at least this
    std::vector<StepAction> actions;

    QString title() const;  // "[ Database conversion to V2.45 ]"
};

// The thirteen steps in chain order, V2.38 to V4.11.
const std::vector<ConversionStep>& ConversionSteps();

// Which steps a file of version `from` takes on its way to `to`, and the version it then holds.
// Files of V1.00 or lower and of V2.38 cannot be converted (`convertible` false, no steps, the
// file keeps its version). After V2.38 the chain ends: older files reach V2.38 and no more. A
// step runs only when its stop value is at most `to`, so a file never gets a layout newer than
// the version it is stamped with; when the chain stops short of V2.38 or runs to its end the
// file holds `to`.
struct ChainPlan {
    bool convertible = true;
    std::vector<const ConversionStep*> steps;
    int reached = 0;
};
ChainPlan PlanChain(int from, int to);

// The number of fields table `table` has in a file of version `version`, as the step table
// tells it: the field count carried over (lastField + 1) by the first step still ahead of a file
// of that version (a step whose range of versions ends at or above it) that copies the table;
// -1 when no later step copies the table (its layout is the template's), 0 when the table came
// in with a later step (such a file may lack it). The one layout a copy does not tell (820 of
// V2.69 to V4.10, whose last two fields the V4.11 step sets anew) is known here too.
int FieldCountAt(int table, int version);

// Whether a step that a file of `version` has had (one whose range of versions lies below it)
// re-creates `table` from the template: a file converted part of the way by this program holds
// such a table in the template's layout, not in that of its version.
bool RecreatedBefore(int table, int version);

} // namespace q40::convert
