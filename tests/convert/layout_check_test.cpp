// A file is what its header says: before it is converted, and when a file of the program's own
// version is opened, its tables are held to the layout of the version it names.
#include "convert/layout_check.h"
#include "convert/table_recreation.h"
#include "convert/version_layout.h"
#include "convert_fixture.h"
#include "core/version_text.h"
#include "old_versions.h"
#include "shell/config_file.h"

#include <functional>
#include <map>

namespace q40::test {
namespace {

// A version of each layout the conversion knows: one from the first versions of each step, the
// files of V1.01 to V2.37 (which reach V2.38 only) and the program's own.
constexpr int kLayouts[] = {150, 239, 243, 245, 246, 247, 260, 262, 264, 265, 267, 269, 410, 411};

// A change to a genuine file that keeps the version it names, and the table it touches.
struct TableChange {
    const char* what;
    const char* table;
    std::function<bool(int version)> applies;
    std::function<void(db::Database& file, const convert::ConversionContext& context)> apply;
};
const TableChange kChanges[] = {
    {"the number plan missing", "724", [](int) { return true; },
     [](db::Database& file, const auto&) { file.execute(QStringLiteral("DROP TABLE [724]")); }},
    {"a table that steps re-create missing", "841", [](int) { return true; },
     [](db::Database& file, const auto&) { file.execute(QStringLiteral("DROP TABLE [841]")); }},
    {"a field added", "805", [](int) { return true; },
     [](db::Database& file, const auto&) { file.execute(QStringLiteral("ALTER TABLE [805] ADD COLUMN [added] INTEGER")); }},
    {"a field dropped", "110", [](int) { return true; },
     [](db::Database& file, const auto&) {
         QStringList kept;
         for (const db::FieldDef& field : file.tableDef(QStringLiteral("110")).fields)
             kept << QLatin1Char('[') + field.name + QLatin1Char(']');
         kept.removeLast();
         file.renameTable(QStringLiteral("110"), QStringLiteral("110_whole"));
         file.execute(QStringLiteral("SELECT %1 INTO [110] FROM [110_whole]").arg(kept.join(QStringLiteral(", "))));
         file.execute(QStringLiteral("DROP TABLE [110_whole]"));
     }},
    {"a table of a later version there", "867", [](int version) { return version < 269; },
     [](db::Database&, const convert::ConversionContext& context) { convert::CopyTableFromInitDb(context, 867, 0, 26); }},
};

class LayoutCheck : public ConvertFixture {
protected:
    // The genuine file of each layout, as the old-version writer makes it.
    const QByteArray& genuine(int version)
    {
        QByteArray& bytes = genuine_[version];
        if (bytes.isEmpty()) {
            const QString made = path(QStringLiteral("genuine.QVM"));
            convert::WriteOldVersionFile(paths::templateDbPath(), made, version);
            bytes = bytesOf(made);
        }
        return bytes;
    }

    // A copy of the genuine file of `version` whose header names `claimed`, as the configuration
    // the file check is about to open.
    QString stamped(int version, int claimed)
    {
        gDbConfig.reset();
        const QString file = path(QStringLiteral("stamped.QVM"));
        QFile::remove(file);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(genuine(version)) == genuine(version).size());
        out.close();
        db::Database::open(file)->execute(QStringLiteral("UPDATE file_info SET db_version = ?"), {claimed});
        gFilePath = file;
        return file;
    }

    // Opened (with the conversion accepted where it is offered), the file is refused: the user is
    // told the version it names and the table that differs, and nothing of it changed.
    void expectRefused(int claimed, const QString& table)
    {
        const QString file = gFilePath;
        const QByteArray before = bytesOf(file);
        m_dialogs.clear();
        if (claimed != kProgramVersion)
            m_dialogs.queueMessage(dialogs::MsgResult::Yes);  // to the conversion question

        const int result = SystemValidCheck();
        ASSERT_EQ(result, kCheckUnreadable) << messages();
        ShowCheckFailure(result);
        const QString told = m_dialogs.prompts(PromptKind::MessageBox).last().prompt;
        const int refusal = claimed == kProgramVersion ? 31811 : 31805;
        EXPECT_TRUE(told.contains(text(refusal).arg(VersionText(claimed)))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("Table %1 ").arg(table))) << told.toStdString();
        gDbConfig.reset();
        EXPECT_EQ(bytesOf(file), before) << "byte for byte";
        EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("convert")), QStringList());
    }

    QString mismatch(const QString& file, int version)
    {
        auto db = db::Database::open(file, true);
        auto templateDb = db::Database::open(paths::templateDbPath(), true);
        return convert::LayoutMismatch(*db, *templateDb, version);
    }

    std::map<int, QByteArray> genuine_;
};

// Every genuine file passes at its own version; stamped with the version of any other layout,
// it is refused as it was (a V4.11 file stamped 2.37 would lose fields of 863, a V4.10 file
// stamped 4.09 would have its ports moved a second time, a V2.67 file stamped 2.64 would lose
// fields of 835, an old file stamped 4.11 would be read at positions it does not have).
TEST_F(LayoutCheck, AFileStampedWithAnotherLayoutsVersionIsRefusedAsItWas)
{
    for (const int version : kLayouts) {
        for (const int claimed : kLayouts) {
            SCOPED_TRACE(QStringLiteral("a file of V%1 stamped %2").arg(VersionText(version), VersionText(claimed)).toStdString());
            const QString file = stamped(version, claimed);
            if (version == claimed) {
                EXPECT_EQ(mismatch(file, claimed), QString());
                continue;
            }
            const QString reason = mismatch(file, claimed);
            const qsizetype named = reason.indexOf(QStringLiteral("Table "));
            EXPECT_GE(named, 0) << "taken for a file of V" << VersionText(claimed).toStdString();
            if (named >= 0)
                expectRefused(claimed, reason.mid(named + 6).section(QLatin1Char(' '), 0, 0));
        }
    }
}

