// The workbook reader: cell references, number texts, and what freexl gives for a real .xls
// written by another program.
#include "common/test_paths.h"
#include "import/workbook_fixture.h"
#include "platform/spreadsheet/spreadsheet_reader.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace q40::spreadsheet {
namespace {

TEST(CellReference, ValidReferencesNameTheirCell)
{
    struct Case {
        const char* text;
        int row;
        int col;
    };
    for (const Case& c : {Case{"A1", 1, 1}, Case{"a1", 1, 1}, Case{"c20", 20, 3}, Case{" F200 ", 200, 6},
                          Case{"IV65536", 65536, 256}, Case{"AA3", 3, 27}, Case{"Z9", 9, 26}, Case{"AZ1", 1, 52}}) {
        const CellRef ref = ParseCellRef(QString::fromLatin1(c.text));
        EXPECT_EQ(ref.row, c.row) << c.text;
        EXPECT_EQ(ref.col, c.col) << c.text;
        // The text the workbook reader program is given names the same cell.
        EXPECT_EQ(CellRefText(ref), QString::fromLatin1(c.text).trimmed().toUpper()) << c.text;
    }
}

TEST(CellReference, ReferencesThatNameNoCellAreError1004)
{
    for (const char* text : {"A0", "A", "1A", "IW1", "A65537", "", "A1B", "A-1", "Ä1"}) {
        try {
            ParseCellRef(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const SpreadsheetError& e) {
            EXPECT_EQ(e.number(), SpreadsheetError::InvalidReference) << text;
        }
    }
}

TEST(CellReference, TwoCornersMakeARectangleInAnyOrder)
{
    const CellRange range = ParseRange(QStringLiteral("C20"), QStringLiteral("a1"));
    EXPECT_EQ(range.firstRow, 1);
    EXPECT_EQ(range.firstCol, 1);
    EXPECT_EQ(range.rows(), 20);
    EXPECT_EQ(range.cols(), 3);
    const CellRange one = ParseRange(QStringLiteral("B2"), QStringLiteral("B2"));
    EXPECT_EQ(one.rows(), 1);
    EXPECT_EQ(one.cols(), 1);
}

TEST(NumberText, NumbersReadAsTheirUsualDecimalText)
{
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{201.0, "201"}, Case{201.5, "201.5"}, Case{0.1, "0.1"}, Case{-7, "-7"},
                          Case{12345678901234.0, "12345678901234"}, Case{1e20, "1E+20"}, Case{0, "0"}})
        EXPECT_EQ(NumberText(c.value), QString::fromLatin1(c.text)) << c.value;
}

class FreexlWorkbook : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("book.xls"));
        const QJsonArray rows{
            QJsonArray{201, QStringLiteral("Anna's desk"), 201.5, 12345678901234.0},
            QJsonArray{QJsonObject{{"formula", "1+2"}}, true, false, QJsonObject{{"error", "#DIV/0!"}}},
            QJsonArray{QJsonObject{{"date", "2026-12-16"}}, QJsonValue(), 0.1, QStringLiteral("0055")},
        };
        // One row of one cell: appended, since clang reads a braced list of one array as its copy.
        const QJsonArray secondRows = QJsonArray() << QJsonArray{7};
        const QJsonArray sheets{QJsonObject{{"name", "Stations"}, {"rows", rows}},
                                QJsonObject{{"name", "Second"}, {"rows", secondRows}}};
        QString error;
        ASSERT_TRUE(test::WriteWorkbook(path_, sheets, &error)) << error.toStdString();
    }
    test::ScopedTimeScale fullMinute_{"1"};
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(FreexlWorkbook, ListsSheetsInWorkbookOrderAndReadsCellsAsText)
{
    EXPECT_EQ(spreadsheetReader().sheetNames(path_, {}), (QStringList{QStringLiteral("Stations"), QStringLiteral("Second")}));
    const auto rows = spreadsheetReader().readRange(path_, QStringLiteral("Stations"),
                                                    ParseRange(QStringLiteral("a1"), QStringLiteral("E4")), {});
    ASSERT_EQ(rows.size(), 4u);
    const QStringList expected[] = {
        {"201", "Anna's desk", "201.5", "12345678901234", ""},
        // A formula written without a stored result reads empty; booleans read 1 and 0; an error
        // cell reads as a number (freexl does not tell it apart).
        {"", "1", "0", rows[1][3], ""},
        {"2026-12-16", "", "0.1", "0055", ""},
        {"", "", "", "", ""},   // past the used area
    };
    for (size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r], expected[r]) << "row " << r + 1;
    bool isNumber = false;
    rows[1][3].toInt(&isNumber);
    EXPECT_TRUE(isNumber) << rows[1][3].toStdString();
    EXPECT_EQ(spreadsheetReader().readRange(path_, QStringLiteral("Second"), {1, 1, 1, 1}, {})[0][0], QStringLiteral("7"));
}

