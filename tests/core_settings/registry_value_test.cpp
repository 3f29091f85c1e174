/*
 * Checks the reading and saving of settings kept as named values in sections of one file. save
 * reports whether the write succeeded, and read gives the stored text or the caller's default when
 * there is nothing usable. The tests go through both and at times handle the file directly, to see
 * what was written or to change it between reads. They count on starting without a file.
 */
#include "settings_fixture.h"

#include <QFileInfo>

namespace {

using namespace q40;

TEST_F(SettingsTest, MissingFileSectionValueAndEmptyTextReadAsTheDefault)
{
    const QString def = QStringLiteral("fallback");
    // This has to come before the first save, which creates the file.
    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("APPRUN"), def), def) << "no file";
    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("APPRUN")), QString()) << "default left out";

    ASSERT_TRUE(save(kSectionOption, QStringLiteral("FIXEDBACK"), QStringLiteral("255")));
    // This save brings the FORMDEF section into being, so the later read of APPRUN misses only the
    // value and not the section.
    ASSERT_TRUE(save(kSectionFormDef, QStringLiteral("IMPORT_FILE_PATH"), QString()));
    EXPECT_EQ(read(kSectionCommSetup, QStringLiteral("BAUDRATE"), def), def) << "no section";
    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("APPRUN"), def), def) << "no value";
    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("IMPORT_FILE_PATH"), def), def) << "empty text";
    EXPECT_EQ(read(kSectionOption, QStringLiteral("FIXEDBACK"), def), QStringLiteral("255"));
}

TEST_F(SettingsTest, ValuesOf1024BytesOrMoreReadAsTheDefault)
{
    struct Case {
        const char* name;
        int language;
        QString value;
        bool readable;
    };
    // The limit counts bytes in the code page of the current language, not characters: 511
    // syllables are 1022 bytes and fit, 512 are 1024 and do not.
    const QString hangul = QString::fromUtf8("가");
    const Case cases[] = {
        {"1023 bytes", 0, QString(1023, u'x'), true},
        {"1024 bytes", 0, QString(1024, u'x'), false},
        {"5000 bytes", 0, QString(5000, u'x'), false},
        // Two bytes a syllable in the Korean code page, one '?' in the western one.
        {"511 Korean syllables", 1, hangul.repeated(511), true},
        {"512 Korean syllables", 1, hangul.repeated(512), false},
        {"600 syllables counted in the western page", 0, hangul.repeated(600), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is a global setting that outlasts the case, so each case sets its own
        // before saving and reading.
        codec::setLanguage(c.language);
        ASSERT_TRUE(save(kSectionFormDef, QStringLiteral("IMPORT_FILE_PATH"), c.value));
        // The code page serves only for measuring. The 600 syllables come back intact although the
        // western page has no bytes for them.
        EXPECT_EQ(read(kSectionFormDef, QStringLiteral("IMPORT_FILE_PATH"), QStringLiteral("d")),
                  c.readable ? c.value : QStringLiteral("d"));
    }
}

TEST_F(SettingsTest, ResultsAreCutBeforeTheirFirstNul)
{
    const QChar nul(0);
    ASSERT_TRUE(save(kSectionCommSetup, QStringLiteral("Site_Name"), QStringLiteral("abc") + nul + QStringLiteral("def")));
    EXPECT_EQ(read(kSectionCommSetup, QStringLiteral("Site_Name")), QStringLiteral("abc"));
    // A stored text that starts with NUL is not empty, so the default is not used, but the cut leaves nothing.
    ASSERT_TRUE(save(kSectionCommSetup, QStringLiteral("Site_Name"), nul + QStringLiteral("abc")));
    EXPECT_EQ(read(kSectionCommSetup, QStringLiteral("Site_Name"), QStringLiteral("d")), QString());
    // The cut applies to the default as well, not just to stored text.
    EXPECT_EQ(read(kSectionCommSetup, QStringLiteral("missing"), QStringLiteral("x") + nul + QStringLiteral("y")),
              QStringLiteral("x"));
}

TEST_F(SettingsTest, WritingToAMissingSectionCreatesIt)
{
    ASSERT_TRUE(save(kSectionFormDef, QStringLiteral("APPRUN"), QStringLiteral("1")));
    ASSERT_TRUE(save(QStringLiteral("NEWSECTION"), QStringLiteral("Value"), QStringLiteral("v")));
    EXPECT_EQ(read(QStringLiteral("NEWSECTION"), QStringLiteral("Value")), QStringLiteral("v"));
    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("APPRUN")), QStringLiteral("1"));
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file itself is searched, to show that the section was written as a heading and not
    // merely remembered.
    EXPECT_TRUE(file.readAll().contains("[NEWSECTION]"));
}

