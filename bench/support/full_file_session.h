#pragma once
#include <QMdiArea>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// What a benchmark of the sheets needs around it: a data folder of its own, the reference
// database, the configuration file at full capacity open as the configuration, the MMC tree
// loaded, every dialog answered by script, and an area for the sheet windows. A QApplication
// must exist before one is made.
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
    QString dataHome() const { return dataHome_.path(); }

private:
    QTemporaryDir dataHome_;
    struct Answers;
    std::unique_ptr<Answers> answers_;
    QMdiArea area_;
    bool ready_ = false;
};

// Posted deletions and events handled, as the event loop would between two user actions.
void Settle();

// The offscreen platform unless another is asked for; call before the application is made.
void UseOffscreenUnlessSet();

} // namespace bench
