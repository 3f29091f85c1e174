// A text that the code page of the language in use cannot hold would reach the telephone system
// as "?": the import refuses it as typing and paste do. Its row is left out whole, counted and
// named in the report; the other rows are written.
#include "core/globals.h"
#include "core/lang.h"
#include "import/import_fixture.h"
#include "import/import_form.h"
#include "import/workbook_fixture.h"
#include "platform/text/codec.h"
#include <QJsonArray>
#include <QJsonObject>

namespace q40::test {
namespace {

const QString kOmega = QStringLiteral("Ωmega");
const QString kRefusedOmega = QStringLiteral("\"Ω\"");

struct TextCase {
    int mmc;
    std::vector<QStringList> rows;   // the first holds kOmega in a text cell, the second "Anna"
    std::vector<int> columns;
    const char* table;
    int textField;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class ImportedTexts : public ImportCase, public ::testing::WithParamInterface<TextCase> {
protected:
    void SetUp() override
    {
        ImportCase::SetUp();
        addStation(30, 1, QStringLiteral("9201"));
        addStation(31, 1, QStringLiteral("9202"));
        addStation(33, 6, QStringLiteral("9204"));
        addStation(34, 6, QStringLiteral("9205"));
    }
};

TEST_P(ImportedTexts, ARowWithATextTheCodePageCannotHoldIsRefusedWhole)
{
    const TextCase& c = GetParam();
    const auto result = importRows(c.mmc, c.rows, c.columns);
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].row, 1);
    EXPECT_EQ(result.refused[0].characters, kRefusedOmega);
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(result.skipped, 0);
    // Nothing of the refused row: no record of its own, and no "?mega" anywhere.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(c.table), c.textField),
              QStringList{QStringLiteral("Anna")});
}

INSTANTIATE_TEST_SUITE_P(
    , ImportedTexts,
    ::testing::Values(TextCase{104, {{"9201", kOmega}, {"9202", "Anna"}}, {1, 2}, "104", 1},
                      TextCase{404, {{"9204", kOmega}, {"9205", "Anna"}}, {1, 2}, "404", 1},
                      TextCase{405, {{"9204", kOmega}, {"9205", "Anna"}}, {1, 2}, "405", 1},
                      TextCase{105, {{"9201", "1", "100", "", kOmega}, {"9201", "2", "200", "", "Anna"}}, {1, 2, 3, 4, 5}, "105", 5},
                      TextCase{705, {{"500", kOmega, "", "1"}, {"501", "Anna", "", "2"}}, {1, 2, 3, 4}, "705", 4},
                      TextCase{714, {{"11", "B", kOmega}, {"12", "B", "Anna"}}, {1, 2, 0, 0, 0, 0, 0, 3}, "714", 18},
                      TextCase{728, {{"11", kOmega}, {"12", "Anna"}}, {1, 2}, "728", 2}),
    [](const auto& info) { return "Mmc" + std::to_string(info.param.mmc); });

// Control characters have a code in every code page, but typing never enters them and no cell
// shows them: a row holding one in any mapped cell (a name, or a station number) is refused as
// a row the code page cannot hold is, each named by its code.
class ImportedControlCharacters : public ImportCase {};

TEST_F(ImportedControlCharacters, ARowWithAControlCharacterInAnyCellIsRefusedWhole)
{
    for (int port = 30; port < 36; ++port)
        addStation(port, 1, QString::number(9171 + port));
    const std::vector<QStringList> rows{
        {"9201", QStringLiteral("Anna\x01")}, {"9202", QStringLiteral("\x02"
                                                                      "Bob\x02")},
        {"9203", QStringLiteral("Cy\tDe")},
        {"9204", QStringLiteral("Ed\nFa")},
        {"9205\t", QStringLiteral("Gus")},
        {"9206", QStringLiteral("Eve")}};
    const auto result = importRows(104, rows, {1, 2});
    std::vector<std::pair<int, QString>> refused;
    for (const auto& r : result.refused)
        refused.emplace_back(r.row, r.characters);
    const std::vector<std::pair<int, QString>> expected{
        {1, "U+0001"}, {2, "U+0002"}, {3, "U+0009"}, {4, "U+000A"}, {5, "U+0009"}};
    EXPECT_EQ(refused, expected);
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 104"), 1), QStringList{QStringLiteral("Eve")});
}

class ImportedTextsInRussian : public ImportCase {
protected:
    void SetUp() override
    {
        ImportCase::SetUp();
        gLangIndex = 13;
        codec::setLanguage(13);
        addStation(30, 1, QStringLiteral("9201"));
        addStation(31, 1, QStringLiteral("9202"));
    }
    void TearDown() override
    {
        gLangIndex = 0;
        codec::setLanguage(0);
        ImportCase::TearDown();
    }
};

