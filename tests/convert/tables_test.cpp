/*
 * Runs single conversion steps on an old file and checks what they leave in its tables. Each test
 * but the last prepares rows, lets go of gDbConfig, runs the step on the file by its path and
 * opens the file afresh to read the result. Copying keeps the rows of a table the file already has
 * and brings the template's rows where the table is missing, while replacing discards the old
 * rows. The last test runs no step but checks the step list against the template.
 */
#include "convert/conversion_steps.h"
#include "convert/table_recreation.h"
#include "convert_fixture.h"

namespace q40::test {
namespace {

using namespace convert;

class TableRecreation : public ConvertFixture {};

TEST_F(TableRecreation, ACopiedTableKeepsItsOwnRowsWithTheCarriedFields)
{
    const QString file = oldFile(246);
    execute(QStringLiteral("DELETE * FROM 425"));
    QVariantList row;
    // Field 0 is 17 and the rest alternate 1 and 0, so a carried value that lands one field off
    // shows up.
    for (int f = 0; f < 24; ++f)
        row << (f == 0 ? 17 : f % 2);
    insertAt(QStringLiteral("425"), row);
    gDbConfig.reset();

    CopyTableFromInitDb(context(file), 425, 0, 23);

    auto db = db::Database::open(file, true);
    EXPECT_FALSE(db->tableExists(QStringLiteral("425_old")));
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 425"));
    ASSERT_EQ(rs->recordCount(), 1) << "the old row alone, none of the template's beside it";
    // The layout is read from the template, so the test follows it when the table gains fields.
    const db::TableDef layout = db::Database::open(paths::templateDbPath(), true)->tableDef(QStringLiteral("425"));
    ASSERT_EQ(rs->fieldCount(), int(layout.fields.size()));
    for (int f = 0; f < 24; ++f)
        EXPECT_EQ(rs->field(f).toInt(), row[f].toInt()) << f;
    // Only fields 0 to 23 are carried, so the later ones must hold the template's defaults.
    for (int f = 24; f < rs->fieldCount(); ++f)
        EXPECT_EQ(rs->field(f), layout.fields[f].defaultValue) << f;
}

TEST_F(TableRecreation, AMissingTableComesWithTheTemplatesRowsAndAReplacedOneEqualsIt)
{
    const QString file = oldFile(250);
    ASSERT_FALSE(gDbConfig->tableExists(QStringLiteral("438")));
    // A file older than V2.62 may hold a table 839 of its own, which the replacement drops.
    gDbConfig.reset();
    // This copy gives the file a table 839, so that the replacement below has an old row, marked
    // 77, to drop.
    CopyTableFromInitDb(context(file), 839, 0, 1);
    gDbConfig = db::Database::open(file);
    insertAt(QStringLiteral("839"), {5, 77});
    gDbConfig.reset();
    const QString templatePath = paths::templateDbPath();

    CopyTableFromInitDb(context(file), 438, 0, 1);
    ReplaceTableFromInitDb(context(file), 839);

    EXPECT_EQ(rowCount(file, QStringLiteral("438")), rowCount(templatePath, QStringLiteral("438")));
    EXPECT_EQ(rowCount(file, QStringLiteral("839")), rowCount(templatePath, QStringLiteral("839")));
    auto replaced = db::Database::open(file, true);
    for (auto rs = replaced->openRecordset(QStringLiteral("SELECT * FROM 839")); !rs->eof(); rs->moveNext())
        EXPECT_NE(rs->field(1).toInt(), 77) << "the old row is gone";
}

TEST_F(TableRecreation, CardPositionsOf727AreRenumbered)
{
    const QString file = oldFile(300);
    execute(QStringLiteral("DELETE * FROM 727"));
    // The row with 12 becomes 5 while the row with 5 becomes 13, so each row must be renumbered
    // once, from its old value: a second pass would take 12 on to 13. Null, 0 and 6 stay as they
    // are.
    const QVariant indexes[] = {1, 5, 7, 11, 12, 13, QVariant(), 0, 6};
    const QVariant expected[] = {9, 13, 25, 29, 5, 13, QVariant(), 0, 6};
    for (int i = 0; i < 9; ++i)
        insertAt(QStringLiteral("727"), {indexes[i], i});
    gDbConfig.reset();

    ModifyTableContents(context(file), 727, 410);

    auto db = db::Database::open(file, true);
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 727"));
    for (int i = 0; i < 9; ++i, rs->moveNext())
        EXPECT_EQ(rs->field(0), expected[i]) << "old Index " << indexes[i].toString().toStdString();
}

TEST_F(TableRecreation, DeviceCodesByPortRangePassOverMissingPorts)
{
    const QString file = oldFile(245);
    execute(QStringLiteral("DELETE * FROM 724"));
    execute(QStringLiteral("DELETE * FROM 8061"));
    // Port 555 is missing, yet 556 to 559 must still get their code. Most of the others sit at the
    // ends of ranges: 551 and 560 keep 1 on either side of 552 to 559, and 671 and 672 part 202
    // from 203.
    for (int port : {551, 552, 553, 554, 556, 557, 558, 559, 560, 608, 671, 672, 695, 696, 727, 728}) {
        insert(QStringLiteral("724"), {QStringLiteral("port_no"), QStringLiteral("Device")}, {port, 1});
        insert(QStringLiteral("8061"), {QStringLiteral("port_no"), QStringLiteral("device_id")}, {port, 1});
    }
    gDbConfig.reset();

    ModifyTableContents(context(file), 724, 245);
    ModifyTableContents(context(file), 724, 246);
    ModifyTableContents(context(file), 8061, 246);

    const std::pair<int, int> devices[] = {{551, 1}, {552, 79}, {554, 79}, {556, 79}, {559, 79}, {560, 1}, {608, 202}, {671, 202}, {672, 203}, {695, 203}, {696, 204}, {727, 204}, {728, 1}};
    for (const auto& [port, device] : devices)
        EXPECT_EQ(fieldOf(file, QStringLiteral("SELECT * FROM 724 WHERE port_no = ?"), 1, {port}).toInt(), device) << port;
    for (int port : {552, 553, 559})
        EXPECT_EQ(fieldOf(file, QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 1, {port}).toInt(), 79) << port;
    // Code 202 goes to table 724 alone: in 8061 port 608 keeps its 1.
    EXPECT_EQ(fieldOf(file, QStringLiteral("SELECT * FROM 8061 WHERE port_no = ?"), 1, {608}).toInt(), 1);
}

} // namespace
} // namespace q40::test

