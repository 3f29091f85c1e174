// The files at full capacity that the unchanged-save check runs on are files a user can have:
// each has the layout of the version it names, one card-port record per port with the device of
// its card, and the card map's sheet and print agree on them.
#include "common/sheet_harness.h"
#include "common/sheet_print.h"
#include "common/test_paths.h"
#include "convert/layout_check.h"
#include "core/globals.h"
#include "core/program_state.h"
#include "core/version_text.h"
#include "platform/db/database.h"
#include "platform/paths.h"

#include <QDir>
#include <QRegularExpression>
#include <map>

namespace q40::test {
namespace {

// The files the build made, by the version each names.
std::map<int, QString> fullCapacityFiles()
{
    std::map<int, QString> files;
    const QDir dir(builtFixtureDir());
    for (const QString& name : dir.entryList({QStringLiteral("full_capacity_*.QVM")}, QDir::Files))
        files[name.section(QLatin1Char('_'), 2, 2).section(QLatin1Char('.'), 0, 0).toInt()] = dir.filePath(name);
    return files;
}

class FullCapacityFiles : public SheetPrintTest<SheetHarness> {};

TEST_F(FullCapacityFiles, HaveTheLayoutOfTheVersionTheyName)
{
    const auto files = fullCapacityFiles();
    ASSERT_GT(files.size(), 1u) << "no files at full capacity in " << builtFixtureDir().toStdString();
    auto templateDb = db::Database::open(paths::templateDbPath(), true);
    for (const auto& [version, path] : files) {
        SCOPED_TRACE(path.toStdString());
        auto file = db::Database::open(path, true);
        EXPECT_EQ(convert::LayoutMismatch(*file, *templateDb, version).toStdString(), "");
        if (version != kProgramVersion) {
            EXPECT_NE(convert::LayoutMismatch(*file, *templateDb, kProgramVersion), QString())
                << "an old file has the program's own layout";
        }
        auto ports = file->openRecordset(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT port_no) FROM 8061"));
        EXPECT_EQ(ports->field(0).toInt(), ports->field(1).toInt()) << "one record per port";
    }
}

// The tool makes its file by File > New, so the file holds what the MMCs' descriptions give a new
// file too: the places of the virtual cabinet and the records of their ports.
TEST_F(FullCapacityFiles, TheNewestHoldsTheVirtualCabinetOfANewFile)
{
    const auto files = fullCapacityFiles();
    ASSERT_TRUE(files.contains(kProgramVersion));
    auto file = db::Database::open(files.at(kProgramVersion), true);
    EXPECT_EQ(file->openRecordset(QStringLiteral("SELECT * FROM 857"))->recordCount(), 24) << "four cabinets of six places";
    EXPECT_EQ(file->openRecordset(QStringLiteral("SELECT * FROM 8061 WHERE cabinet >= 2 and cabinet <> 255"))->recordCount(), 432 - 240)
        << "eight ports a place";
}

// A printed port "(n ) DEVICE" of a card, or a port row of the sheet's port list.
using CardPorts = QStringList;

// The ports the print lists under each slot's line, by the slot's line.
std::map<QString, CardPorts> printedPorts(const QStringList& lines)
{
    static const QRegularExpression port(QStringLiteral("\\((\\d+) ?\\) (.+?)(?= \\(\\d|$)"));
    std::map<QString, CardPorts> bySlot;
    QString slot;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Slot:"))) {
            slot = line;
            bySlot[slot];
            continue;
        }
        for (auto match = port.globalMatch(line); match.hasNext();) {
            const auto m = match.next();
            bySlot[slot] << m.captured(1) + QLatin1Char(' ') + m.captured(2).trimmed();
        }
    }
    return bySlot;
}

// The sheet shows the device of every port of each card as the print lists it (on the file of
// the newest version the sheet showed no device at all while the print listed three kinds).
TEST_F(FullCapacityFiles, TheCardMapsSheetShowsThePortsItsPrintLists)
{
    for (const auto& [version, path] : fullCapacityFiles()) {
        SCOPED_TRACE(path.toStdString());
        if (!filePath().isEmpty()) {
            SetProgramState(kStateClosed);
            QFile::remove(filePath());
        }
        useFile({.version = version, .fixture = path});
        ASSERT_NE(open(806), nullptr);
        int cards = 0;
        for (int cabinet = 0; cabinet < sheet()->cboGroup().listCount(); ++cabinet) {
            selectGroup(cabinet);
            const QStringList lines = printed();
            delete CurrentPrintWindow();  // the next Print makes a window of its own
            const std::map<QString, CardPorts> listed = printedPorts(lines);
            const QStringList slotLines = lines.filter(QRegularExpression(QStringLiteral("^Slot:")));
            GridModel& slotRows = grid();
            GridModel& ports = sheet()->grdToll();
            int line = 0;
            for (int row = slotRows.fixedRows(); row < slotRows.rows(); ++row) {
                if (slotRows.rowHidden(row))
                    continue;
                ASSERT_LT(line, slotLines.size());
                const QString slotLine = slotLines[line++];
                if (slotRows.textMatrix(row, 1).isEmpty())
                    continue;
                slotRows.select(row, 1);
                CardPorts shown;
                for (int r = ports.fixedRows(); r < ports.rows(); ++r)
                    if (!ports.textMatrix(r, 2).isEmpty())
                        shown << ports.textMatrix(r, 1) + QLatin1Char(' ') + ports.textMatrix(r, 2);
                EXPECT_FALSE(shown.isEmpty()) << slotLine.toStdString() << ": the sheet shows no device";
                EXPECT_EQ(shown.join(QStringLiteral(", ")).toStdString(), listed.at(slotLine).join(QStringLiteral(", ")).toStdString())
                    << slotLine.toStdString();
                ++cards;
            }
        }
        EXPECT_GT(cards, 0) << "no card in the file";
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