TEST_F(ImportedTextsInRussian, TheCheckFollowsTheLanguage)
{
    const auto result = importRows(104, {{"9201", kOmega}, {"9202", "Жук"}}, {1, 2});
    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].characters, kRefusedOmega);
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 104"), 1), QStringList{QStringLiteral("Жук")});
}

// The whole road, from a workbook on disk through the window: the report names the refused rows.
class ImportedWorkbookTexts : public ImportCase {
protected:
    void importWorkbook(const QJsonArray& rows, const QString& lastCell)
    {
        const QString path = dir_.filePath(QStringLiteral("names.xls"));
        QString error;
        ASSERT_TRUE(WriteWorkbook(path, QJsonArray{QJsonObject{{"name", "Names"}, {"rows", rows}}}, &error))
            << error.toStdString();
        dialogs_.queueOpenFile(path);
        form_.load();
        form_.cmdFileClick();
        form_.txtCell(0).setText(QStringLiteral("A1"));
        form_.txtCell(1).setText(lastCell);
        form_.cmdImportClick();
        form_.grdDatabase().setTextMatrix(1, 1, QStringLiteral("1"));   // MMC 104, chosen at load
        form_.grdDatabase().setTextMatrix(2, 1, QStringLiteral("2"));
        form_.cmdCreateClick();
    }
    static QString text(int id) { return LoadTitleString(id); }

    // The reads of real workbooks run at the full minute, as a loaded machine may need.
    ScopedTimeScale fullMinute_{"1"};
    import::ImportForm form_;
};

TEST_F(ImportedWorkbookTexts, TheReportNamesEachRefusedRow)
{
    for (int port = 30; port < 45; ++port)
        addStation(port, 1, QString::number(9170 + port));
    QJsonArray rows{QJsonArray{9200, kOmega}, QJsonArray{9201, QStringLiteral("Anna")},
                    QJsonArray{9202, QStringLiteral("Жук №5")}};
    for (int port = 33; port < 45; ++port)
        rows.append(QJsonArray{9170 + port, QStringLiteral("Ω") + QString::number(port)});
    importWorkbook(rows, QStringLiteral("B15"));

    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 104"), 1), QStringList{QStringLiteral("Anna")});
    QStringList report{text(2181), text(31703) + QStringLiteral("1"), text(31704) + QStringLiteral("0"),
                       text(31711) + QStringLiteral("14"), text(31712).arg(1).arg(kRefusedOmega),
                       text(31712).arg(3).arg(QStringLiteral("\"Ж\", \"у\", \"к\", \"№\""))};
    for (int row = 4; row < 12; ++row)
        report << text(31712).arg(row).arg(kRefusedOmega);
    report << text(31713).arg(4);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), report.join(QStringLiteral("\r\n")) + QStringLiteral("|") + text(2160));
}

// A cell with half a surrogate pair, a NUL or a format character, or a text longer than any field
// holds, refuses its row and only its row; the report says why, row by row.
TEST_F(ImportedWorkbookTexts, ABadCellRefusesItsRowAndTheReportSaysWhy)
{
    for (int port = 30; port < 36; ++port)
        addStation(port, 1, QString::number(9170 + port));
    const QJsonArray rows{QJsonArray{9200, QJsonObject{{"lone_surrogate", "a"}}},
                          QJsonArray{9201, QStringLiteral("nul") + QChar(0) + QStringLiteral("x")},
                          QJsonArray{9202, QString(300, QLatin1Char('z'))},
                          QJsonArray{9203, QStringLiteral("\u00ADsoft")},
                          QJsonArray{9204, QStringLiteral("\uFEFFBom")},
                          QJsonArray{9205, QStringLiteral("Anna")}};
    importWorkbook(rows, QStringLiteral("B6"));

    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 104"), 1), QStringList{QStringLiteral("Anna")});
    const QStringList report{text(2181),
                             text(31703) + QStringLiteral("1"),
                             text(31704) + QStringLiteral("0"),
                             text(31711) + QStringLiteral("5"),
                             text(31712).arg(1).arg(QStringLiteral("U+D800")),
                             text(31712).arg(2).arg(QStringLiteral("U+0000")),
                             text(31716).arg(3).arg(2).arg(255),
                             text(31712).arg(4).arg(QStringLiteral("U+00AD")),
                             text(31712).arg(5).arg(QStringLiteral("U+FEFF"))};
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), report.join(QStringLiteral("\r\n")) + QStringLiteral("|") + text(2160));
}

} // namespace
} // namespace q40::test
