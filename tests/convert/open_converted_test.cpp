// An older file opened through File > Open: Yes converts it and the sheets show its values at
// their new ports; No opens it at its own version.
#include "common/pdf_text.h"
#include "common/sheet_harness.h"
#include "convert/old_version_file.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "print/ui/frm_print.h"
#include "shell/file_header.h"
#include "old_versions.h"
#include <QDir>
#include <QProcess>

namespace q40::test {
namespace {

class OpenConvertedFile : public SheetHarness {
protected:
    void TearDown() override
    {
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        SheetHarness::TearDown();
    }

    // Old ports that the virtual cabinet moves, with their new numbers.
    struct MovedPort {
        int from;
        int to;
        QString number;
    };
    const std::vector<MovedPort> moved_{{560, 368, QStringLiteral("3560")}, {608, 400, QStringLiteral("3608")}, {672, 424, QStringLiteral("3672")}, {696, 416, QStringLiteral("3696")}, {984, 694, QStringLiteral("3984")}};

    // A V2.64 file whose number plan numbers port 5 (kept) and the moved ports.
    QString oldFile()
    {
        const QString file = QDir(dir_.path()).filePath(QStringLiteral("v264.QVM"));
        convert::WriteOldVersionFile(paths::templateDbPath(), file, 264);
        auto db = db::Database::open(file);
        auto header = db->openRecordset(QStringLiteral("SELECT * FROM file_info"));
        header->edit();
        header->setField(header::kFilePasscode, QStringLiteral("1234"));
        header->update();
        header.reset();
        db->execute(QStringLiteral("DELETE FROM 724 WHERE port_no = 5"));
        db->execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (5, 1, '2005', '')"));
        for (const MovedPort& port : moved_) {
            db->execute(QStringLiteral("DELETE FROM 724 WHERE port_no = ?"), {port.from});
            db->execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (?, 1, ?, '')"),
                        {port.from, port.number});
        }
        return file;
    }
    void expectNewPorts(const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_NE(sheet(), nullptr);
        ASSERT_GE(rowOfPort(368), 0);
        EXPECT_EQ(cell(rowOfPort(368), 5), QStringLiteral("3560"));
        EXPECT_EQ(cell(rowOfPort(5), 5), QStringLiteral("2005"));
    }
};

TEST_F(OpenConvertedFile, NoKeepsTheFileAtItsVersionYesConvertsIt)
{
    useFile({.version = 264, .fixture = oldFile()});
    EXPECT_EQ(gDbVersion, 264) << "No opens the file as it is";
    EXPECT_EQ(stored(QStringLiteral("724"), 2, QStringLiteral("port_no = ?"), {560}), QStringLiteral("3560"));

    answerConversion(dialogs::MsgResult::Yes);
    reopenFile();
    EXPECT_EQ(gDbVersion, 411) << messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(stored(QStringLiteral("file_info"), header::kFileDbVersion), 411);
    EXPECT_EQ(stored(QStringLiteral("724"), 2, QStringLiteral("port_no = ?"), {368}), QStringLiteral("3560"));

    ASSERT_NE(open(724), nullptr);
    expectNewPorts("after the conversion");
    reload();
    expectNewPorts("after Reload");
    reopenFile();
    ASSERT_NE(open(724), nullptr);
    expectNewPorts("after closing and reopening");

    // The number plan prints a moved port's number in the group that shows the port.
    QString printed;
    QStringList groups;
    for (int index = 0; index < sheet()->cboGroup().listCount() && printed.isEmpty(); ++index) {
        selectGroup(index);
        groups << sheet()->cboGroup().text();
        for (const MovedPort& port : moved_)
            if (rowOfPort(port.to) >= 0 && grid().rowShown(rowOfPort(port.to)))
                printed = port.number;
    }
    ASSERT_FALSE(printed.isEmpty()) << "no group shows a moved port: " << groups.join(QLatin1Char(',')).toStdString();
    sheet()->showPrintWindow();
    FrmPrint* window = CurrentPrintWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->session().document().paragraphs().join(QLatin1Char('\n')).contains(printed));
    const QString pdf = QDir(dir_.path()).filePath(QStringLiteral("mmc724.pdf"));
    dialogs_.queueSaveFile(pdf);
    window->mnuPrint1_Click(FrmPrint::ItemSavePdf);
    EXPECT_TRUE(PdfText(pdf).contains(printed));
}

// Entries of an MMC 732 destination table: a destination keeps a station's port only where its
// kind names a station.
struct Destination {
    QVariant kind;
    int value;
    int moved;  // after a conversion through V4.10
};
const Destination kDestinations[] = {
    {1, 240, 238},           // a station
    {3, 560, 368},           // a kind of no meaning of its own keeps a station as well
    {1, 239, -1},            // a station whose port has no place any more
    {2, 240, 240},           // a group number
    {6, 240, 240},           // "P" and a number
    {13, 240, 240},          // "SPD" and a number
    {14, 240, 240},          // a digit string
    {4, -1, -1},             // "B"
    {255, 240, 240},         // no kind
    {QVariant(), 240, 240},  // no kind
};

