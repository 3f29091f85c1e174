/*
 * Writes the verification report line by line to a device and remembers whether all of it arrived.
 * The calls run begin, then item for each result, then end. Text passes through line(), which
 * drops everything after the first failure, and fail() records the cause, so a caller can ignore
 * single lines and ask complete() after end().
 */
#include "transfer/verify_log.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include <QDir>
#include <QFile>
#include <QLocale>

namespace q40::transfer {

namespace {

// The system's date with time: short date, a blank, long time.
QString timestamp()
{
    // One reading of the clock serves both parts, so date and time cannot fall on either side of
    // midnight.
    const QDateTime now = CurrentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(now.time(), QLocale::LongFormat);
}

// Pads with zeros to a least width and never cuts: 7 with three digits gives 007, 1234 stays 1234.
QString padded(int number, int digits)
{
    return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
}

} // namespace

QString VerifyLogPath()
{
    return QDir(paths::dataHome()).filePath(QStringLiteral("Verify.txt"));
}

QString VerifyLog::itemLine(int itemId, int mmc, VerifyOutcome outcome)
{
    const QString id = QStringLiteral("[Msg ID : ") + padded(itemId, 3) + QLatin1Char(']');
    // Returns before mmc is used, so its value does not matter for this outcome.
    if (outcome == VerifyOutcome::NoMmc)
        return id + QStringLiteral(" Can't find the MMC No.");
    const QString both = id + QStringLiteral("[MMC No : ") + padded(mmc, 4) + QStringLiteral("] ");
    switch (outcome) {
    case VerifyOutcome::NoData: return both + QStringLiteral("Don't have Data.");
    case VerifyOutcome::NoSql: return both + QStringLiteral("Can't make the SQL.");
    case VerifyOutcome::Same: return both + QStringLiteral("Verifying result is same.");
    default: return both + QStringLiteral("Verifying result is not same.");
    }
}

VerifyLog::VerifyLog(const QString& path) : device_(std::make_unique<QFile>(path)) {}

VerifyLog::VerifyLog(std::unique_ptr<QIODevice> device) : device_(std::move(device)) {}

VerifyLog::~VerifyLog() = default;

bool VerifyLog::begin(const QString& uploadedFile, const QString& workingCopy)
{
    if (!device_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail();
        return false;
    }
    line(QLatin1Char('[') + timestamp() + QStringLiteral("] Verifying the database is started."));
    line(QString());
    line(QStringLiteral("Database File ( Upload   ): ") + uploadedFile);
    line(QStringLiteral("Database File ( Download ): ") + workingCopy);
    line(QString());
    // The file may open and still refuse the head, so the result covers the writes too.
    return complete();
}

void VerifyLog::item(int itemId, int mmc, VerifyOutcome outcome)
{
    line(itemLine(itemId, mmc, outcome));
}

void VerifyLog::end()
{
    line(QString());
    line(QLatin1Char('[') + timestamp() + QStringLiteral("] Verifying the database is finished."));
    for (int i = 0; i < 3; ++i)
        line(QString());
    // A file holds back what was written until it is flushed: a full disk shows only here.
    auto* file = qobject_cast<QFileDevice*>(device_.get());
    // complete() is asked first, so a flush error cannot replace the cause of an earlier failure.
    // Devices that are not files skip the flush.
    if (complete() && file && !file->flush())
        fail();
    device_->close();
}

void VerifyLog::line(const QString& text)
{
    // The isOpen test also makes item() and end() harmless after a begin() that could not open the
    // device.
    if (!complete() || !device_->isOpen())
        return;
    // Converted before writing, because success is judged in bytes: a path with accented letters
    // has more UTF-8 bytes than characters.
    const QByteArray bytes = (text + QStringLiteral("\r\n")).toUtf8();
    if (device_->write(bytes) != bytes.size())
        fail();
}

void VerifyLog::fail()
{
    complete_ = false;
    failure_ = device_->errorString();
}

} // namespace q40::transfer
