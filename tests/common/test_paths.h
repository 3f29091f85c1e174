#pragma once
#include <QString>

namespace q40::test {

// The checkout and the built programs' folder. Only test_paths.cpp knows them at build time, so the
// other test objects stay the same from one checkout to the next and the compiler cache serves them.
QString sourceDir();
QString programDir();
// The files the build makes for the tests (the configuration file at full capacity).
QString builtFixtureDir();

} // namespace q40::test
