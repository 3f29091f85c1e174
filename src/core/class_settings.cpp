/*
 * Tells from a setting's number and gDbVersion whether it is a choice or a number.
 */
#include "core/class_settings.h"
#include "core/globals.h"

namespace q40 {

namespace {
constexpr int kChoiceBase = 10;
constexpr int kChoiceBefore246 = 50;
constexpr int kNumbersFrom = 246;
} // namespace

ClassSettingKind KindOfClassSetting(int setting)
{
    if (setting < kFirstNumberClassSetting)
        return {true, kChoiceBase};
    // Setting 50 is a choice at version 245 and a number at 246.
    if (setting == kChoiceBefore246 && gDbVersion < kNumbersFrom)
        return {true, 0};
    return {};
}

} // namespace q40
