// Code lists (MMC 707, 708), incoming digits (MMC 714) and numbers (MMC 728) written by the
// import, and an import that fails as a whole.
#include "import/import_fixture.h"

namespace q40::test {
namespace {

using import::AnswerNo;
using import::AnswerYes;

// Runs the import on small hand-made rows and reads the tables back to pin down what is stored,
// dropped, cut or refused, and in which order entries are numbered. Tests first put any existing
// records and stations in place, then queue answers for the questions the writer may ask, since a
// question with no queued answer throws ImportCancelled. Queries order by entry_no, so a list
// comparison checks both the contents and the numbering. Two tests expect ImportFailed and then
// check that the earlier records are still there.
class ListImport : public ImportCase {
protected:
    // Reads field 2 of one tenant's records, so it suits 707 and 708, which hold their code there;
    // 714 and 728 are read through column() with their own fields.
    QStringList codes(const QString& table, int tenant) const
    {
        return column(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE tenant_no = ? ORDER BY entry_no"), 2,
                      {tenant});
    }
};

TEST_F(ListImport, AuthorisationCodesKeepTheirClassAndAreNumberedInCodeOrder)
{
    // The rows come in unsorted, and "abcd" ends up with no record although its class is valid.
    importRows(707, {{"5000", "1"}, {"4000", "30"}, {"3000", "31"}, {"2000", ""}, {"10000", "0"}, {"abcd", "1"}},
               {1, 2});
    EXPECT_EQ(codes(QStringLiteral("707"), 0), (QStringList{"10000", "2000", "3000", "4000", "5000"}));
    // A class is stored one lower, so 30 becomes 29 and 1 becomes 0. Blank, 0 and 31 all end up as
    // 0.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 707 ORDER BY entry_no"), 3), (QStringList{"0", "0", "0", "29", "0"}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 707 ORDER BY entry_no"), 0), (QStringList{"0", "1", "2", "3", "4"}));
}

TEST_F(ListImport, ACodeIsFoundAsItIsStored)
{
    answers = {AnswerNo, AnswerNo};
    // Too short to keep (stored Null) and too long (cut to 10): a second import finds them.
    importRows(707, {{"123", "2"}, {"123456789012", "3"}}, {1, 2});
    // The same texts again with other classes: a match must be made on the stored form, or this
    // would add two more records.
    importRows(707, {{"123", "4"}, {"123456789012", "5"}}, {1, 2});
    EXPECT_EQ(codes(QStringLiteral("707"), 0), (QStringList{"<null>", "1234567890"}));
    // Still two records, now with the second import's classes: 4 - 1 = 3 and 5 - 1 = 4.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 707 ORDER BY entry_no"), 3), (QStringList{"3", "4"}));
    // A code repeated within one import gives one record, and 300 comes before 41 because codes
    // sort as text.
    importRows(708, {{"300"}, {"41"}, {"300"}}, {1});
    EXPECT_EQ(codes(QStringLiteral("708"), 0), (QStringList{"300", "41"}));
}

TEST_F(ListImport, TheReplaceQuestionDeletesOnlyTheChosenTenantsCodes)
{
    // Both records have entry number 0, as numbering starts anew for each tenant.
    putRecord(QStringLiteral("708"), {{0, 0}, {1, 0}, {2, QStringLiteral("111")}});
    putRecord(QStringLiteral("708"), {{0, 0}, {1, 1}, {2, QStringLiteral("222")}});
    answers = {AnswerYes};
    importRows(708, {{"333"}}, {1}, 1);
    EXPECT_EQ(askedWithAll, std::vector<bool>{false});
    EXPECT_EQ(asked, QStringList{QString()});
    EXPECT_EQ(codes(QStringLiteral("708"), 1), QStringList{"333"});
    EXPECT_EQ(codes(QStringLiteral("708"), 0), QStringList{"111"});
    answers = {AnswerNo};
    importRows(708, {{"444"}}, {1}, 1);
    EXPECT_EQ(codes(QStringLiteral("708"), 1), (QStringList{"333", "444"}));
    // Empties tenant 1 only; tenant 0 still has its code, which must not bring up the question.
    execute(QStringLiteral("DELETE FROM 708 WHERE tenant_no = 1"));
    asked.clear();
    importRows(708, {{"555"}}, {1}, 1);   // a tenant without codes is not asked
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(ListImport, AListOverItsCapIsRefusedWithNothingWritten)
{
    putRecord(QStringLiteral("707"), {{0, 0}, {1, 0}, {2, QStringLiteral("9999")}});
    std::vector<QStringList> rows;
    for (int i = 0; i < 450; ++i)
        rows.push_back({QString::number(10000 + i)});
    // Keeping the existing code makes 1 + 450 = 451, one over the cap.
    answers = {AnswerNo};
    try {
        importRows(707, rows, {1});
        ADD_FAILURE() << "451 codes were taken";
    } catch (const import::ImportFailed& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("450"))) << e.message().toStdString();
    }
    EXPECT_EQ(codes(QStringLiteral("707"), 0), QStringList{"9999"});
    // With the old code deleted first, the same 450 rows fit exactly.
    answers = {AnswerYes};
    importRows(707, rows, {1});
    EXPECT_EQ(recordCount(QStringLiteral("707")), 450);
}

TEST_F(ListImport, IncomingDigitsTurnDestinationsIntoKindsAndValues)
{
    addStation(433, 206, QStringLiteral("9433"));
    addStation(480, 207, QStringLiteral("9480"));
    addStation(50, 201, QStringLiteral("9050"));
    addStation(51, 1, QStringLiteral("9051"));
    addStation(52, 6, QStringLiteral("9052"));
    addStation(53, 15, QStringLiteral("9053"));
    // Columns 2 to 7 are six destinations, each stored as a value in fields 5 to 10 and a kind in
    // fields 11 to 16. The last three rows are skipped for their digits alone: two have a valid
    // destination next to a letter or a space, and one has no digits.
    const auto result =
        importRows(714,
                   {{"*7#", "9433", "9480", "9050", "9051", "9052", "b", "Night", "y", "9053", "4", ""},
                    {"##", "a", "D", "x", "", "", "", "", "Yes", "all", "", "3"},
                    {"7B", "9051"},
                    {"1 2", "9051"},
                    {"", "9051"}},
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(result.written, 2);
    EXPECT_EQ(result.skipped, 3);
    const QString first = QStringLiteral("SELECT * FROM 714 WHERE incom_digit = '*7#'");
    const auto fields = [&](const QString& sql, int from, int to) {
        QStringList texts;
        // value(0) gives an empty text when the query finds no record, so a missing row shows up
        // as a failed comparison.
        for (int f = from; f <= to; ++f)
            texts << column(sql, f).value(0);
        return texts;
    };
    // Ports 433 and 480 are stored as 1 and 8, while 50 and 51 stay as they are. Station 9052 and
    // the letter "b" have no value of their own and get 32767.
    EXPECT_EQ(fields(first, 5, 10), (QStringList{"1", "8", "50", "51", "32767", "32767"}));
    EXPECT_EQ(fields(first, 11, 16), (QStringList{"2", "3", "9", "1", "0", "4"}));
    EXPECT_EQ(fields(first, 17, 19), (QStringList{"1", "Night", "1"}));
    EXPECT_EQ(fields(first, 2, 4), (QStringList{"4", "*7#", "53"}));
    const QString second = QStringLiteral("SELECT * FROM 714 WHERE incom_digit = '##'");
    EXPECT_EQ(fields(second, 11, 13), (QStringList{"16", "15", "0"}));
    EXPECT_EQ(fields(second, 17, 19), (QStringList{"0", "<null>", "3"}));
    EXPECT_EQ(fields(second, 2, 4), (QStringList{"0", "##", "2000"}));
    // '#' sorts before '*' as text, so the second row is numbered first.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 714 ORDER BY entry_no"), 3), (QStringList{"##", "*7#"}));
}

TEST_F(ListImport, NumbersAreNumberedInTextOrder)
{
    putRecord(QStringLiteral("728"), {{0, 0}, {1, QStringLiteral("5")}, {2, QStringLiteral("Old")}});
    answers = {AnswerNo};
    // The row for 5 has no name cell, which replaces "Old" with Null; "x1" is dropped, and the
    // 16-digit number is cut to 14.
    importRows(728, {{"99", "Ninety-nine"}, {"100", "Hundred"}, {"5"}, {"x1", "Bad"}, {"1234567890123456", "Long"}},
               {1, 2});
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 728 ORDER BY entry_no"), 1),
              (QStringList{"100", "12345678901234", "5", "99"}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 728 ORDER BY entry_no"), 2),
              (QStringList{"Hundred", "Long", "<null>", "Ninety-nine"}));
}

TEST_F(ListImport, ARowTheTableRefusesLeavesEverythingAsItWas)
{
    putRecord(QStringLiteral("714"), {{0, 0}, {1, 0}, {3, QStringLiteral("55")}});
    // Yes deletes 55 as part of the import, so the failure on the second row has to bring it back
    // as well as undo row 11.
    answers = {AnswerYes};
    try {
        // Field row 11 goes into a byte: 300 does not fit.
        importRows(714, {{"11", "", "", "", "", "", "", "", "", "", "1"}, {"12", "", "", "", "", "", "", "", "", "", "300"}},
                   {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 11});
        ADD_FAILURE() << "the row was taken";
    } catch (const import::ImportFailed& e) {
        // The spaces around the 2 keep the row's own digits, 12, from satisfying the check.
        EXPECT_TRUE(e.message().contains(QStringLiteral(" 2 "))) << e.message().toStdString();
    }
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 714"), 3), QStringList{"55"});
}

} // namespace
} // namespace q40::test
