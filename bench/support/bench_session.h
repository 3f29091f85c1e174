#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace q40::dialogs {
class ScriptedDialogs;
}
namespace capacity {
struct FullFileCounts;
}

// What every measure of the program needs around it: a data folder of its own, every dialog
// answered by script (each question its default answer unless one is queued), the reference
// database open and its texts and code tables read. When it goes, the configuration and the
// reference database are closed. Make it after the application object.
namespace bench {

class BenchSession {
public:
    BenchSession();
    ~BenchSession();
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    // False, with the reason on stderr, when the reference database did not open.
    bool ready() const { return ready_; }
    QString dataHome() const { return dataHome_.path(); }
    // A file of that name in the data folder.
    QString filePath(const QString& name) const { return dataHome_.filePath(name); }
    q40::dialogs::ScriptedDialogs& answers();

private:
    QTemporaryDir dataHome_;
    struct Answers;
    std::unique_ptr<Answers> answers_;
    bool ready_ = false;
};

// A new configuration file of the newest version at `path` (its whole numbering plan and virtual
// cabinet, passcode 1234), open as the configuration. False, with the reason on stderr, when not.
bool MakeNewFile(const QString& path);

// The file at full capacity at `path`, open as the configuration; with `counts`, what it holds.
// False, with the reason on stderr, when not.
bool MakeFullFile(const QString& path, capacity::FullFileCounts* counts = nullptr);

// Posted deletions and events handled, as the event loop would between two user actions.
void Settle();

// The offscreen platform unless another is asked for; call before the application is made.
void UseOffscreenUnlessSet();

} // namespace bench
