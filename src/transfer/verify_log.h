#pragma once
#include <QIODevice>
#include <QString>
#include <memory>

// The verification log Verify.txt: replaced at the start of each verification, one line per
// item, every line ending with CR LF.
namespace q40::transfer {

enum class VerifyOutcome { NoMmc,
                           NoData,
                           NoSql,
                           Same,
                           NotSame };

// Verify.txt in the user's data folder.
QString VerifyLogPath();

class VerifyLog {
public:
    explicit VerifyLog(const QString& path);
    // Writes into `device` instead of a file of its own (a device that fails on cue, in tests).
    explicit VerifyLog(std::unique_ptr<QIODevice> device);
    ~VerifyLog();

    // Replaces the file and writes its head. False when it cannot be written.
    bool begin(const QString& uploadedFile, const QString& workingCopy);
    void item(int itemId, int mmc, VerifyOutcome outcome);
    // Writes the closing lines and closes the file, so that `complete` is known.
    void end();

    // Every line reached the file. A write that fails ends the writing: the lines after it are
    // not tried, and `failure` keeps the cause of the first.
    bool complete() const { return complete_; }
    QString failure() const { return failure_; }

    // "[Msg ID : 018][MMC No : 0105] Verifying result is same." and the other outcome lines.
    static QString itemLine(int itemId, int mmc, VerifyOutcome outcome);

private:
    void line(const QString& text);
    void fail();
    std::unique_ptr<QIODevice> device_;
    bool complete_ = true;
    QString failure_;
};

} // namespace q40::transfer