namespace q40::test {
namespace {

// The template holds every table a step re-creates, with at least the fields the step carries,
// and each table's carried range only grows from step to step (V4.11 gives 820 field 8 back to
// its default on purpose).
TEST_F(TableRecreation, TheTemplateHoldsWhatEveryStepCarries)
{
    auto templateDb = db::Database::open(paths::templateDbPath(), true);
    std::map<int, int> carried;
    for (const auto& step : ConversionSteps()) {
        for (const auto& action : step.actions) {
            if (action.kind != ActionKind::Copy && action.kind != ActionKind::Replace)
                continue;
            const QString name = QString::number(action.table);
            ASSERT_TRUE(templateDb->tableExists(name)) << "table " << action.table;
            if (action.kind == ActionKind::Replace)
                continue;
            // lastField counts from 0, so carrying fields up to 23 needs a table of at least 24.
            EXPECT_GT(int(templateDb->tableDef(name).fields.size()), action.lastField)
                << "table " << action.table << " at V" << step.version;
            if (carried.count(action.table) && !(action.table == 820 && step.version == 411)) {
                EXPECT_GE(action.lastField, carried[action.table]) << "table " << action.table << " at V" << step.version;
            }
            // The smaller range of 820 at V4.11 is remembered too, so a later step is measured
            // against the latest copy.
            carried[action.table] = action.lastField;
        }
    }
}

} // namespace
} // namespace q40::test
