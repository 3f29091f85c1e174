/*
 * Writes encoded text to a file under one success flag: create() sets it, write() and close() can
 * only clear it afterwards, and the line helpers all go through write().
 */
#include "core/text_report_file.h"
#include "platform/text/codec.h"

namespace q40 {

bool TextReportFile::create(const QString& path)
{
    // A file still open is finished first, as QFile must be closed before setFileName().
    close();
    path_ = path;
    file_.setFileName(path);
    if (QFile::exists(path) && !QFile::remove(path)) {
        ok_ = false;
        return false;
    }
    ok_ = file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    return ok_;
}

bool TextReportFile::write(const QString& text)
{
    if (!ok_ || !file_.isOpen())
        return ok_ = false;
    const QByteArray bytes = codec::toAnsi(text);
    ok_ = file_.write(bytes) == bytes.size();
    return ok_;
}

bool TextReportFile::writeLine(const QString& text)
{
    return write(text + QStringLiteral("\r\n"));
}

bool TextReportFile::writeDashes(int count)
{
    return writeLine(QString(count, QLatin1Char('-')));
}

bool TextReportFile::close()
{
    // With nothing open the earlier result stands, so the destructor may follow an explicit
    // close().
    if (!file_.isOpen())
        return ok_;
    if (!file_.flush())
        ok_ = false;
    file_.close();
    // QFile::close() returns nothing, so its failure is read from error().
    if (file_.error() != QFileDevice::NoError)
        ok_ = false;
    return ok_;
}

QString HeaderLabelLine(const QString& prefix, const QString& label, const QString& value, int width)
{
    return prefix + label.leftJustified(width, QLatin1Char(' ')) + QLatin1Char('[') + value + QLatin1Char(']');
}

bool WriteHeaderBlock(TextReportFile& file, int dashes, int labelWidth, const std::vector<HeaderLabel>& lines)
{
    // Results can be dropped here: after a failure the final writeLine() also returns false.
    file.writeDashes(dashes);
    int number = 1;
    for (const HeaderLabel& line : lines)
        file.writeLine(HeaderLabelLine(QStringLiteral("%1, ").arg(number++), line.label, line.value, labelWidth));
    file.writeDashes(dashes);
    return file.writeLine();
}

} // namespace q40
