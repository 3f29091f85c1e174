/*
 * Holds the conversion chain as data and picks from it the part that a given file needs. Each row
 * gives a version, the range of source versions that enter the chain there, a stop value and the
 * actions in the order they run. PlanChain finds the row where a file enters and then takes the
 * rows that follow until the target is passed. The rows must therefore stay in rising order, and a
 * new step belongs at the end with a range that joins on to the last one.
 */
#include "convert/conversion_steps.h"
#include "core/version_text.h"

namespace q40::convert {

namespace {

using K = ActionKind;

// The last field is a position counted from 0: copy(820, 7, ...) carries the eight fields 0 to 7
// over.
StepAction copy(int table, int lastField, const char* text) { return {K::Copy, table, lastField, 0, text}; }
// The kind stays Copy, so this runs just as an action made by copy() does; only the flag set here
// tells the two apart.
StepAction create(int table, int lastField, const char* text) { return {K::Copy, table, lastField, 0, text, true}; }
StepAction replace(int table, const char* text) { return {K::Replace, table, 0, 0, text}; }
// The table number alone does not select the change: 724 is modified by both the V2.45 and the
// V2.46 step, so the version goes with it.
StepAction modify(int table, int version, const char* text) { return {K::Modify, table, 0, version, text}; }
StepAction logOnly(const char* text) { return {K::LogOnly, 0, 0, 0, text}; }

// The log texts stand exactly as the system writes them, "05:" and the second "03" included.
// clang-format off
const std::vector<ConversionStep> kSteps = {
    {238, 101, 237, 238, {
        create(863, 21, "01 : Create a new table [863: Node Info]"),
    }},
    {243, 239, 242, 243, {
        copy(300, 20, "01 : Add a new field [300]"),
    }},
    {245, 243, 244, 245, {
        create(324, 51, "01 : Create a new table [324: NEKA Gain]"),
        create(325, 1, "02 : Create a new table [325: Trunk Pair]"),
        create(423, 2, "03 : Create a new table [423: Set H-TRK]"),
        create(828, 11, "04 : Create a new table [828: R2/CID SEL]"),
        copy(20000, 10, "05 : Add a new field [20000]"),
        modify(724, 245, "06 : Modify a table contents [724] (VOIP-NET,VOIP-323,VOIP-SIP)"),
    }},
    {246, 245, 245, 246, {
        create(763, 10, "01 : Create a new table [763: Second LCR]"),
        create(889, 7, "02 : Create a new table [889: Server Status Logs]"),
        copy(224, 3, "03 : Add a new field [224]"),
        copy(607, 21, "04 : Add a new field [607]"),
        modify(724, 246, "05 : Modify a table contents [724] (RDQ-MENT -> RDQ)"),
        modify(8061, 246, "06 : Modify a table contents [806] (RDQ-MENT -> RDQ)"),
    }},
    {247, 246, 246, 247, {
        copy(425, 23, "01 : Add a new field [425]"),
        copy(430, 26, "02 : Add a new field [430]"),
    }},
    {261, 247, 259, 260, {
        create(438, 1, "01 : Create a new table [438: 16 Trunk Gain Control]"),
        copy(601, 58, "02 : Add a new field [601]"),
        copy(859, 39, "03 : Add a new field [859]"),
    }},
    {262, 260, 261, 262, {
        create(764, 3, "01 : Create a new table [764: DISA PASS]"),
        replace(839, "02 : Create a new table [839: SIP Contact Informations]"),
        copy(717, 2, "03 : Add a new field [717]"),
        copy(835, 36, "04 : Add a new field [835]"),
        copy(841, 77, "05 : Add a new field [841]"),
    }},
    {264, 262, 263, 264, {
        create(326, 1, "01 : Create a new table [326: Ringback Tone Message]"),
        copy(224, 4, "02 : Add a new field [224]"),
        copy(400, 10, "03 : Add a new field [400]"),
        copy(601, 60, "04 : Add a new field [601]"),
    }},
    {265, 264, 264, 265, {
        copy(835, 57, "01 : Add a new field [835]"),
    }},
    {267, 265, 266, 267, {
        copy(835, 59, "01 : Add a new field [835]"),
    }},
    {269, 267, 268, 269, {
        create(867, 26, "01 : Create a new table [867: Standard SIPP]"),
        logOnly("02 : Delete a new table [842: SIP Phone Information]"),
        logOnly("03 : Add a new field [210]"),
        copy(400, 11, "04 : Add a new field [400]"),
        copy(425, 27, "05 : Add a new field [425]"),
        copy(430, 30, "06 : Add a new field [430]"),
        logOnly("07 : Add a new field [724]"),
        copy(820, 8, "08 : Add a new field [820]"),
        copy(841, 84, "09 : Add a new field [841]"),
        logOnly("10 : Add a new field [845]"),
    }},
    {410, 269, 409, 410, {
        {K::VirtualCabinet, 0, 0, 0, "01 : Modify a table contents [ALL] (VIRTUAL CABINET)"},
        copy(110, 18, "02 : Add a new field [110]"),
        copy(224, 5, "03 : Add a new field [224]"),
        copy(300, 24, "04 : Add a new field [300]"),
        copy(425, 29, "05: Add a new field [425]"),
        copy(430, 32, "06 : Add a new field [430]"),
        copy(805, 75, "07 : Add a new field [805]"),
        copy(830, 11, "08 : Add a new field [830]"),
        logOnly("09 : Add a new field [837]"),
        copy(841, 87, "10 : Add a new field [841]"),
        copy(860, 41, "11 : Add a new field [860]"),
        logOnly("12 : Create a new table [199: Show License]"),
        logOnly("13 : Create a new table [225: IP-RDQ/IVR]"),
        modify(727, 410, nullptr),
    }},
    {411, 410, 410, 411, {
        copy(436, 7, "01 : Add a new field [436]"),
        // Eight fields: field 8, carried at V2.69, takes the template's default again.
        copy(820, 7, "02 : Add a new field [820]"),
        copy(835, 66, "03 : Add a new field [835]"),
        copy(841, 107, "03 : Add a new field [841]"),
    }},
};
// clang-format on

} // namespace

QString ConversionStep::title() const
{
    return QStringLiteral("[ Database conversion to V%1 ]").arg(VersionText(version));
}

const std::vector<ConversionStep>& ConversionSteps()
{
    return kSteps;
}

ChainPlan PlanChain(int from, int to)
{
    ChainPlan plan;
    // These versions lie in no row's range. Without this test they would come back as an empty
    // plan with `reached` equal to `to`, and the file would be stamped with a version whose layout
    // it does not have.
    if (from <= 100 || from == 238) {
        plan.convertible = false;
        plan.reached = from;
        return plan;
    }
    plan.reached = to;
    auto step = kSteps.begin();
    // The ranges join without a gap from 239 to 410. A file of 411 matches none, so its plan is
    // empty and it simply holds `to`.
    while (step != kSteps.end() && !(step->firstFrom <= from && from <= step->lastFrom))
        ++step;
    // Stop values rise from row to row, so the first one above `to` ends the chain. From 247 to
    // 264 the entry row is 261 (range 247 to 259), then 262 and 264 follow, and 265 is too high.
    // Row 261 has the stop value 260 because a file of 260 enters at row 262 and so counts as
    // having that layout already.
    for (; step != kSteps.end() && step->stopValue <= to; ++step) {
        // The plan points into kSteps, which is constant and lives as long as the program, so the
        // pointers stay valid after the return.
        plan.steps.push_back(&*step);
        if (step->version == 238) {  // the layouts after V2.38 cannot be reached from older files
            plan.reached = 238;
            break;
        }
    }
    return plan;
}

} // namespace q40::convert
