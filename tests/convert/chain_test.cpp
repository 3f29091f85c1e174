/*
 * Checks how a conversion is planned and how its log texts read, without converting a file.
 * Version pairs go through PlanChain, and the steps, the version reached and the convertible flag
 * are compared. The second test picks entries of ConversionSteps by position, so inserting or
 * moving a step there shifts the indexes used here.
 */
#include "convert/conversion_steps.h"
#include "convert_fixture.h"

namespace q40::test {
namespace {

using convert::PlanChain;

QStringList stepsOf(const convert::ChainPlan& plan)
{
    QStringList versions;
    for (const auto* step : plan.steps)
        versions << QString::number(step->version);
    return versions;
}

TEST(ConversionChain, StepsRunUpToTheirStopValueAndTheFileHoldsWhatItReached)
{
    struct Case {
        int from;
        int to;
        const char* steps;
        int reached;
        bool convertible;
    };
    // The version reached need not be that of the last step: 250 to 260 runs step 261 and reaches
    // 260. An empty chain is no failure in itself: 150 to 230 is convertible, 238 to 411 is not.
    const Case cases[] = {
        {264, 411, "265 267 269 410 411", 411, true},
        {243, 245, "245", 245, true},
        {239, 243, "243", 243, true},
        {250, 300, "261 262 264 265 267 269", 300, true},  // the virtual cabinet needs 4.10
        {250, 260, "261", 260, true},
        {250, 261, "261", 261, true},                      // never a layout newer than the version
        {260, 411, "262 264 265 267 269 410 411", 411, true},
        {245, 411, "246 247 261 262 264 265 267 269 410 411", 411, true},
        {300, 411, "410 411", 411, true},
        {410, 411, "411", 411, true},
        {150, 411, "238", 238, true},                      // older files reach V2.38 and no more
        {101, 411, "238", 238, true},
        {150, 230, "", 230, true},
        {411, 411, "", 411, true},
        {238, 411, "", 238, false},
        {100, 411, "", 100, false},
        {95, 411, "", 95, false},
    };
    for (const Case& c : cases) {
        const auto plan = PlanChain(c.from, c.to);
        EXPECT_EQ(stepsOf(plan).join(QLatin1Char(' ')), QString::fromLatin1(c.steps)) << c.from << " to " << c.to;
        EXPECT_EQ(plan.reached, c.reached) << c.from << " to " << c.to;
        EXPECT_EQ(plan.convertible, c.convertible) << c.from << " to " << c.to;
    }
}

TEST(ConversionChain, TheLogTextsStandAsTheSystemWritesThem)
{
    const auto& steps = convert::ConversionSteps();
    // Stops the test here if the count differs, since a shorter list would put index 12 out of
    // range.
    ASSERT_EQ(steps.size(), 13u);
    EXPECT_EQ(steps[5].title(), QStringLiteral("[ Database conversion to V2.61 ]"));
    // Compared to the letter: "05:" has no blank before the colon, "03 :" has one, and 03 stands
    // twice.
    EXPECT_STREQ(steps[11].actions[4].logText, "05: Add a new field [425]");
    EXPECT_STREQ(steps[12].actions[2].logText, "03 : Add a new field [835]");
    EXPECT_STREQ(steps[12].actions[3].logText, "03 : Add a new field [841]");
    EXPECT_EQ(steps[11].actions.back().logText, nullptr);  // the Index renumbering writes no line
}

} // namespace
} // namespace q40::test
