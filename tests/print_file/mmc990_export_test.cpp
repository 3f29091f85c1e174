// The MMC 990 export: each block of table 990 as two dump lines under the file's header block,
// and the questions around the file it writes.
#include "common/sheet_harness.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "mmc/860/mmc990_export.h"
#include <QFile>
#include <QRegularExpression>

namespace q40::test {
namespace {

using dialogs::MsgResult;

// Fields 1..64 of a block whose digits run 0 to F and round again.
QVariant cyclingDigit(int field) { return QString::number((field - 1) % 16, 16).toUpper(); }

TEST(MemoryDumpLine, AddressOfEachHalfAndTheBytesInTwoGroupsOfEight)
{
    // The digits repeat every 16 fields, so both halves of a 64-field block show the same bytes
    // and one string serves the whole table. It ends in three blanks: one after the byte and two
    // after the group of eight.
    const QString bytes = QStringLiteral("01 23 45 67 89 AB CD EF   01 23 45 67 89 AB CD EF   ");
    const struct {
        const char* address;
        int half;
        QString expected;
    } cases[] = {
        {"1a2b0", 0, "(0001A2B0) " + bytes},
        {"1a2b0", 1, "(0001A2C0) " + bytes},
        {"00ABCFF5", 1, "(00ABD005) " + bytes},
        {"0000FFF0", 1, "(00010000) " + bytes},   // a sum, not a change of the last digit
        {"ff00", 1, "(0000FF10) " + bytes},
        {"80000000", 1, "(80000010) " + bytes},   // the upper half of the address space
    };
    for (const auto& c : cases) {
        // The address is read as hexadecimal and printed as eight upper-case digits; half 1 stands
        // 0x10 further on. 00ABCFF5 + 10 gives 00ABD005, so the carry has to run through the FF
        // digits.
        const QString line = MemoryDumpLine(QString::fromLatin1(c.address), cyclingDigit, c.half);
        EXPECT_EQ(line, c.expected) << c.address << " half " << c.half;
        // 63 is 11 characters for the address in brackets and its blank, plus two groups of 26,
        // each being eight bytes of three characters and two more blanks.
        EXPECT_EQ(line.size(), 63);
    }
}

TEST(MemoryDumpLine, NullFieldsAddNothing)
{
    // Two fields make one byte. With field 2 null the first byte prints as "0" and its blank, and
    // the next as "00", so a null neither becomes a zero digit nor leaves a gap.
    const auto nulls = [](int field) { return field == 2 ? QVariant() : QVariant(QStringLiteral("0")); };
    EXPECT_TRUE(MemoryDumpLine(QStringLiteral("10"), nulls, 0).startsWith(QStringLiteral("(00000010) 0 00 ")));
}

// Drives the export from the stored table to the file on disk. A test fills table 990 with
// addBlock, queues the answers the dialogs will give, runs exportTo and then reads the raw bytes
// back.
class MemoryDumpExport : public SheetHarness {
protected:
    void SetUp() override
    {
        SheetHarness::SetUp();
        useFile();
        target_ = dir_.filePath(QStringLiteral("dump.txt"));
    }
    static void addBlock(const QString& address)
    {
        // The statement names no columns, so the values must follow the table's order: the
        // address, then the 64 digits. The marks start with one for the address and grow with the
        // loop, which keeps both counts at 65.
        QVariantList values{address};
        QString marks = QStringLiteral("?");
        for (int field = 1; field <= 64; ++field) {
            values << cyclingDigit(field);
            marks += QStringLiteral(", ?");
        }
        execute(QStringLiteral("INSERT INTO 990 VALUES (%1)").arg(marks), values);
    }
    void exportTo(const QString& path)
    {
        // The export asks for its path while it runs, so the answer must be queued first. An empty
        // path stands for a cancelled dialog.
        dialogs_.queueSaveFile(path);
        PrintFileOfMmc_990();
    }
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, just like one with no content, so a test
        // that needs the difference has to check for content first.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    bool toldDone() const { return dialogs_.shownMessage(LoadTitleString(2210), LoadTitleString(2211)); }
    bool mainWindowEnabled() const { return CurrentMainWindow()->mainWindowEnabled(); }

