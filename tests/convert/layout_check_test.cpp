// Before a file is converted, its tables are held to the layout of the version it names.
#include "convert/layout_check.h"
#include "convert_fixture.h"
#include "core/version_text.h"
#include "old_versions.h"
#include "shell/config_file.h"

namespace q40::test {
namespace {

class LayoutCheck : public ConvertFixture {};

// A file of V4.11 whose header names an older version would lose rows and fields to the
// conversion (its ports, already in the new numbering, moved again): opening it with the
// conversion accepted refuses it, names the version it names, and changes nothing.
TEST_F(LayoutCheck, AFileNewerThanTheVersionItNamesIsRefusedAsItWas)
{
    for (int version : kOldVersions) {
        SCOPED_TRACE(version);
        const QString file = oldFile(kProgramVersion, QStringLiteral("stamped.QVM"));
        execute(QStringLiteral("UPDATE file_info SET db_version = ?"), {version});
        gDbConfig.reset();
        const QByteArray before = bytesOf(file);
        m_dialogs.clear();
        m_dialogs.queueMessage(dialogs::MsgResult::Yes);  // to the conversion question

        const int result = SystemValidCheck();
        ASSERT_EQ(result, kCheckUnreadable) << messages();
        ShowCheckFailure(result);
        const QString told = m_dialogs.prompts(PromptKind::MessageBox).last().prompt;
        EXPECT_TRUE(told.contains(text(31805).arg(VersionText(version)))) << told.toStdString();
        gDbConfig.reset();
        EXPECT_EQ(bytesOf(file), before) << "byte for byte";
        EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("convert")), QStringList());
    }
}

// The files the check must let through: each old layout, and files a transfer converted part of
// the way, whose tables re-created on the way have the template's layout.
TEST_F(LayoutCheck, FilesInTheLayoutOfTheirVersionPass)
{
    for (int version : kOldVersions) {
        oldFile(version, QStringLiteral("own.QVM"));
        EXPECT_EQ(convert::LayoutMismatch(*gDbConfig, version, kProgramVersion), QString()) << version;
    }
    gOnLine = true;
    gTransferMode = 1;
    const std::pair<int, int> partWays[] = {{239, 245}, {245, 262}, {250, 300}, {262, 410}};
    for (const auto& [from, to] : partWays) {
        oldFile(from, QStringLiteral("part.QVM"));
        ASSERT_TRUE(ConvertDatabase(from, to)) << messages();
        EXPECT_EQ(convert::LayoutMismatch(*gDbConfig, to, kProgramVersion), QString()) << from << " to " << to;
    }
}

} // namespace
} // namespace q40::test
