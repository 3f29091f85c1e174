#pragma once
#include "support/bench_session.h"
#include <QMdiArea>
#include <QString>

// What a benchmark of the sheets needs around it: the bench session (data folder, dialogs,
// reference database), the configuration file at full capacity open as the configuration, the
// MMC tree loaded, and an area for the sheet windows. A QApplication must exist before one is
// made.
namespace bench {

class FullFileSession {
public:
    FullFileSession();
    ~FullFileSession();
    FullFileSession(const FullFileSession&) = delete;
    FullFileSession& operator=(const FullFileSession&) = delete;

    // False, with the reason on stderr, when the file at full capacity could not be made.
    bool ready() const { return ready_; }
    // The file at full capacity.
    QString filePath() const;
    QString dataHome() const { return session_.dataHome(); }
    q40::dialogs::ScriptedDialogs& answers() { return session_.answers(); }

private:
    BenchSession session_;
    QMdiArea area_;
    bool ready_ = false;
};

} // namespace bench
