// The generic layers keep no MMC knowledge: what a sheet, its window, its print or its send does
// differently for one MMC is a member of that MMC's description, in its group's folder. This
// test reads the sources of src/sheet, src/rules, src/print, src/link and src/core (their ui/
// folders hold window geometry and text numbers, not MMCs) and fails on a number of the tree
// used as an MMC outside the files declared below.
#include "common/test_paths.h"
#include "source_code.h"
#include "tree_mmcs.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace q40::test {
namespace {

struct DeclaredException {
    const char* file;     // under src/
    const char* reason;
};

// Central tables that are facts of the wire or of the data, not of a sheet.
constexpr DeclaredException kExceptions[] = {
    {"link/builtin_layouts.cpp", "the record layouts of the items whose layout the system does not send: "
                                 "a fact of the wire, read by the link for every item alike"},
    {"link/record_layout.cpp", "the fields of an item record that the wire carries apart: a fact of the wire"},
    {"link/item_upload.cpp", "the record order the system expects of an item, and the item whose request "
                             "names a list: facts of the wire, beside the layouts"},
    {"link/online.cpp", "the item ids fetched on going on-line: wire items, not MMC numbers"},
    {"core/program_state.cpp", "the country names of the status bar are the value list of the country "
                               "item in the reference data, read below the sheets"},
    {"print/print_registry.h", "the print groups are named after the first MMC of their layouts"},
    {"rules/line_type.cpp", "device codes of the line types, not MMC numbers"},
    {"core/key_texts.cpp", "key codes, not MMC numbers"},
    {"core/code_tables.cpp", "code values, not MMC numbers"},
    {"core/virtual_cabinet.cpp", "card codes and the device codes they give, not MMC numbers"},
};

// Where a number of the tree stands as an MMC in the code of one file: in a statement that names
// an MMC (`mmc` in any case: mmc, mmc_no, kPartialSettingMmcs, txtMmc ...), in a constant table,
// or compared with something that is not a version.
std::vector<QString> mmcNumbersIn(const QString& code, const std::set<int>& tree)
{
    static const QRegularExpression number(QStringLiteral(R"((?<![\w.])(\d{3,4})(?![\w.]))"));
    static const QRegularExpression namesMmc(QStringLiteral("mmc"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression table(
        QStringLiteral(R"(\b(constexpr|const)\b[^=]*(std::array|std::map|std::set|std::vector|\[\s*\]|QHash|QMap|QSet))"));
    static const QRegularExpression compared(QStringLiteral(R"((==|!=|<=|>=|<|>)\s*$|\bcase\s+$)"));
    static const QRegularExpression version(QStringLiteral(R"(version\w*\s*(==|!=|<=|>=|<|>)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<QString> found;
    qsizetype start = 0;
    for (const QString& statement : code.split(QLatin1Char(';'))) {
        const bool mmcStatement = namesMmc.match(statement).hasMatch() || table.match(statement).hasMatch();
        for (auto it = number.globalMatch(statement); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!tree.contains(m.captured(1).toInt()))
                continue;
            const QString before = statement.mid(qMax<qsizetype>(0, m.capturedStart() - 40),
                                                 qMin<qsizetype>(40, m.capturedStart()));
            const bool asMmc = mmcStatement
                               || (compared.match(before).hasMatch() && !version.match(before).hasMatch());
            if (asMmc) {
                const int line = int(code.left(start + m.capturedStart()).count(QLatin1Char('\n'))) + 1;
                found.push_back(QStringLiteral("line %1: %2").arg(line).arg(m.captured(1)));
            }
        }
        start += statement.size() + 1;
    }
    return found;
}

TEST(GenericLayers, NameNoMmcOutsideTheDeclaredExceptions)
{
    const std::set<int> tree = MmcsOfTheTree();
    ASSERT_GT(tree.size(), 200u);
    const QString src = sourceDir() + QStringLiteral("/src/");
    int files = 0;
    for (const char* layer : {"sheet", "rules", "print", "link", "core"}) {
        QDirIterator it(src + QLatin1String(layer), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(src.size());
            if (relative.contains(QStringLiteral("/ui/")))
                continue;
            const bool declared = std::any_of(std::begin(kExceptions), std::end(kExceptions),
                                              [&](const DeclaredException& e) { return relative == QLatin1String(e.file); });
            if (declared)
                continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++files;
            for (const QString& hit : mmcNumbersIn(CodeOf(QString::fromUtf8(file.readAll())), tree))
                ADD_FAILURE() << "src/" << relative.toStdString() << " " << hit.toStdString()
                              << ": an MMC's own knowledge belongs in its description (docs/MMC_GROUPS.md)";
        }
    }
    EXPECT_GT(files, 100);
}

// The reading of the code that the test above relies on, on small fixtures.
TEST(GenericLayers, AnMmcNumberIsToldFromOtherNumbers)
{
    const std::set<int> tree = {606, 806, 410, 300};
    struct Case {
        const char* code;
        size_t hits;
    } cases[] = {
        {"if (current == 806) {", 1},
        {"constexpr std::array kKeyMmcs = {606, 806};", 2},
        {"const std::array<Row, 2> kRows = {{{606}, {806}}};", 2},
        {"return mmc_no >= 806 && x;", 1},
        {"if (gDbVersion >= 410) f(300);", 0},
        {"constexpr int kTextCaption = 300;", 0},
        {"// MMC 806 is drawn here\nint a = 1;", 0},
        {"auto rs = open(\"SELECT * FROM 806\");", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mmcNumbersIn(CodeOf(QString::fromUtf8(c.code)), tree).size(), c.hits) << c.code;
}

} // namespace
} // namespace q40::test
