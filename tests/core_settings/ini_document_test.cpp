/*
 * Checks IniDocument purely in memory: text enters through parse, values through setValue, and
 * serialize gives the text back. Several tests write and parse again, because a value can be right
 * in the object and still be damaged in the text. A missing name reads as nullopt, which is
 * distinct from a stored empty text.
 */
#include "platform/settings/ini_document.h"

#include <gtest/gtest.h>

namespace {

using q40::settings::IniDocument;

TEST(IniDocument, EveryValueSurvivesAWriteAndARead)
{
    // Each text holds something the row format could misread, such as blanks that get trimmed,
    // line breaks that end a row, or a leading bracket or semicolon.
    const QString values[] = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("\ttabs\t"),
        QStringLiteral("back\\slash\\n"),
        QStringLiteral("two\nlines\r\n"),
        QStringLiteral("a=b=c"),
        QStringLiteral("[NOTASECTION]"),
        QStringLiteral("; not a comment"),
        QString(QChar(0)) + QStringLiteral("after nul"),
        QString::fromUtf8("Größe 안녕 Привет"),
        QStringLiteral("\\s"),
    };
    for (const QString& value : values) {
        IniDocument doc;
        doc.setValue(QStringLiteral("S"), QStringLiteral("Name"), value);
        // The second value shows that the first one stayed within its row: an unescaped line break
        // in it would disturb what follows.
        doc.setValue(QStringLiteral("S"), QStringLiteral("Next"), QStringLiteral("x"));
        const IniDocument back = IniDocument::parse(doc.serialize());
        EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("Name")), value) << doc.serialize().constData();
        EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("Next")), QStringLiteral("x"));
    }
}

TEST(IniDocument, ReadsAFileWrittenByHand)
{
    // The text starts with a UTF-8 byte order mark, which must be skipped for the first section
    // heading to be recognised.
    const IniDocument doc = IniDocument::parse("\xEF\xBB\xBF"
                                               "[FORMDEF]\r\n"
                                               "  MENUDISPLAY = 1\r\n"
                                               "# comment=not a value\r\n"
                                               "IMPORT_FILE_PATH=C:\\data\\cfg.xls\r\n"
                                               "[ option ]\r\n"
                                               "FIXEDBACK=255\r\n");
    EXPECT_EQ(doc.value(QStringLiteral("FORMDEF"), QStringLiteral("menudisplay")), QStringLiteral("1"));
    // The comment row contains an equals sign, but must not turn into a value.
    EXPECT_EQ(doc.value(QStringLiteral("FORMDEF"), QStringLiteral("# comment")), std::nullopt);
    // The backslashes before d and c stay as typed, so a plain Windows path can be entered by
    // hand.
    EXPECT_EQ(doc.value(QStringLiteral("FORMDEF"), QStringLiteral("IMPORT_FILE_PATH")),
              QStringLiteral("C:\\data\\cfg.xls"));
    // The heading was "[ option ]": the blanks inside the brackets and the case are both ignored.
    EXPECT_EQ(doc.value(QStringLiteral("OPTION"), QStringLiteral("FIXEDBACK")), QStringLiteral("255"));
    EXPECT_EQ(doc.value(QStringLiteral("OPTION"), QStringLiteral("MENUDISPLAY")), std::nullopt);
}

// A carriage return at the end of a row (the last line without LF, or CR CR LF) is part of the
// line break: writing the file back must not turn it into a CR LF that then reads differently.
TEST(IniDocument, ACarriageReturnEndingARowIsItsLineBreak)
{
    // The first text ends in a bare CR. The second has CR CR LF after A and also a CR in the
    // middle of B's row.
    for (const QByteArray& text : {QByteArray("[S]\r\nA=1\r"), QByteArray("[S]\r\nA=1\r\r\nB=x\rz\n")}) {
        SCOPED_TRACE(text.toStdString());
        const IniDocument doc = IniDocument::parse(text);
        EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("A")), QStringLiteral("1"));
        const QByteArray once = doc.serialize();
        // The second writing is compared with the first, not with the input: one pass may tidy the
        // text, but after that it must stay stable.
        EXPECT_EQ(IniDocument::parse(once).serialize(), once);
    }
}

TEST(IniDocument, RemovingAValueLeavesTheOthers)
{
    IniDocument doc;
    doc.setValue(QStringLiteral("FORMDEF"), QStringLiteral("APPRUN"), QStringLiteral("1"));
    doc.setValue(QStringLiteral("FORMDEF"), QStringLiteral("MENUDISPLAY"), QStringLiteral("0"));
    EXPECT_TRUE(doc.removeValue(QStringLiteral("formdef"), QStringLiteral("apprun")));
    // The first call already removed it, so the result is false although the section still exists.
    EXPECT_FALSE(doc.removeValue(QStringLiteral("FORMDEF"), QStringLiteral("APPRUN")));
    const IniDocument back = IniDocument::parse(doc.serialize());
    EXPECT_EQ(back.value(QStringLiteral("FORMDEF"), QStringLiteral("APPRUN")), std::nullopt);
    EXPECT_EQ(back.value(QStringLiteral("FORMDEF"), QStringLiteral("MENUDISPLAY")), QStringLiteral("0"));
}

} // namespace
