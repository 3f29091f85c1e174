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

} // namespace q40::convert
