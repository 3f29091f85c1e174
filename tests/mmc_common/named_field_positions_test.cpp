// The core and the sheets name the fields they read and write (data/field_positions.h): this test
// reads the sources under src/ (the database layer aside, which serves every table alike) and
// fails on a field position written as a bare number, in a read or write of a record, a
// field-reading helper or a cell declaration, outside the uses declared below.
#include "common/test_paths.h"
#include "source_code.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace q40::test {
namespace {

struct DeclaredPosition {
    const char* file;   // under src/
    int position;       // -1: any
    const char* reason;
};

constexpr DeclaredPosition kDeclared[] = {
    {"mmc/common/port_sheet.cpp", 0, "the port, field 0 of whichever port-keyed table the sheet opened"},
    {"mmc/400/trunk_rows.cpp", 0, "the port, field 0 of whichever trunk table the sheet opened"},
    {"mmc/840/group_840.cpp", 0, "the port, field 0 of whichever port table the sheet opened"},
    {"mmc/300/value_sheets_300.cpp", 0, "the key (a port or a station), field 0 of whichever table the sheet opened"},
    {"mmc/common/bit_flags.cpp", 0, "the entry, field 0 of whichever flag table the sheet opened"},
    {"mmc/common/single_value.cpp", 0, "the value, field 0 of whichever one-value table the sheet opened"},
    {"convert/virtual_cabinet.cpp", 0, "the port, field 0 of each port-keyed table the conversion renumbers"},
    {"link/site_list.cpp", -1, "the link's site list, a table of its own outside the catalogue"},
};

struct LiteralPosition {
    int line;
    int position;
    QString text;
};

// Where a field position stands as a bare number in the code of one file: the position of
// field() or setField(), the field of a helper fieldOf(record, n), the field of a cell
// declaration (.field = n) and of At(place, n, cell).
std::vector<LiteralPosition> literalPositionsIn(const QString& code)
{
    static const QRegularExpression uses[] = {
        QRegularExpression(QStringLiteral(R"(\b(?:field|setField)\(\s*(\d+)\s*[,)])")),
        QRegularExpression(QStringLiteral(R"(\bfieldOf\(\s*[^(),]+,\s*(\d+)\s*\))")),
        QRegularExpression(QStringLiteral(R"(\.field\s*=\s*(\d+)\b)")),
        QRegularExpression(QStringLiteral(R"(\bAt\(\s*[^(),]+,\s*(\d+)\s*,)")),
    };
    std::vector<LiteralPosition> found;
    for (const QRegularExpression& use : uses) {
        for (auto it = use.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int line = int(code.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
            found.push_back({line, m.captured(1).toInt(), m.captured()});
        }
    }
    return found;
}

bool declared(const QString& file, int position)
{
    return std::any_of(std::begin(kDeclared), std::end(kDeclared), [&](const DeclaredPosition& d) {
        return file == QLatin1String(d.file) && (d.position < 0 || d.position == position);
    });
}

TEST(NamedFieldPositions, NoBarePositionOutsideTheDeclaredUses)
{
    const QString src = sourceDir() + QStringLiteral("/src/");
    int files = 0;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(src.size());
        if (relative.startsWith(QStringLiteral("platform/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        for (const LiteralPosition& hit : literalPositionsIn(CodeOf(QString::fromUtf8(file.readAll())))) {
            if (!declared(relative, hit.position))
                ADD_FAILURE() << "src/" << relative.toStdString() << " line " << hit.line << ": "
                              << hit.text.toStdString()
                              << ": name the field (data/field_positions.h, docs/DATA.md section 7)";
        }
    }
    EXPECT_GT(files, 300);
}

// The reading of the code that the test above relies on, on small fixtures.
TEST(NamedFieldPositions, ABarePositionIsToldFromNamesAndValues)
{
    struct Case {
        const char* code;
        size_t hits;
    } cases[] = {
        {"const QVariant v = table.field(3);", 1},
        {"rs->setField(12, value);", 1},
        {"set(row, fieldOf(*record, 25));", 1},
        {"cells.push_back({.at = 5, .field = 7, .codec = FieldCodec::Number});", 1},
        {"const FieldCell option = At(2, 1, CodeCell(0, 0));", 1},
        {"const QVariant v = table.field(F412::line_option);", 0},
        {"record.setField(kSecondRecordField, 255);", 0},
        {"set(row, fieldOf(*record, F850::status0 + (row - 1)));", 0},
        {"cells.push_back({.at = row, .field = F841::value22 + (row - 58)});", 0},
        {"columns.push_back(At(9, F436::channel, channel));", 0},
        {"const int id = cards->field(\"card_id\").toInt();", 0},
        {"// table.field(3) was the kind\nint a = 1;", 0},
        {"grid.setTextMatrix(row, 2, text);", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(literalPositionsIn(CodeOf(QString::fromUtf8(c.code))).size(), c.hits) << c.code;
}

} // namespace
} // namespace q40::test
