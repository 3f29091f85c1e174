/*
 * Splits the text of a row file into a header and rows of decoded cells. parseTsv goes line by
 * line, takes the first meaningful line as the header and hands each cell of the later lines to
 * decodeCell. Faults are added to the problem list and parsing goes on, so one pass reports them
 * all.
 */
#include "dbgen/tsv.h"

namespace q40::dbgen {

namespace {

TsvCell decodeCell(const QString& raw, const Origin& origin, Problems& problems)
{
    // Tested on the raw cell, before escapes are resolved. A cell holding two backslashes and N
    // therefore decodes to the text \N and is not Null.
    if (raw == QLatin1String("\\N"))
        return {{}, true};
    TsvCell cell;
    for (int i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != QLatin1Char('\\')) {
            cell.text += c;
            continue;
        }
        // A backslash at the end of the cell gives a null QChar here, which ends up as an unknown
        // escape.
        const QChar next = i + 1 < raw.size() ? raw[i + 1] : QChar();
        switch (next.unicode()) {
        case 't': cell.text += QLatin1Char('\t'); break;
        case 'n': cell.text += QLatin1Char('\n'); break;
        case 'r': cell.text += QLatin1Char('\r'); break;
        case '\\': cell.text += QLatin1Char('\\'); break;
        case '#': cell.text += QLatin1Char('#'); break;
        default:
            problems.add(origin, QStringLiteral("unknown escape '\\%1' in '%2' (\\t \\n \\r \\\\ \\# \\N)").arg(next, raw));
            // The backslash is kept and the skip below is bypassed, so the next character is read
            // as ordinary text: \q stays \q.
            cell.text += c;
            continue;
        }
        // Steps over the escape letter, which has already been used.
        ++i;
    }
    return cell;
}

} // namespace

TsvFile parseTsv(const QString& text, const QString& fileName, Problems& problems)
{
    TsvFile file;
    file.name = fileName;
    // A byte-order mark that some editors write would otherwise become part of the first name.
    QStringList lines = (text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A line of nothing but tabs counts as blank too, so it never becomes a row of empty
        // cells.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Skipped lines are counted as well, so the number matches what an editor shows.
        const Origin origin{fileName, i + 1};
        const QStringList raw = line.split(QLatin1Char('\t'));
        if (file.header.isEmpty()) {
            for (const QString& name : raw)
                file.header << name.trimmed();
            file.headerLine = i + 1;
            continue;
        }
        // Empty cells count, trailing ones included: "a", tab, "b", tab is three cells. A row with
        // the wrong count is dropped whole, since its cells could not be matched to columns.
        if (raw.size() != file.header.size()) {
            problems.add(origin, QStringLiteral("%1 cells, but the header names %2 columns").arg(raw.size()).arg(file.header.size()));
            continue;
        }
        TsvLine row;
        row.line = i + 1;
        for (const QString& cell : raw)
            row.cells.push_back(decodeCell(cell, origin, problems));
        file.rows.push_back(std::move(row));
    }
    if (file.header.isEmpty())
        problems.add(fileName, QStringLiteral("has no header line"));
    return file;
}

} // namespace q40::dbgen