TEST_F(SettingsTest, NamesMatchWithoutRegardToCase)
{
    // The link dialog writes IP_Addr; the start-up reads IP_ADDR.
    ASSERT_TRUE(save(kSectionCommSetup, QStringLiteral("IP_ADDR"), QString()));
    // The first save left an empty text under the other spelling. If this one added a second row,
    // a read could find the empty one and give the default.
    ASSERT_TRUE(save(kSectionCommSetup, QStringLiteral("IP_Addr"), QStringLiteral("192.168.0.10")));
    EXPECT_EQ(read(kSectionCommSetup, QStringLiteral("IP_ADDR")), QStringLiteral("192.168.0.10"));
    EXPECT_EQ(read(QStringLiteral("commsetup"), QStringLiteral("ip_addr")), QStringLiteral("192.168.0.10"));

    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The text is upper-cased first, so the count covers both spellings.
    EXPECT_EQ(file.readAll().toUpper().count("IP_ADDR="), 1) << "one value, not two";
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndReadsStillGiveTheDefault)
{
    // A folder where the file should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(filePath()));
    // The failure comes back as false, not as an exception, and the read after it falls back to
    // its default.
    EXPECT_FALSE(save(kSectionFormDef, QStringLiteral("USE_LANG"), QStringLiteral("7")));
    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("USE_LANG"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(SettingsTest, WritesReplaceTheFileWholeAndKeepLinesTheyDoNotChange)
{
    QFile file(filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The row has blanks around the equals sign and one at the end. Reading drops them, but saving
    // another value must leave the row exactly as typed.
    file.write("; kept comment\n[FORMDEF]\nUSE_LANG = 7 \n");
    file.close();

    EXPECT_EQ(read(kSectionFormDef, QStringLiteral("USE_LANG")), QStringLiteral("7")) << "blanks around a typed value";
    ASSERT_TRUE(save(kSectionFormDef, QStringLiteral("USE_PORTBASE"), QStringLiteral("1")));

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The new value joins the end of its own section, and everything before it is unchanged byte
    // for byte.
    EXPECT_TRUE(text.startsWith("; kept comment\n[FORMDEF]\nUSE_LANG = 7 \nUSE_PORTBASE=1\n")) << text.constData();
    // Hidden files are listed too, since a temporary file could otherwise go unnoticed.
    const QStringList leftovers = QFileInfo(filePath()).dir().entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(leftovers, QStringList{QFileInfo(filePath()).fileName()}) << "no temporary file left behind";
}

// The file is kept after a read; a change made on disk by anyone else is read at the next read,
// whether the file is rewritten in place, replaced, or removed.
TEST_F(SettingsTest, AFileChangedOnDiskIsReadAgain)
{
    // This writes past save, as another program would. The QFile closes when the lambda ends, so
    // the bytes are on disk before the next read. A failed ASSERT_TRUE leaves only the lambda, not
    // the test.
    const auto writeFile = [](const QByteArray& text) {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    writeFile("[FORMDEF]\nUSE_LANG=1\n");
    EXPECT_EQ(read("FORMDEF", "USE_LANG"), "1");
    // The repeated read covers a file that has not changed since the last one.
    EXPECT_EQ(read("FORMDEF", "USE_LANG"), "1");
    // Same size, same second: rewritten in place by an editor.
    writeFile("[FORMDEF]\nUSE_LANG=7\n");
    EXPECT_EQ(read("FORMDEF", "USE_LANG"), "7");
    // Replaced by another file.
    const QString other = filePath() + ".new";
    {
        // The inner block closes the file, so its content is complete before the rename.
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[FORMDEF]\nUSE_LANG=13\nAPPRUN=1\n");
    }
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    QFile::remove(filePath());
    ASSERT_TRUE(QFile::rename(other, filePath()));
    EXPECT_EQ(read("FORMDEF", "USE_LANG"), "13");
    // The program's own write is read back.
    ASSERT_TRUE(save("FORMDEF", "USE_LANG", "4"));
    EXPECT_EQ(read("FORMDEF", "USE_LANG"), "4");
    // APPRUN came only with the replacement file. That it survives the save shows the write was
    // based on the current content, not on an older copy.
    EXPECT_EQ(read("FORMDEF", "APPRUN"), "1");
    // Removed: every value reads as its default again.
    removeFile();
    // The values read before must not linger once the file is gone.
    EXPECT_EQ(read("FORMDEF", "USE_LANG", "none"), "none");
}

} // namespace