TEST_F(FreexlWorkbook, AMissingFileOrOneThatIsNoWorkbookCannotBeOpened)
{
    QFile text(dir_.filePath(QStringLiteral("text.xls")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("station;name\n201;Anna\n");
    text.close();
    for (const QString& path : {dir_.filePath(QStringLiteral("gone.xls")), text.fileName()}) {
        try {
            spreadsheetReader().sheetNames(path, {});
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const SpreadsheetError& e) {
            EXPECT_EQ(e.number(), SpreadsheetError::CannotOpen);
        }
    }
}

// Sets the row count of the first sheet's used-area record of a written workbook.
void SetFirstSheetRows(const QString& path, quint32 rows)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The record: type 0x0200, 14 bytes: first row, last row + 1, first column, last column + 1.
    const qsizetype at = bytes.indexOf(QByteArray::fromHex("00020e00"));
    ASSERT_GE(at, 0);
    qToLittleEndian<quint32>(rows, bytes.data() + at + 8);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The sheet list comes from the workbook's metadata: the cells are not parsed for it. A workbook
// whose first sheet claims one row while it holds three cannot have its cells read, and its sheets
// are still listed (they could not be while listing parsed the whole workbook).
TEST_F(FreexlWorkbook, TheSheetListReadsNoCell)
{
    SetFirstSheetRows(path_, 1);
    EXPECT_EQ(spreadsheetReader().sheetNames(path_, {}), (QStringList{QStringLiteral("Stations"), QStringLiteral("Second")}));
    try {
        spreadsheetReader().readRange(path_, QStringLiteral("Stations"), {1, 1, 1, 1}, {});
        ADD_FAILURE() << "read";
    } catch (const SpreadsheetError& e) {
        EXPECT_EQ(e.number(), SpreadsheetError::CannotOpen) << e.what();
    }
}

// Sets the name length of an entry of the first directory sector of a written workbook.
void SetDirectoryNameLength(const QString& path, int entry, quint16 length)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(512);
    ASSERT_EQ(header.size(), 512);
    const quint32 sectorSize = 1u << qFromLittleEndian<quint16>(header.constData() + 30);
    const quint32 directory = (qFromLittleEndian<quint32>(header.constData() + 48) + 1) * sectorSize;
    ASSERT_TRUE(file.seek(directory + entry * 128 + 64));
    const uchar bytes[2] = {uchar(length & 0xFF), uchar(length >> 8)};
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(bytes), 2), 2);
}

