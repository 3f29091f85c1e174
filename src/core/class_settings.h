#pragma once

// The settings of a class of service (MMC 823), as its sheet shows them, its cells offer them
// and its save stores them: one rule, so that the three cannot disagree on a setting's kind.
namespace q40 {

struct ClassSettingKind {
    bool choice = false;  // a value-list choice (code = text number - base); else a number
    int base = 0;
};

// Settings below 48 are choices with base 10; from 48 they are numbers, except setting 50 in
// files before V2.46, a choice with base 0. Reads gDbVersion.
ClassSettingKind KindOfClassSetting(int setting);

constexpr int kFirstNumberClassSetting = 48;

} // namespace q40
