// Station texts (MMC 104, 404, 405) and speed dials (MMC 105, 705) written by the import.
#include "core/capacity.h"
#include "core/globals.h"
#include "import/import_fixture.h"

namespace q40::test {
namespace {

using import::AnswerNo;
using import::AnswerNoToAll;
using import::AnswerYes;
using import::AnswerYesToAll;

// Runs imports from rows given in the test, then reads the database back to see which records were
// written, kept or refused. Two fixtures fill the station table first, one for the texts and one
// for the speed dials. A test may store earlier records and queue replies in answers; it then
// calls importRows with the rows, the file column of each field and, where it matters, a tenant,
// and compares the stored fields with the questions gathered in asked. A question with no reply
// queued cancels the import, so a test that expects to get past a conflict must fill answers
// beforehand.
class StationImport : public ImportCase {
protected:
    void SetUp() override
    {
        ImportCase::SetUp();
        addStation(30, 1, QStringLiteral("9201"));
        addStation(31, 1, QStringLiteral("9202"), QStringLiteral("9302"));
        addStation(32, 1, QString(), QStringLiteral("9303"));
        addStation(33, 6, QStringLiteral("9204"));   // a trunk: not a station of MMC 104
    }
    // Gives the text "(no record)" when 104 has no row for the port, which keeps a missing record
    // apart from a null field.
    QVariant name(int port) const { return stored(QStringLiteral("104"), 1, QStringLiteral("port_no = ?"), {port}); }
};

TEST_F(StationImport, StationsOfTheChosenTenantGetTheirNames)
{
    struct Case {
        int tenant;
        QVariant port32;
        int written;
    };
    for (const Case& c : {Case{0, QStringLiteral("(no record)"), 2}, Case{1, QStringLiteral("Cellar"), 1}}) {
        // The run for tenant 0 leaves a name at port 31. Without this delete it would still be
        // there when tenant 1 is checked for having no record.
        execute(QStringLiteral("DELETE FROM 104"));
        // Tenant 0 matches 9201 and 9202, so 2 rows are written and 4 skipped. Tenant 1 matches
        // only 9303, the second number of port 32, so 1 is written and 5 are skipped.
        const auto result = importRows(104, {{"9201", "Front desk"}, {"9303", "Cellar"}, {"9204", "Trunk"}, {"x", "Bad"}, {"", "Empty"}, {"9202", "Anna's room"}},
                                       {1, 2}, c.tenant);
        EXPECT_EQ(result.written, c.written) << c.tenant;
        EXPECT_EQ(result.skipped, 6 - c.written) << c.tenant;
        // Why: two rows without a number; the others name no station of the tenant's numbers, or a trunk.
        EXPECT_EQ(result.skippedFor, (std::array<int, 4>{2, 4 - c.written, 0, 0})) << c.tenant;
        EXPECT_EQ(name(32), c.port32) << c.tenant;
        EXPECT_EQ(name(31), c.tenant == 0 ? QVariant(QStringLiteral("Anna's room")) : QVariant(QStringLiteral("(no record)")));
    }
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(StationImport, StoredTextsAreOverwrittenAsTheAnswersSay)
{
    putRecord(QStringLiteral("104"), {{0, 30}, {1, QStringLiteral("Desk ")}});
    putRecord(QStringLiteral("104"), {{0, 31}, {1, QStringLiteral("Old")}});
    // Texts that differ only by blanks ask nothing; the question names the field and station.
    // Closing the window at the question ends the import with nothing written.
    EXPECT_THROW(importRows(104, {{"9201", "  Desk"}, {"9202", "New"}}, {1, 2}), import::ImportCancelled);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Field1 : 9202")});
    EXPECT_EQ(name(30), QStringLiteral("Desk "));
    EXPECT_EQ(name(31), QStringLiteral("Old"));
    // No keeps Old, so the same row conflicts again in the next import and needs a reply of its
    // own there.
    answers = {AnswerNo};
    importRows(104, {{"9202", "New"}}, {1, 2});
    EXPECT_EQ(name(31), QStringLiteral("Old"));
    answers = {AnswerYes};
    importRows(104, {{"9202", "New"}}, {1, 2});
    EXPECT_EQ(name(31), QStringLiteral("New"));
}

TEST_F(StationImport, NoToAllSkipsConflictsButFillsEmptyTexts)
{
    putRecord(QStringLiteral("104"), {{0, 30}, {1, QStringLiteral("One")}});
    putRecord(QStringLiteral("104"), {{0, 31}, {1, QStringLiteral("Two")}});
    addStation(34, 1, QStringLiteral("9205"));
    // Blanks alone count as no text: 9205 is filled without a question, even after No to all.
    putRecord(QStringLiteral("104"), {{0, 34}, {1, QStringLiteral("  ")}});
    answers = {AnswerNoToAll};
    const auto result = importRows(104, {{"9201", "A"}, {"9202", "B"}, {"9205", "C"}}, {1, 2});
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(name(30), QStringLiteral("One"));
    EXPECT_EQ(name(31), QStringLiteral("Two"));
    EXPECT_EQ(name(34), QStringLiteral("C"));
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(result.skipped, 2);
    EXPECT_EQ(result.skippedFor, (std::array<int, 4>{0, 0, 0, 2})) << "both kept as stored";

    // The list of questions grows from one import to the next, so it is cleared before counting
    // again. One and Two survived the first run, so both rows conflict once more, and a single
    // question shows that Yes to all also covered 9202.
    asked.clear();
    answers = {AnswerYesToAll};
    importRows(104, {{"9201", "A"}, {"9202", "B"}}, {1, 2});
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(name(30), QStringLiteral("A"));
    EXPECT_EQ(name(31), QStringLiteral("B"));
}

TEST_F(StationImport, LongTextsAreCutAndEmptyOnesClear)
{
    // Port 33 is the trunk that MMC 104 passes over; MMC 405 does find it by its number.
    putRecord(QStringLiteral("405"), {{0, 33}, {1, QStringLiteral("Old")}});
    importRows(104, {{"9201", "123456789012"}}, {1, 2});
    // The text is cut to 11 characters before it is compared with the stored one. Compared uncut,
    // the 12 characters imported again below would differ from the stored 11 and raise a question.
    EXPECT_EQ(name(30), QStringLiteral("12345678901"));
    importRows(104, {{"9201", "123456789012"}}, {1, 2});   // the same again asks nothing
    EXPECT_TRUE(asked.isEmpty());
    answers = {AnswerYes};
    importRows(405, {{"9204", ""}}, {1, 2});
    // The record stays and its field becomes null; a deleted record would read "(no record)"
    // instead.
    EXPECT_EQ(stored(QStringLiteral("405"), 1, QStringLiteral("port_no = ?"), {33}), QVariant());
}

// Field 1 of a 606 record gives a port's blocks of ten numbers. The fields of 105 are used by
// position: 0 the port, 1 how many numbers it has, 2 the speed dial number, 3 the digits, 4 the
// port referred to, 5 the name.
class SpeedDialImport : public ImportCase {
protected:
    void SetUp() override
    {
        ImportCase::SetUp();
        addStation(40, 1, QStringLiteral("9401"));
        addStation(41, 1, QStringLiteral("9402"));
        addStation(42, 1, QStringLiteral("9403"));
        addStation(gFeaturePortBase + 2, 208, QStringLiteral("9504"));
        addStation(43, 6, QStringLiteral("9405"));   // a trunk: not named by a speed dial
        putRecord(QStringLiteral("606"), {{0, 41}, {1, 3}});
        putRecord(QStringLiteral("606"), {{0, 42}, {1, 0}});
    }
    QStringList numbers(int port) const
    {
        return column(QStringLiteral("SELECT * FROM 105 WHERE port_no = ? ORDER BY spd_no"), 2, {port});
    }
};

TEST_F(SpeedDialImport, EachStationTakesTheNumbersItsBlocksAllow)
{
    // Station 40 has no allotment (0-9), 41 three blocks (0-29), 42 none at all.
    importRows(105, {{"9401", "9", "1", "", "A"}, {"9401", "10", "2", "", "B"}, {"9402", "29", "3", "", "C"}, {"9402", "30", "4", "", "D"}, {"9402", "-1", "5", "", "E"}, {"9403", "0", "6", "", "F"}, {"9402", "", "7", "", "G"}},
               {1, 2, 3, 4, 5});
    EXPECT_EQ(numbers(40), QStringList{"9"});
    EXPECT_EQ(numbers(41), (QStringList{"0", "29"}));
    EXPECT_TRUE(numbers(42).isEmpty());
    // The record also carries the size of the station's list: three blocks make 30. A station
    // without a 606 record counts as having one block, hence 10, while a stored 0 leaves port 42
    // with nothing.
    EXPECT_EQ(stored(QStringLiteral("105"), 1, QStringLiteral("port_no = 41")), 30);
    EXPECT_EQ(stored(QStringLiteral("105"), 1, QStringLiteral("port_no = 40")), 10);
}

TEST_F(SpeedDialImport, TheReferredStationIsAPortOfItsKindOrTheFeaturePort)
{
    importRows(105, {{"9401", "1", "100", "9402", "N1"}, {"9401", "2", "100", "9504", "N2"}, {"9401", "3", "100", "9405", "N3"}, {"9401", "4", "100", "9999", "N4"}, {"9401", "5", "123456789012", "", "123456789012345678901234567890"}},
               {1, 2, 3, 4, 5});
    // 9402 becomes port 41 and 9504 the feature port. The trunk 9405 and the unknown 9999 are not
    // refused: their rows are written with 32767, the value for no referred station.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 105 WHERE port_no = 40 ORDER BY spd_no"), 4),
              (QStringList{"41", "504", "32767", "32767", "32767"}));
    EXPECT_EQ(stored(QStringLiteral("105"), 3, QStringLiteral("spd_no = 5")), QStringLiteral("12345678901"));
    // The name is cut to what the table's field holds when that is less than 24.
    const QString name = stored(QStringLiteral("105"), 5, QStringLiteral("spd_no = 5")).toString();
    EXPECT_TRUE(QStringLiteral("123456789012345678901234").startsWith(name));
    EXPECT_GE(name.size(), 11);
}

TEST_F(SpeedDialImport, TheQuestionComesOnlyForOtherDigitsOrAnotherName)
{
    putRecord(QStringLiteral("105"), {{0, 40}, {1, 10}, {2, 1}, {3, QStringLiteral("100")}, {5, QStringLiteral("Old")}});
    putRecord(QStringLiteral("105"), {{0, 40}, {1, 10}, {2, 2}, {3, QStringLiteral(" ")}, {5, QStringLiteral("Old")}});
    answers = {AnswerNo, AnswerYes};
    // Row 1 equals the record and row 2 meets blank digits, so neither asks, although the name in
    // row 2 differs. Row 3 changes only the name and is answered No; row 4 changes the digits and
    // is answered Yes, which leaves 300.
    importRows(105, {{"9401", "1", "100", "", "Old"}, {"9401", "2", "200", "", "New"}, {"9401", "1", "100", "", "New"}, {"9401", "1", "300", "", "Other"}},
               {1, 2, 3, 4, 5});
    EXPECT_EQ(asked, (QStringList{"Field1 : 9401Field2 : 1", "Field1 : 9401Field2 : 1"}));
    EXPECT_EQ(stored(QStringLiteral("105"), 3, QStringLiteral("spd_no = 1")), QStringLiteral("300"));
    EXPECT_EQ(stored(QStringLiteral("105"), 3, QStringLiteral("spd_no = 2")), QStringLiteral("200"));
}

TEST_F(SpeedDialImport, SystemSpeedDialsTakeTheNumbersOfTheSystemRecord)
{
    // The system numbers start at this limit, and the record of port 9999 gives two blocks of ten.
    // That allows 50 to 69, so 49 and 70 are refused, and 0055 is read as the number 55.
    gOptLimit25 = 50;
    execute(QStringLiteral("DELETE FROM 606 WHERE port_no = 9999"));
    putRecord(QStringLiteral("606"), {{0, 9999}, {1, 2}});
    putRecord(QStringLiteral("705"), {{0, 20}, {1, 55}, {3, QStringLiteral("")}, {4, QStringLiteral("Old")}});
    importRows(705, {{"49", "A", "", "1"}, {"50", "B", "9401", "2"}, {"0055", "C", "", "3"}, {"69", "D", "", "4"}, {"70", "E", "", "5"}},
               {1, 2, 3, 4});
    // The limit is a global shared with other tests, so it is put back before the checks.
    gOptLimit25 = 500;
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 705 ORDER BY spd_no"), 1), (QStringList{"50", "55", "69"}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 705 ORDER BY spd_no"), 0), (QStringList{"20", "20", "20"}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 705 ORDER BY spd_no"), 4), (QStringList{"B", "C", "D"}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 705 ORDER BY spd_no"), 2), (QStringList{"40", "32767", "32767"}));
    EXPECT_TRUE(asked.isEmpty());
}

} // namespace
} // namespace q40::test
