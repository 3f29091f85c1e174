#include "app/install_program.h"
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test program runs with a QApplication on the offscreen platform and its own
// throw-away data folder, so no test sees another's settings or files; the MMC groups, and what
// the layers below ask of those above, are installed as the program installs them when it starts.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir dataHome;
    qputenv("Q40_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);
    q40::InstallProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
