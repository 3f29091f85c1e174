/*
 * Writes small reports into a temporary folder and compares the raw bytes, so that line ends and
 * character codes are checked exactly. It also covers a file that cannot be created, where every
 * later call has to report failure, and the layout of header lines.
 */
#include "core/text_report_file.h"
#include "platform/text/codec.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace q40 {
namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives a marker text, so it is not mistaken for an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

TEST(TextReportFile, ReplacesAnOldFileAndWritesAnsiWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("conversion.log"));
    {
        // The inner scope closes this file, so its text is on disk before create opens the same
        // path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer file that must not show through");
    }
    codec::setLanguage(0);
    TextReportFile file;
    ASSERT_TRUE(file.create(path));
    // writeDashes ends its own line, whereas write does not: "Café" and " ok" share a line until
    // writeLine ends it.
    file.writeDashes(5);
    file.write(QStringLiteral("Caf\u00e9"));
    file.write(QStringLiteral(" ok"));
    file.writeLine();
    file.writeLine(QStringLiteral("end"));
    EXPECT_TRUE(file.close());
    EXPECT_EQ(readAll(path), QByteArray("-----\r\nCaf\xe9 ok\r\nend\r\n"));
}

TEST(TextReportFile, AFileThatCannotBeCreatedFailsEveryWrite)
{
    QTemporaryDir dir;
    TextReportFile file;
    // The folders in this path do not exist, and create does not make them.
    EXPECT_FALSE(file.create(dir.filePath(QStringLiteral("no/such/folder/x.log"))));
    EXPECT_FALSE(file.writeLine(QStringLiteral("x")));
    EXPECT_FALSE(file.ok());
    EXPECT_FALSE(file.close());
}

TEST(TextReportFile, LabelLinesPutTheBracketAfterTheLabelWidth)
{
    struct Case {
        const char* label;
        int width;
        const char* line;
    };
    // The label is filled with blanks to the width: "System" has 6 letters and gets 10 blanks
    // before the bracket. A label of exactly the width gets none.
    const Case cases[] = {
        {"System", 16, "1, System          [V]"},
        {"Conversion Date", 16, "1, Conversion Date [V]"},
        {"ExactlySixteen16", 16, "1, ExactlySixteen16[V]"},
        {"A label of twenty ch", 16, "1, A label of twenty ch[V]"},  // written whole
        {"Version", 15, "1, Version        [V]"},
        {"", 4, "1,     [V]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeaderLabelLine(QStringLiteral("1, "), QString::fromLatin1(c.label), QStringLiteral("V"), c.width),
                  QString::fromLatin1(c.line))
            << c.label;
}

} // namespace
} // namespace q40