    QString target_;
};

TEST_F(MemoryDumpExport, WritesTheHeaderTheTitleAndTwoLinesABlock)
{
    addBlock(QStringLiteral("1a2b0"));
    addBlock(QStringLiteral("00ABCFF5"));
    exportTo(target_);

    const QByteArray raw = bytes(target_);
    ASSERT_FALSE(raw.isEmpty());
    EXPECT_FALSE(raw.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    EXPECT_TRUE(raw.endsWith("   \r\n"));
    // Splitting at CR LF leaves one empty string after the final line end. The 13 lines are six of
    // header block, a blank one, the title, two for each of the two blocks, and that empty string.
    const QStringList lines = QString::fromLatin1(raw).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 13) << qPrintable(QString::fromLatin1(raw));
    EXPECT_EQ(lines[0], QString(77, '-'));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1, "))) << qPrintable(lines[1]);
    // The bracket stands at 18 because the number with its comma and blank takes 3 characters and
    // the padded label 15.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(lines[i].indexOf('['), 18) << "labels padded to 15: " << qPrintable(lines[i]);
    // Only the shape of date and time is checked, with four blanks between them, so the test does
    // not depend on the clock.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^4, .*\\[\\d{4}-\\d\\d-\\d\\d    \\d\\d:\\d\\d:\\d\\d\\]$"))
                    .match(lines[4])
                    .hasMatch())
        << qPrintable(lines[4]);
    EXPECT_EQ(lines[5], QString(77, '-'));
    EXPECT_EQ(lines[6], QString());
    EXPECT_EQ(lines[7], QStringLiteral("[ ") + GetMmcTitle(990) + QStringLiteral(" ]"));
    EXPECT_FALSE(GetMmcTitle(990).isEmpty());
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("(0001A2B0) 01 23 45 67 89 AB CD EF   01 23")));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("(0001A2C0) ")));
    EXPECT_TRUE(lines[10].startsWith(QStringLiteral("(00ABCFF5) ")));
    EXPECT_TRUE(lines[11].startsWith(QStringLiteral("(00ABD005) ")));
    EXPECT_EQ(lines[12], QString()) << "the last line ends in CR LF";
    EXPECT_TRUE(toldDone());
    EXPECT_TRUE(mainWindowEnabled());
}

TEST_F(MemoryDumpExport, AnEmptyTableEndsWithTheNoEntryTextAndNoLineEnd)
{
    exportTo(target_);
    // The title's line end is the last one in the file; the no-entry text follows it bare, unlike
    // the dump lines, which close with CR LF.
    EXPECT_TRUE(bytes(target_).endsWith(" ]\r\n" + LoadTitleString(2247).toLatin1()));
    EXPECT_TRUE(toldDone());
}

TEST_F(MemoryDumpExport, AnExistingFileIsReplacedOnlyAfterYes)
{
    addBlock(QStringLiteral("1a00"));
    writeFile(target_, "keep me");
    // The answer to the replace question is queued ahead of the run, because the question comes up
    // inside exportTo.
    dialogs_.queueMessage(MsgResult::No);
    exportTo(target_);
    EXPECT_EQ(bytes(target_), QByteArray("keep me"));
    EXPECT_FALSE(toldDone());
    EXPECT_TRUE(mainWindowEnabled());

    dialogs_.queueMessage(MsgResult::Yes);
    exportTo(target_);
    // Finding 1A00 + 10 shows that the second half of the block reached the file after Yes.
    EXPECT_TRUE(bytes(target_).contains("(00001A10) "));
    EXPECT_TRUE(toldDone());
}

TEST_F(MemoryDumpExport, CancelWritesNothingAndSaysNothing)
{
    addBlock(QStringLiteral("1a00"));
    exportTo(QString());
    // No message box at all means neither the replace question nor the closing message appeared.
    EXPECT_EQ(dialogs_.prompts(dialogs::PromptKind::MessageBox).size(), 0);
    EXPECT_TRUE(mainWindowEnabled());
}

TEST_F(MemoryDumpExport, AFileThatCannotBeMadeIsReportedNotAnnouncedAsWritten)
{
    addBlock(QStringLiteral("1a00"));
    // The folder in this path does not exist, so creating the file fails without any change of
    // permissions.
    exportTo(dir_.filePath(QStringLiteral("no such folder/dump.txt")));
    ASSERT_EQ(dialogs_.prompts(dialogs::PromptKind::MessageBox).size(), 1);
    // The stored text holds a placeholder that the shown message has filled in, so only the part
    // before the first % can be compared.
    EXPECT_TRUE(dialogs_.prompts(dialogs::PromptKind::MessageBox)[0].prompt.startsWith(
        LoadTitleString(31605).section(QLatin1Char('%'), 0, 0)));
    EXPECT_FALSE(toldDone());
    EXPECT_TRUE(mainWindowEnabled());
}

TEST_F(MemoryDumpExport, AMissingTableStopsTheExportWithTheCause)
{
    execute(QStringLiteral("DROP TABLE 990"));
    exportTo(target_);
    EXPECT_FALSE(toldDone());
    ASSERT_EQ(dialogs_.prompts(dialogs::PromptKind::MessageBox).size(), 1);
    // The message has to name the table, so that the user learns which one stopped the export.
    EXPECT_TRUE(dialogs_.prompts(dialogs::PromptKind::MessageBox)[0].prompt.contains(QStringLiteral("990")));
}

} // namespace
} // namespace q40::test