// Each layout the old-version writer makes is converted to V4.11 on opening, and the file then
// opens.
class EveryOldVersion : public SheetHarness, public ::testing::WithParamInterface<int> {
protected:
    QString oldFile(int version)
    {
        const QString file = QDir(dir_.path()).filePath(QStringLiteral("old.QVM"));
        convert::WriteOldVersionFile(paths::templateDbPath(), file, version);
        return file;
    }
    // The file with the destinations above as table 3 of tenant 1, its only entries.
    static QString withDestinations(const QString& file)
    {
        auto db = db::Database::open(file);
        db->execute(QStringLiteral("DELETE * FROM 732"));
        int entry = 0;
        for (const Destination& destination : kDestinations) {
            db->execute(QStringLiteral("INSERT INTO 732 (tenant_no, table_no, entry_no, digits, kind, value) VALUES (1, 3, ?, ?, ?, ?)"),
                        {entry, QStringLiteral("K%1").arg(entry), destination.kind, destination.value});
            ++entry;
        }
        return file;
    }
    static QString text(const QVariant& value) { return value.isNull() ? QStringLiteral("Null") : value.toString(); }
};

// The destinations of MMC 732 move with their stations in the conversion through V4.10 (a file
// of V4.10 already counts in the new ports); every other value, and the entry, key and kind of
// each, stay as they were.
TEST_P(EveryOldVersion, IsConvertedToV411AndOpens)
{
    const int version = GetParam();
    answerConversion(dialogs::MsgResult::Yes);
    useFile({.version = version, .fixture = withDestinations(oldFile(version))});
    const QString told = messages().join(QStringLiteral(" | "));
    ASSERT_EQ(messages().size(), 2) << "the conversion question and its success: " << told.toStdString();
    EXPECT_TRUE(messages()[1].startsWith(LoadTitleString(31808).arg(QStringLiteral("4.11")))) << told.toStdString();
    EXPECT_EQ(gDbVersion, 411) << told.toStdString();
    EXPECT_EQ(stored(QStringLiteral("file_info"), header::kFileDbVersion), 411);
    EXPECT_FALSE(gPasscode.isEmpty()) << "the file was taken with its passcode";

    EXPECT_EQ(recordCount(QStringLiteral("732")), int(std::size(kDestinations)));
    int entry = 0;
    for (const Destination& destination : kDestinations) {
        const QString where = QStringLiteral("tenant_no = 1 and table_no = 3 and entry_no = ?");
        const QString now = QStringLiteral("%1 %2 %3")
                                .arg(text(stored(QStringLiteral("732"), 3, where, {entry})),
                                     text(stored(QStringLiteral("732"), 4, where, {entry})),
                                     text(stored(QStringLiteral("732"), 5, where, {entry})));
        const int value = version < 410 ? destination.moved : destination.value;
        EXPECT_EQ(now.toStdString(), QStringLiteral("K%1 %2 %3").arg(entry).arg(text(destination.kind)).arg(value).toStdString());
        ++entry;
    }
    EXPECT_NE(open(724), nullptr);

    // The converted file has the program's own layout: it opens again as a file of V4.11.
    reopenFile();
    EXPECT_EQ(gDbVersion, 411) << messages().join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(OldVersionWriter, EveryOldVersion, ::testing::ValuesIn(kOldVersions));

// A V3.00 file has the address list's second text (MMC 820, field 9), which the sheet shows at
// the file's own version.
TEST_F(EveryOldVersion, AV300FileShowsTheSecondTextOfItsAddressList)
{
    const QString file = oldFile(300);
    db::Database::open(file)->execute(QStringLiteral("UPDATE [820] SET col4_text = 'GATEWAY' WHERE entry_no = 0"));
    answerConversion(dialogs::MsgResult::No);
    useFile({.version = 300, .fixture = file});
    ASSERT_EQ(gDbVersion, 300);
    ASSERT_NE(open(820), nullptr);
    EXPECT_EQ(cell(1, 4), QStringLiteral("GATEWAY"));
}

// A file converted on opening and refused afterwards says that the conversion succeeded and
// why the file is refused, not only that it "could not be identified".
TEST_F(EveryOldVersion, AConvertedFileThatIsRefusedSaysTheConversionSucceeded)
{
    const QString file = oldFile(264);
    db::Database::open(file)->execute(QStringLiteral("UPDATE file_info SET passcode = NULL"));
    answerConversion(dialogs::MsgResult::Yes);
    useFile({.version = 264, .fixture = file});
    ASSERT_EQ(messages().size(), 3) << messages().join(QStringLiteral(" | ")).toStdString();
    const QString crLf = QStringLiteral("\r\n");
    EXPECT_EQ(messages().last(), LoadTitleString(31804).arg(QStringLiteral("4.11")) + crLf + crLf
                                     + LoadTitleString(9334) + crLf + crLf + LoadTitleString(32000) + "|"
                                     + LoadTitleString(2158));
    auto converted = db::Database::open(filePath(), true);
    EXPECT_EQ(converted->openRecordset(QStringLiteral("SELECT * FROM file_info"))->field(0).toInt(), 411);
}

} // namespace
} // namespace q40::test
