#pragma once
#include <QFile>
#include <QString>

// The verification log Verify.txt: replaced at the start of each verification, one line per
// item, every line ending with CR LF.
namespace q40::transfer {

enum class VerifyOutcome { NoMmc, NoData, NoSql, Same, NotSame };

// Verify.txt in the user's data folder.
QString VerifyLogPath();

class VerifyLog {
public:
    explicit VerifyLog(const QString& path) : file_(path) {}
    // Replaces the file and writes its head. False when it cannot be written.
    bool begin(const QString& uploadedFile, const QString& workingCopy);
    void item(int itemId, int mmc, VerifyOutcome outcome);
    void end();
    bool ok() const { return ok_; }

    // "[Msg ID : 018][MMC No : 0105] Verifying result is same." and the other outcome lines.
    static QString itemLine(int itemId, int mmc, VerifyOutcome outcome);

private:
    void line(const QString& text);
    QFile file_;
    bool ok_ = false;
};

} // namespace q40::transfer
