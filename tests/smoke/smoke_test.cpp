/*
 * Checks that a QCoreApplication instance exists by the time tests run.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>

TEST(Smoke, ApplicationRuns) { EXPECT_NE(QCoreApplication::instance(), nullptr); }
