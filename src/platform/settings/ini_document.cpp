/*
 * Turns INI text into sections of lines and back, keeping each line both as raw text and, where it
 * has one, as a name and an unescaped value. Lookups use the names and values, while writing out
 * uses only the raw text, so an edit has to change both together. The first section has no name
 * and holds the lines above the first header; it is present even in an empty document, and lookups
 * by name skip it. Escaping on the way out and trimming, then unescaping, on the way in are a
 * matched pair: what one protects, the other restores.
 */
#include "platform/settings/ini_document.h"

namespace q40::settings {

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Strips just the space and the tab, the two characters escape() protects at the ends of a value.
// QString::trimmed() would also take other white space, which escape() writes as it stands, and
// the value would come back shorter.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

} // namespace

IniDocument IniDocument::parse(const QByteArray& utf8)
{
    IniDocument doc;
    QString text = QString::fromUtf8(utf8);
    // A byte order mark left in place would stand before the "[" of a header on the first row and
    // hide it. serialize() does not write one back.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList rows = text.split(u'\n');
    // serialize() ends each row with a line break, so keeping this empty row would add a blank
    // line at every load and save. An empty text splits into one empty row and ends up with none.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();  // the final line break

    for (QString row : rows) {
        // A carriage return that ends a row belongs to its line break (CR CR LF, or a last line
        // without LF); kept, it would read back as part of a CR LF once the file is written.
        while (row.endsWith(u'\r'))
            row.chop(1);
        const QString trimmed = row.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            // The header keeps the row as read, indentation included, while the name is trimmed
            // inside the brackets: "[ Main ]" is found as "Main" and written back as "[ Main ]".
            doc.m_sections.append(Section{trimmed.mid(1, trimmed.size() - 2).trimmed(), row, {}});
            continue;
        }
        Line line{row, {}, {}};
        const qsizetype eq = row.indexOf(u'=');
        const bool comment = trimmed.startsWith(u';') || trimmed.startsWith(u'#');
        // A row such as "=x" or "  =x" has no name and is kept as raw text only. The first "="
        // divides the row, so "a=b=c" gives the name "a" and the value "b=c".
        if (!comment && eq > 0 && !row.left(eq).trimmed().isEmpty()) {
            line.name = row.left(eq).trimmed();
            // Trimming has to come before unescaping: "\sabc" becomes " abc", and a later trim
            // would take that restored space away again.
            line.value = unescape(trimBlanks(row.mid(eq + 1)));
        }
        doc.m_sections.last().lines.append(line);
    }
    return doc;
}

QByteArray IniDocument::serialize() const
{
    QString text;
    for (const Section& section : m_sections) {
        // Only the nameless first section has an empty header; its lines are written without one.
        if (!section.header.isEmpty())
            text += section.header + u'\n';
        for (const Line& line : section.lines)
            text += line.raw + u'\n';
    }
    return text.toUtf8();
}

std::optional<QString> IniDocument::value(const QString& section, const QString& name) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    const qsizetype i = findLine(*s, name);
    if (i < 0)
        return std::nullopt;
    return s->lines[i].value;
}

void IniDocument::setValue(const QString& section, const QString& name, const QString& value)
{
    Section* s = findSection(section);
    if (!s) {
        // Keep a blank line between sections, as a person would write the file.
        Section& last = m_sections.last();
        // An empty nameless section gets no blank line, so a new file starts directly with its
        // header.
        if (!last.header.isEmpty() || !last.lines.isEmpty())
            if (last.lines.isEmpty() || !last.lines.last().raw.trimmed().isEmpty())
                last.lines.append(Line{});
        m_sections.append(Section{section, u'[' + section + u']', {}});
        // Taken after the append, which may move the sections in memory and leave older pointers
        // and references to them dangling.
        s = &m_sections.last();
    }
    const qsizetype i = findLine(*s, name);
    if (i >= 0) {
        Line& line = s->lines[i];
        line.value = value;
        // Uses the name as the file spells it, not as the caller does: setting "name" to 2 over
        // "Name = 1" gives "Name=2".
        line.raw = line.name + u'=' + escape(value);
        return;
    }
    // A new value goes after the section's last non-blank line.
    qsizetype at = s->lines.size();
    // Blank lines at the section's end stay below the new value and still separate it from the
    // next header. With only blank lines, the value lands right under the header.
    while (at > 0 && s->lines[at - 1].raw.trimmed().isEmpty())
        --at;
    s->lines.insert(at, Line{name + u'=' + escape(value), name, value});
}

bool IniDocument::removeValue(const QString& section, const QString& name)
{
    Section* s = findSection(section);
    // A missing section counts as a missing line, so findLine() is not handed a null section.
    const qsizetype i = s ? findLine(*s, name) : -1;
    if (i < 0)
        return false;
    s->lines.removeAt(i);
    return true;
}

QString IniDocument::escape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    // Blanks before `first` and from `last` on are at an edge and get escaped; those between stay
    // readable: " a b " becomes "\sa b\s". In a value of blanks only, both meet at the end and
    // each blank is escaped.
    qsizetype first = 0;
    while (first < value.size() && isBlank(value[first]))
        ++first;
    qsizetype last = value.size();
    while (last > first && isBlank(value[last - 1]))
        --last;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const bool atEdge = i < first || i >= last;
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == QChar(0))
            out += QStringLiteral("\\0");
        else if (c == u'\t' && atEdge)
            out += QStringLiteral("\\t");
        else if (c == u' ' && atEdge)
            out += QStringLiteral("\\s");
        else
            out += c;
    }
    return out;
}

QString IniDocument::unescape(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A backslash as the last character has nothing to pair with and is kept.
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        // Moves past both characters of the pair, so the second is not read again as the start of
        // an escape: "\\n" gives a backslash and an "n", not a line break.
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case u'\\': out += u'\\'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'0': out += QChar(0); break;
        case u's': out += u' '; break;
        default:
            // Not an escape of ours (a path typed by hand): keep it as it stands.
            out += c;
            out += next;
        }
    }
    return out;
}

IniDocument::Section* IniDocument::findSection(const QString& name)
{
    // Starts at 1 to pass over the nameless section. When a header appears twice, the first one is
    // found. The pointer holds only until m_sections changes.
    for (qsizetype i = 1; i < m_sections.size(); ++i)
        if (sameName(m_sections[i].name, name))
            return &m_sections[i];
    return nullptr;
}

const IniDocument::Section* IniDocument::findSection(const QString& name) const
{
    return const_cast<IniDocument*>(this)->findSection(name);
}

qsizetype IniDocument::findLine(const Section& section, const QString& name)
{
    // Nameless lines are passed over, or an empty name would match comments and blank lines. The
    // first of several equal names is found; -1 means none.
    for (qsizetype i = 0; i < section.lines.size(); ++i)
        if (!section.lines[i].name.isEmpty() && sameName(section.lines[i].name, name))
            return i;
    return -1;
}

} // namespace q40::settings
