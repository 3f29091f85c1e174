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
    const std::vector<MovedPort> moved_{{560, 368, QStringLiteral("3560")}, {608, 400, QStringLiteral("3608")},
                                        {672, 424, QStringLiteral("3672")}, {696, 416, QStringLiteral("3696")},
                                        {984, 694, QStringLiteral("3984")}};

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

// Each layout the old-version writer makes is converted to V4.11 on opening, and the file then
// opens. Files of one step's range of versions share a layout: the first version of each range
// stands for it, and 2.59 beside 2.60, where the 2.61 layout begins.
class EveryOldVersion : public SheetHarness, public ::testing::WithParamInterface<int> {
protected:
    QString oldFile(int version)
    {
        const QString file = QDir(dir_.path()).filePath(QStringLiteral("old.QVM"));
        convert::WriteOldVersionFile(paths::templateDbPath(), file, version);
        return file;
    }
};

TEST_P(EveryOldVersion, IsConvertedToV411AndOpens)
{
    const int version = GetParam();
    answerConversion(dialogs::MsgResult::Yes);
    useFile({.version = version, .fixture = oldFile(version)});
    const QString told = messages().join(QStringLiteral(" | "));
    ASSERT_EQ(messages().size(), 2) << "the conversion question and its success: " << told.toStdString();
    EXPECT_TRUE(messages()[1].startsWith(LoadTitleString(31805).arg(QStringLiteral("4.11")))) << told.toStdString();
    EXPECT_EQ(gDbVersion, 411) << told.toStdString();
    EXPECT_EQ(stored(QStringLiteral("file_info"), header::kFileDbVersion), 411);
    EXPECT_FALSE(gPasscode.isEmpty()) << "the file was taken with its passcode";
    EXPECT_NE(open(724), nullptr);
}

INSTANTIATE_TEST_SUITE_P(OldVersionWriter, EveryOldVersion,
                         ::testing::Values(239, 243, 245, 246, 247, 259, 260, 262, 264, 265, 267, 269, 410));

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
