#include "mmc/ui/install_mmc_groups.h"
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program runs with a QApplication on the offscreen platform and its own
// throw-away data folder, so no test sees another's settings or files; the MMC groups are
// registered as the program registers them when it starts.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir dataHome;
    qputenv("Q40_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);
    q40::InstallMmcGroups();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
