#include "mmc_number_reading.h"
#include "source_code.h"
#include <QRegularExpression>

namespace q40::test {
namespace {

const QRegularExpression& bareNumber()
{
    static const QRegularExpression re(QStringLiteral(R"((?<![\w.])([1-9]\d{2,3})(?![\w.]))"));
    return re;
}

QString nameBefore(const QString& text, qsizetype end)
{
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    qsizetype begin = end;
    while (begin > 0 && (text.at(begin - 1).isLetterOrNumber() || text.at(begin - 1) == QLatin1Char('_')))
        --begin;
    return text.mid(begin, end - begin);
}

// The call whose argument list holds the offset, a brace list passed to it included: its name
// and the word before it (the type of a declaration, `QRect kFrame(120, ...)`). Empty when the
// offset stands in no call (a parenthesised expression, a subscript, the statement itself).
struct Call {
    QString name;
    QString before;
    bool parenthesised = false;   // a call or a constructor, not a brace list
};
Call callAround(const QString& statement, qsizetype at)
{
    int depth = 0;
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = statement.at(i);
        if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            ++depth;
        else if ((c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) && depth > 0)
            --depth;
        else if (c == QLatin1Char('['))
            return {};
        else if (c == QLatin1Char('{')) {
            const QString type = nameBefore(statement, i);
            if (!type.isEmpty())   // QRect{...}: the list builds a value of that type
                return {type, {}};
        } else if (c == QLatin1Char('(')) {
            const QString name = nameBefore(statement, i);
            if (name.isEmpty())
                return {};
            qsizetype nameStart = i;
            while (nameStart > 0 && statement.at(nameStart - 1).isSpace())
                --nameStart;
            return {name, nameBefore(statement, nameStart - name.size()), true};
        }
    }
    return {};
}

// A number standing alone as an argument or an entry of a brace list: after "(", "{" or ","
// and before ",", ")" or "}".
bool standsAsArgument(const QString& statement, qsizetype start, qsizetype end)
{
    static const QRegularExpression before(QStringLiteral(R"([({,]\s*$)"));
    static const QRegularExpression after(QStringLiteral(R"(^\s*[,)}])"));
    return before.match(QStringView(statement).left(start)).hasMatch()
           && after.match(QStringView(statement).mid(end)).hasMatch();
}

// Calls and types whose arguments are sizes, places, times, colours, percentages, language texts
// or the offsets and fields of a declared record row (the one-letter row builders), never an MMC.
bool takesNoMmc(const Call& call)
{
    static const QRegularExpression names(QStringLiteral(
        R"(^(resize|move|setGeometry|\w*Width\w*|\w*Height\w*|\w*Size\w*|setMinimum\w*|setMaximum\w*|)"
        R"([tT]wips\w*|px|QRect|QRectF|QPoint|QPointF|QSize|QSizeF|QMargins|QColor|QFont|qRgb|lighter|darker|)"
        R"([A-Z]|singleShot|msleep|sleep|setInterval|start|wait|waitFor\w*|range|report|progress|)"
        R"(text|Text|texts|tr|arg|LoadString|Load\w*String|Tagged\w+|)"
        R"(\w*Version\w*|\w*version\w*)$)"));
    return names.match(call.name).hasMatch() || names.match(call.before).hasMatch();
}

// What a statement declares: the words before its initialiser.
QString declarator(const QString& statement)
{
    static const QRegularExpression initialiser(QStringLiteral(R"(=|\{)"));
    const qsizetype at = statement.indexOf(initialiser);
    return at < 0 ? statement : statement.left(at);
}

void readBareNumbers(const QString& code, const std::set<int>& mmcs, std::vector<MmcNumberUse>& found)
{
    // A name holding "mmc" (mmc, mmc_no, kWirelessMmc, txtMmc ...), a progress bar's aside.
    static const QRegularExpression namesMmc(QStringLiteral(R"(\b(?!prg)\w*mmc)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression table(
        QStringLiteral(R"(\b(constexpr|const)\b[^=]*(std::array|std::map|std::set|std::vector|\[\s*\]|QHash|QMap|QSet))"));
    // A table of language texts or of window geometry says so in its name (kButtonTexts, kButtons).
    static const QRegularExpression ofTextsOrGeometry(QStringLiteral(
        R"((Texts?|Titles?|Captions?|Buttons?|Labels?|Hints?|Widths?|Heights?|Colou?rs?|Fonts?|Geometry|Twips|Sizes?)\s*(\[[^\]]*\]\s*)?$)"));
    static const QRegularExpression compared(QStringLiteral(R"((==|!=|<=|>=|<|>)\s*$|\bcase\s+$)"));
    static const QRegularExpression version(QStringLiteral(R"(version\w*\s*(==|!=|<=|>=|<|>)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A subscript (`t[709] = ...`), not the size of an array declared (`char buffer[1024]`).
    static const QRegularExpression subscriptBefore(QStringLiteral(R"((\w|\]|\))\s*\[\s*$)"));
    static const QRegularExpression subscriptAfter(QStringLiteral(R"(^\s*\])"));
    static const QRegularExpression declaredSize(
        QStringLiteral(R"((?<![\w.>:-])(?!return\b|case\b|else\b)[A-Za-z_][\w:<>]*[\s*&]+\w+\s*\[\s*$)"));
    static const QRegularExpression quantityBefore(QStringLiteral(R"([+*/%]\s*$)"));
    static const QRegularExpression quantityAfter(QStringLiteral(R"(^\s*[+*/%])"));
    qsizetype start = 0;
    for (const QString& statement : code.split(QLatin1Char(';'))) {
        const bool mmcStatement = namesMmc.match(statement).hasMatch();
        const bool constTable = table.match(statement).hasMatch() && !ofTextsOrGeometry.match(declarator(statement)).hasMatch();
        for (auto it = bareNumber().globalMatch(statement); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int number = m.captured(1).toInt();
            if (!mmcs.contains(number))
                continue;
            const QString before = statement.mid(qMax<qsizetype>(0, m.capturedStart() - 40),
                                                 qMin<qsizetype>(40, m.capturedStart()));
            const Call call = callAround(statement, m.capturedStart());
            if (!call.name.isEmpty() && takesNoMmc(call))
                continue;   // a size, a time, a text ...
            if (quantityBefore.match(before).hasMatch()
                || quantityAfter.match(QStringView(statement).mid(m.capturedEnd())).hasMatch())
                continue;   // an operand of a sum or a product: a count or an offset
            const char* how = nullptr;
            if (mmcStatement)
                how = "in a statement naming an MMC";
            else if (constTable && !call.parenthesised)
                how = "in a constant table";
            else if (compared.match(before).hasMatch() && !version.match(before).hasMatch())
                how = "compared";
            else if (!call.name.isEmpty() && standsAsArgument(statement, m.capturedStart(), m.capturedEnd()))
                how = "a call's argument";
            else if (subscriptBefore.match(before).hasMatch()
                     && subscriptAfter.match(QStringView(statement).mid(m.capturedEnd())).hasMatch()
                     && !declaredSize.match(before).hasMatch())
                how = "a subscript";
            if (how)
                found.push_back({LineAt(code, start + m.capturedStart()), number, how});
        }
        start += statement.size() + 1;
    }
}

// A number inside a name: kPos806Card, F724::device, ReportOfMmc_512, Mmc807Grid. A version's
// number in a name follows the word that says so (kVersion410, kLandmarksFrom410); a language
// text's constant is a kText... or kTitle...
void readNames(const QString& code, const std::set<int>& mmcs, std::vector<MmcNumberUse>& found)
{
    static const QRegularExpression name(QStringLiteral(R"(\b[A-Za-z_]\w*)"));
    static const QRegularExpression digits(QStringLiteral(R"((?<!\d)(\d{3,4})(?!\d))"));
    static const QRegularExpression textConstant(QStringLiteral(R"(^k(Text|Title))"));
    static const QRegularExpression versionBefore(QStringLiteral(R"((Version|From|Before|After|Since|Until|Upto|V)_?$)"));
    for (auto it = name.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString identifier = m.captured();
        if (textConstant.match(identifier).hasMatch())
            continue;
        for (auto d = digits.globalMatch(identifier); d.hasNext();) {
            const QRegularExpressionMatch n = d.next();
            const int number = n.captured(1).toInt();
            if (!mmcs.contains(number) || versionBefore.match(QStringView(identifier).left(n.capturedStart())).hasMatch())
                continue;
            found.push_back({LineAt(code, m.capturedStart()), number, "in a name"});
        }
    }
}

// A table in a string: SQL text ("SELECT * FROM 806", "UPDATE 724 SET"), a table's name alone
// ("724") or a table's field ("806.card_id").
void readStrings(const SourceParts& parts, const std::set<int>& mmcs, std::vector<MmcNumberUse>& found)
{
    static const QRegularExpression sqlTable(QStringLiteral(R"(\b(?:FROM|INTO|UPDATE|JOIN|TABLE)\s+\[?(\d{3,4})\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tableName(QStringLiteral(R"(^\[?(\d{3,4})\]?(?:\.\w+)?$)"));
    for (const StringLiteral& literal : parts.strings) {
        const int line = LineAt(parts.code, literal.at);
        for (auto it = sqlTable.globalMatch(literal.text); it.hasNext();) {
            const int number = it.next().captured(1).toInt();
            if (mmcs.contains(number))
                found.push_back({line, number, "a table in SQL text"});
        }
        const QRegularExpressionMatch whole = tableName.match(literal.text);
        if (whole.hasMatch() && mmcs.contains(whole.captured(1).toInt()))
            found.push_back({line, whole.captured(1).toInt(), "a table's name in a string"});
    }
}

} // namespace

std::vector<MmcNumberUse> MmcNumbersIn(const QString& source, const std::set<int>& mmcs)
{
    const SourceParts parts = PartsOf(source);
    std::vector<MmcNumberUse> found;
    readBareNumbers(parts.code, mmcs, found);
    readNames(parts.code, mmcs, found);
    readStrings(parts, mmcs, found);
    return found;
}

} // namespace q40::test