// A name length past the 64-byte name field of an entry read on the way to the workbook stream
// made freexl read past its sector buffer; such a file is refused before freexl sees it. The
// entries past the workbook stream's are never read. The written workbook's directory holds the
// root, the workbook stream and two unused entries.
TEST_F(FreexlWorkbook, ADirectoryEntryWhoseNameOverrunsItsFieldIsRefused)
{
    const struct {
        int entry;
        quint16 length;
        bool opens;
    } cases[] = {
        {0, 0xFFFE, false},   // the root's, far past the sector
        {0, 66, false},
        {1, 4000, false},     // the workbook stream's
        {1, 64, true},
        {2, 0xFFFE, true},    // an unused entry after the workbook stream's
    };
    const QByteArray written = [&] {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << ", length " << c.length);
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(written);
        file.close();
        SetDirectoryNameLength(path_, c.entry, c.length);
        try {
            EXPECT_EQ(spreadsheetReader().sheetNames(path_, {}).size(), 2);
            EXPECT_EQ(spreadsheetReader().readRange(path_, QStringLiteral("Second"), {1, 1, 1, 1}, {})[0][0],
                      QStringLiteral("7"));
            EXPECT_TRUE(c.opens);
        } catch (const SpreadsheetError& e) {
            EXPECT_FALSE(c.opens) << e.what();
            EXPECT_EQ(e.number(), SpreadsheetError::CannotOpen);
        }
    }
}

// freexl ends the process that reads this file: a second used-area record of a sheet, of no bytes,
// leaves the sheet's size past its cells, and freexl frees pointers read past them. The workbook
// reader program ends instead, and the workbook is one that cannot be read.
TEST(WorkbookReaderProgram, AWorkbookThatEndsTheReaderCannotBeOpened)
{
    const test::ScopedTimeScale fullMinute("1");
    const QString path = test::sourceDir() + QStringLiteral("/tests/fuzz_cases/inputs/spreadsheet/used_area_past_the_format");
    ASSERT_TRUE(QFile::exists(path));
    try {
        spreadsheetReader().readRange(path, QStringLiteral("Sheet1"), {1, 1, 1, 1}, {});
        ADD_FAILURE() << "read";
    } catch (const SpreadsheetError& e) {
        EXPECT_EQ(e.number(), SpreadsheetError::CannotOpen);
    }
}

// Every text reads as the workbook holds it, character for character: half a surrogate pair, a
// NUL, a format character and a text of 20,003 characters (longer than two of the table's
// records) no longer make the whole workbook unreadable or end a text early; the import then
// refuses only the rows that hold them.
TEST(WorkbookTexts, ReadCharacterForCharacterWhateverTheyHold)
{
    const test::ScopedTimeScale fullMinute("1");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.xls"));
    const QString nul = QStringLiteral("nul") + QChar(0) + QStringLiteral("x");
    const QString longText = QString(20000, QLatin1Char('y')) + QStringLiteral("end");
    const QJsonArray rows{QJsonArray{1, QJsonObject{{"lone_surrogate", "a"}}}, QJsonArray{2, nul},
                          QJsonArray{3, longText}, QJsonArray{4, QStringLiteral("\u00ADsoft")},
                          QJsonArray{5, QStringLiteral("Anna")}};
    QString error;
    ASSERT_TRUE(test::WriteWorkbook(path, QJsonArray{QJsonObject{{"name", "Texts"}, {"rows", rows}}}, &error))
        << error.toStdString();
    EXPECT_EQ(spreadsheetReader().sheetNames(path, {}), QStringList{QStringLiteral("Texts")});
    const auto read = spreadsheetReader().readRange(path, QStringLiteral("Texts"), ParseRange(QStringLiteral("A1"), QStringLiteral("B5")), {});
    ASSERT_EQ(read.size(), 5u);
    const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("x");
    const QString expected[] = {lone, nul, longText, QStringLiteral("\u00ADsoft"), QStringLiteral("Anna")};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(read[size_t(r)][0], QString::number(r + 1)) << "row " << r + 1;
        EXPECT_EQ(read[size_t(r)][1], expected[r]) << "row " << r + 1 << ", " << read[size_t(r)][1].size() << " characters";
    }
}

TEST_F(FreexlWorkbook, AnUnknownSheetFails)
{
    try {
        spreadsheetReader().readRange(path_, QStringLiteral("Nope"), {1, 1, 2, 2}, {});
        ADD_FAILURE();
    } catch (const SpreadsheetError& e) {
        EXPECT_EQ(e.number(), SpreadsheetError::NoSuchSheet) << e.what();
    }
}

} // namespace
} // namespace q40::spreadsheet
