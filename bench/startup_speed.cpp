// How long the program takes from the start of its process to a shown main window, with the
// splash's fixed pause taken out (time scale 0), beside a bare Qt program that shows an empty
// main window: what the toolkit costs at all. Each start is a process of its own (a start
// happens once per process), in a data folder of its own so the first one writes the settings.
//
//     build/bin/bench_startup_speed [starts]
// Median and worst of the starts, the bare window's median, and the ratio.
#include "core/startup.h"
#include "core/ui/frm_start.h"
#include "app/install_program.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/instance_lock.h"
#include "shell/ui/mdi_konfo.h"
#include "shell/ui/show_main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds since this process began, taken as the application object is made: what comes
// before (loading the libraries) is the same for both programs and is left to the system.
qint64 sinceStart(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1000;
}

// One start of the program; prints the microseconds to a shown main window.
int startProgram(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    q40::dialogs::ScriptedDialogs answers;
    q40::dialogs::ScopedDialogs scope(answers);
    q40::InstallProgram();
    static q40::InstanceLock instance;
    if (!q40::Main(instance) || !q40::ShowStartForm())
        return 1;
    qint64 shownAt = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (q40::MainWindow() && q40::MainWindow()->isVisible()) {
            shownAt = sinceStart(clock);
            app.quit();
        }
    });
    poll.start(0);
    QTimer::singleShot(60000, &app, &QApplication::quit);
    app.exec();
    q40::DestroyMainWindow();
    std::printf("%lld\n", static_cast<long long>(shownAt));
    return shownAt < 0 ? 1 : 0;
}

// One start of a bare Qt program with an empty main window.
int startBare(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    app.exec();
    std::printf("%lld\n", static_cast<long long>(sinceStart(clock)));
    return 0;
}

// Microseconds of each start of this program run with `mode`.
std::vector<double> run(const char* self, const QString& mode, int starts)
{
    std::vector<double> times;
    for (int i = 0; i < starts; ++i) {
        QTemporaryDir dataHome;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("Q40_DATA_HOME"), dataHome.path());
        env.insert(QStringLiteral("Q40_TIME_SCALE"), QStringLiteral("0"));
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QString::fromLocal8Bit(self), {mode});
        if (child.waitForFinished(90000) && child.exitCode() == 0)
            times.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    std::sort(times.begin(), times.end());
    return times;
}

double median(const std::vector<double>& v)
{
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--start-program")
        return startProgram(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--start-bare")
        return startBare(argc, argv);
    const int starts = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const std::vector<double> program = run(argv[0], QStringLiteral("--start-program"), starts);
    const std::vector<double> bare = run(argv[0], QStringLiteral("--start-bare"), starts);
    if (program.empty() || bare.empty()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    std::printf("start-up to the main window (splash pause out), %zu starts: median %.1f ms, worst %.1f ms; "
                "bare Qt window %.1f ms; ratio %.1f\n",
                program.size(), median(program) / 1e3, program.back() / 1e3, median(bare) / 1e3,
                median(program) / median(bare));
    return 0;
}