// A genuine file with a table missing, a field added or dropped, or a table of a later version,
// is refused at its own version.
TEST_F(LayoutCheck, AFileWithATableChangedIsRefusedAsItWas)
{
    for (const int version : kLayouts) {
        for (const TableChange& change : kChanges) {
            if (!change.applies(version))
                continue;
            SCOPED_TRACE(QStringLiteral("a file of V%1 with %2").arg(VersionText(version), QLatin1String(change.what)).toStdString());
            const QString file = stamped(version, version);
            {
                auto db = db::Database::open(file);
                change.apply(*db, context(file));
            }
            expectRefused(version, QLatin1String(change.table));
        }
    }
}

// The files the check must let through: each old layout, and files a transfer converted part of
// the way, whose tables re-created on the way have the template's layout (each old layout
// converted to the program's own opens again: EveryOldVersion).
TEST_F(LayoutCheck, FilesInTheLayoutOfTheirVersionPass)
{
    for (int version : kOldVersions)
        EXPECT_EQ(mismatch(oldFile(version, QStringLiteral("own.QVM")), version), QString()) << version;
    gOnLine = true;
    gTransferMode = 1;
    const std::pair<int, int> partWays[] = {{239, 245}, {245, 262}, {250, 300}, {262, 410}, {264, 267}};
    for (const auto& [from, to] : partWays) {
        const QString file = oldFile(from, QStringLiteral("part.QVM"));
        ASSERT_TRUE(ConvertDatabase(from, to)) << messages();
        gDbConfig.reset();
        EXPECT_EQ(mismatch(file, to), QString()) << from << " to " << to;
    }
}

// What each version's layout holds, as the conversion steps say each version added: the check
// and the old files take the layout from one source, which must say the same.
struct HeldAt {
    int table;
    int version;
    int fields;  // 0: a file of the version does not have the table; -1: as the template has it
};
// clang-format off
const HeldAt kHeld[] = {
    {863, 237, 0},  {863, 238, -1},                                      // created at V2.38
    {300, 242, 21}, {300, 243, 25}, {300, 409, 25}, {300, 410, -1},     // fields added at V2.43 and V4.10
    {324, 244, 0},  {324, 245, -1}, {828, 244, 0},  {20000, 244, 11}, {20000, 245, -1},
    {224, 245, 4},  {224, 246, 5},  {224, 263, 5},  {224, 264, 6},  {224, 409, 6}, {224, 410, -1},
    {763, 245, 0},  {889, 246, -1}, {607, 245, 22}, {607, 246, -1},
    {425, 246, 24}, {425, 247, 28}, {425, 268, 28}, {425, 269, 30}, {425, 410, -1},
    {438, 259, 0},  {438, 260, -1}, {601, 259, 59}, {601, 260, 61}, {601, 263, 61}, {601, 264, -1},
    {859, 259, 40}, {859, 260, -1},
    {764, 261, 0},  {717, 261, 3},  {717, 262, -1},
    {835, 261, 37}, {835, 262, 58}, {835, 264, 58}, {835, 265, 60}, {835, 266, 60}, {835, 267, 67}, {835, 410, 67}, {835, 411, -1},
    {841, 261, 78}, {841, 262, 85}, {841, 268, 85}, {841, 269, 88}, {841, 409, 88}, {841, 410, 108}, {841, 411, -1},
    {326, 263, 0},  {400, 263, 11}, {400, 264, 12}, {400, 268, 12}, {400, 269, -1},
    {867, 268, 0},  {867, 269, -1}, {820, 268, 9},  {820, 269, 10}, {820, 410, 10}, {820, 411, -1},
    {110, 409, 19}, {805, 409, 76}, {830, 409, 12}, {860, 409, 42}, {430, 409, 33}, {430, 268, 31}, {430, 246, 27},
    {436, 410, 8},  {436, 411, -1},
    {724, 150, -1}, {806, 245, -1}, {8061, 245, -1},                    // no step changes them
};
// clang-format on

TEST(VersionLayout, EachVersionHoldsWhatTheStepsBeforeItAdded)
{
    for (const HeldAt& held : kHeld) {
        const convert::TableHolding at = convert::HoldingAt(held.table, held.version);
        const int fields = at.holding == convert::Holding::Absent ? 0 : at.holding == convert::Holding::Template ? -1
                                                                                                                 : at.fields;
        EXPECT_EQ(fields, held.fields) << "table " << held.table << " at V" << VersionText(held.version).toStdString();
    }
    // The table a step replaces whole may be there before, in any layout.
    EXPECT_EQ(convert::HoldingAt(839, 261).holding, convert::Holding::Replaced);
    EXPECT_EQ(convert::HoldingAt(839, 262).holding, convert::Holding::Template);
}

} // namespace
} // namespace q40::test
