/*
 * Turns schema text into a Catalogue of table declarations and answers lookups on those tables.
 * Each file's text goes through a SchemaParser of its own, which cuts lines into tokens, opens a
 * table at a margin line, appends fields from the indented lines below it, and hands the finished
 * table over when the next table line or the end of the text closes it. The parsers of one folder
 * share a single Catalogue, so a table name repeated in a later file is noticed too. Faults go to
 * Problems with the line they were found on, and reading goes on.
 */
#include "dbgen/catalogue.h"
#include "dbgen/conventions.h"
#include "dbgen/value_parser.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace q40::dbgen {

using db::FieldType;

// Linear scan that ignores case. The parser's duplicate test goes through here as well, so "Name"
// and "name" cannot both enter one table.
int TableSchema::fieldIndex(const QString& name) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].def.name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// The pointer leads into `fields`, so it must not be kept while fields are still being appended.
// An unknown name gives nullptr.
const FieldSchema* TableSchema::field(const QString& name) const
{
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &fields[size_t(i)];
}

bool TableSchema::hasApplicability() const
{
    return hasField(countryField()) && hasField(systemField()) && hasField(versionField());
}

QStringList TableSchema::languageFields() const
{
    QStringList out;
    for (const FieldSchema& f : fields)
        if (isLanguageColumn(f.def.name))
            out << f.def.name;
    return out;
}

// Copies just the definitions, in table order; wire widths, since versions, keys and item ids stay
// behind in the schema.
db::TableDef TableSchema::tableDef() const
{
    db::TableDef def;
    def.name = name;
    for (const FieldSchema& f : fields)
        def.fields.push_back(f.def);
    return def;
}

// The pointer leads into tables_, so a later add() may leave it dangling.
const TableSchema* Catalogue::find(const QString& name) const
{
    for (const TableSchema& t : tables_)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

int naturalWireWidth(const db::FieldDef& field)
{
    switch (field.type) {
    case FieldType::Byte: return 1;
    case FieldType::Integer: return 2;
    // TEXT(30) takes 30 bytes. A size above 255 has no natural width, in line with the 0..255 that
    // wire= accepts.
    case FieldType::Text: return field.size <= 255 ? field.size : -1;
    default: return -1;
    }
}

namespace {

const QRegularExpression& identifier()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]+$"));
    return re;
}

// Splits a line into blank-separated tokens; "..." keeps blanks inside a token (the quotes
// are dropped); a token that begins with # starts a comment that runs to the end of the line.
QStringList tokenize(const QString& line, QString* error)
{
    QStringList tokens;
    QString current;
    bool inQuotes = false;
    // Kept apart from `current` being non-empty, so that a quoted empty value still counts: a lone
    // "" gives an empty token instead of nothing.
    bool hasToken = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            // Quotes may open and close in the middle of a token, so default="a b" comes out as
            // the single token default=a b.
            if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                current += c;
            continue;
        }
        if (c.isSpace()) {
            if (hasToken)
                tokens << current;
            current.clear();
            hasToken = false;
            continue;
        }
        // Only a # at the start of a token opens a comment: in 'a#b' it is an ordinary character,
        // while 'a #b' gives just 'a'.
        if (c == QLatin1Char('#') && !hasToken)
            break;
        if (c == QLatin1Char('"'))
            inQuotes = true;
        else
            current += c;
        hasToken = true;
    }
    // The unfinished token is still returned, so the caller gets both an error and tokens to go on
    // with.
    if (inQuotes)
        *error = QStringLiteral("a quoted value is not closed");
    if (hasToken)
        tokens << current;
    return tokens;
}

// Accepts type names in either case. On false `def` may already be changed: TEXT(300) sets the
// type and size before the range test fails, so the caller must drop it.
bool parseType(const QString& token, db::FieldDef& def)
{
    static const QRegularExpression text(QStringLiteral("^TEXT\\((\\d+)\\)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString t = token.toUpper();
    const struct {
        const char* name;
        FieldType type;
    } simple[] = {
        {"BYTE", FieldType::Byte},
        {"SHORT", FieldType::Integer},
        {"LONG", FieldType::Long},
        {"SINGLE", FieldType::Single},
        {"DOUBLE", FieldType::Double},
        {"MEMO", FieldType::Memo},
        {"BIT", FieldType::YesNo},
        {"DATETIME", FieldType::DateTime},
    };
    for (const auto& s : simple) {
        if (t == QLatin1String(s.name)) {
            def.type = s.type;
            def.size = 0;
            return true;
        }
    }
    const auto m = text.match(token);
    if (!m.hasMatch())
        return false;
    def.type = FieldType::Text;
    // A number too large for int converts to 0 and is refused by the lower bound.
    def.size = m.captured(1).toInt();
    return def.size >= 1 && def.size <= 255;
}

// "width{0..48}" gives width0 ... width48; any other name gives itself.
QStringList expandName(const QString& name, QString* error)
{
    static const QRegularExpression range(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)\\{(\\d+)\\.\\.(\\d+)\\}$"));
    const auto m = range.match(name);
    if (!m.hasMatch()) {
        if (!identifier().match(name).hasMatch())
            *error = QStringLiteral("'%1' is not a field name (letters, digits and _ only)").arg(name);
        // The name is returned even when it is bad; the caller has to look at `error` before using
        // the result.
        return {name};
    }
    const int from = m.captured(2).toInt();
    const int to = m.captured(3).toInt();
    // Both ends are included, so a{0..1000} is the longest range from 0 and gives 1001 names. A
    // descending range is an error, not an empty list.
    if (from > to || to - from > 1000) {
        *error = QStringLiteral("bad field range '%1'").arg(name);
        return {};
    }
    QStringList names;
    // Numbers are written afresh without leading zeros: a{01..03} gives a1, a2 and a3.
    for (int i = from; i <= to; ++i)
        names << m.captured(1) + QString::number(i);
    return names;
}

// Whether a wire width can carry a field of this type both ways (see the link's field codec:
// width 1 a byte or a one-character text, 2 a 16-bit number or a two-character text, 3 or
// more a text of that many bytes, 0 not carried).
bool wireWidthFitsType(int width, const db::FieldDef& def, QString* why)
{
    // Width 0 leaves the field out of the record, so its type does not matter.
    if (width == 0)
        return true;
    // Types without a case here (SINGLE, DOUBLE, BIT, DATETIME) fit no width but 0. Cases that
    // break share the message after the switch, while a text that is too wide returns its own.
    switch (def.type) {
    case FieldType::Byte:
        if (width == 1)
            return true;
        break;
    case FieldType::Integer:
    case FieldType::Long:
        if (width == 1 || width == 2)
            return true;
        break;
    case FieldType::Text:
        // A text may be carried shorter than its column: for TEXT(20), wire=10 passes and wire=21
        // does not.
        if (width <= def.size)
            return true;
        *why = QStringLiteral("a wire text of %1 bytes does not fit %2").arg(width).arg(typeSpelling(def));
        return false;
    case FieldType::Memo:
        if (width >= 3)
            return true;
        break;
    default: break;
    }
    *why = QStringLiteral("%1 cannot be carried in %2 wire byte(s)").arg(typeSpelling(def)).arg(width);
    return false;
}

// Line-by-line parser for one schema text. table_ is filled across lines while current_ is true,
// and origin_ follows the line being read. The catalogue and the problem list are held by
// reference and must outlive the parser.
class SchemaParser {
public:
    SchemaParser(const QString& fileName, Catalogue& catalogue, Problems& problems)
        : file_(fileName), catalogue_(catalogue), problems_(problems) {}

    void parse(const QString& text)
    {
        // A leading byte order mark would otherwise stick to the first word, and a 'table' there
        // would not be recognised. Carriage returns left by the split count as blanks in tokenize.
        const QStringList lines = (text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            // Set before anything else on the line, since the handlers below use it for their
            // problems and for the origin of tables and fields. Line numbers start at 1.
            origin_ = {file_, i + 1};
            QString error;
            const QStringList tokens = tokenize(lines[i], &error);
            if (!error.isEmpty())
                problems_.add(origin_, error);
            // Blank and comment-only lines stop here, which also guarantees that at(0) below has a
            // character to look at.
            if (tokens.isEmpty())
                continue;
            // A table line starts at the margin; field lines are indented (so that a field may
            // itself be called "table", as one of db_info's is).
            const bool indented = lines[i].at(0).isSpace();
            if (!indented && tokens[0] == QLatin1String("table"))
                startTable(tokens);
            else if (!indented)
                problems_.add(origin_, QStringLiteral("a line at the margin must be 'table NAME'; field lines are indented"));
            else if (!current_)
                problems_.add(origin_, QStringLiteral("field line before any 'table' line"));
            else if (tokens[0] == QLatin1String("@applicability"))
                addApplicability(tokens);
            else if (tokens[0] == QLatin1String("@languages"))
                addLanguages(tokens);
            else
                addFields(tokens);
        }
        // No further table line follows the last table, so without this call it would never reach
        // the catalogue.
        finishTable();
    }

private:
    void startTable(const QStringList& tokens)
    {
        // Closing the previous table first puts it in the catalogue, so the duplicate test below
        // also catches a table declared twice in a row.
        finishTable();
        // After this return current_ is still false, so the field lines below a nameless table are
        // each reported as having no table instead of joining the previous one.
        if (tokens.size() < 2 || !identifier().match(tokens[1]).hasMatch()) {
            problems_.add(origin_, QStringLiteral("'table' needs a name (letters, digits and _)"));
            return;
        }
        // Starts from an empty schema, because table_ may have been moved from or may still hold a
        // discarded table.
        table_ = TableSchema{};
        discard_ = false;
        if (catalogue_.find(tokens[1])) {
            problems_.add(origin_, QStringLiteral("table %1 is declared twice").arg(tokens[1]));
            discard_ = true;  // its field lines are still read, then dropped
        }
        table_.name = tokens[1];
        table_.origin = origin_;
        for (int i = 2; i < tokens.size(); ++i) {
            const QString& opt = tokens[i];
            if (opt.startsWith(QLatin1String("key="))) {
                // The names can't be checked yet, as the fields come on later lines; finishTable
                // does that. A second key= replaces the first, whereas item= options add up.
                table_.keys = opt.mid(4).split(QLatin1Char(','), Qt::SkipEmptyParts);
            } else if (opt.startsWith(QLatin1String("item="))) {
                for (const QString& id : opt.mid(5).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    bool ok = false;
                    const int v = id.toInt(&ok);
                    // A bad id is reported and left out while its neighbours stay: item=12,x,40
                    // keeps 12 and 40.
                    if (!ok || v < 0 || v > 32767)
                        problems_.add(origin_, QStringLiteral("item=%1 is not a wire item id (0..32767)").arg(id));
                    else
                        table_.items.push_back(v);
                }
            } else {
                problems_.add(origin_, QStringLiteral("unknown table option '%1' (key=, item=)").arg(opt));
            }
        }
        current_ = true;
    }

    void addField(const QString& name, const db::FieldDef& typeOnly, const QString& defaultText,
                  bool hasDefault, int wire, bool wireGiven, int since = 0)
    {
        FieldSchema f;
        f.since = since;
        f.def = typeOnly;
        f.def.name = name;
        f.origin = origin_;
        // The first declaration wins; the later one is dropped whole, so positions already given
        // do not move.
        if (table_.hasField(name)) {
            problems_.add(origin_, QStringLiteral("field %1 is declared twice in table %2").arg(name, table_.name));
            return;
        }
        // The flag tells an empty 'default=' from no default at all. A default that does not parse
        // is reported, but the field is still added without it, which keeps the positions of the
        // fields after it.
        if (hasDefault) {
            const ParsedValue v = parseValue(defaultText, f.def);
            if (!v.ok)
                problems_.add(origin_, QStringLiteral("default of %1: %2").arg(name, v.error));
            else
                f.def.defaultValue = v.value;
        }
        f.wireGiven = wireGiven;
        f.wireWidth = wireGiven ? wire : naturalWireWidth(f.def);
        QString why;
        // Only a width written in the catalogue is tested. A misfit is reported yet stored, so the
        // field stays in the table.
        if (wireGiven && !wireWidthFitsType(wire, f.def, &why))
            problems_.add(origin_, QStringLiteral("field %1: %2").arg(name, why));
        table_.fields.push_back(f);
    }

    void addFields(const QStringList& tokens)
    {
        if (tokens.size() < 2) {
            problems_.add(origin_, QStringLiteral("a field line is 'name TYPE [default=VALUE] [wire=BYTES] [since=VERSION]'"));
            return;
        }
        db::FieldDef def;
        if (!parseType(tokens[1], def)) {
            problems_.add(origin_, QStringLiteral("unknown type '%1' (BYTE, SHORT, LONG, SINGLE, DOUBLE, TEXT(1..255), MEMO, BIT, DATETIME)")
                                       .arg(tokens[1]));
            return;
        }
        QString defaultText;
        bool hasDefault = false;
        int wire = -1;
        bool wireGiven = false;
        int since = 0;
        for (int i = 2; i < tokens.size(); ++i) {
            const QString& opt = tokens[i];
            if (opt.startsWith(QLatin1String("default="))) {
                defaultText = opt.mid(8);
                hasDefault = true;
            } else if (opt.startsWith(QLatin1String("wire="))) {
                bool ok = false;
                wire = opt.mid(5).toInt(&ok);
                wireGiven = true;
                // Clearing wireGiven makes addField fall back to the natural width, and the
                // rejected number is never used.
                if (!ok || wire < 0 || wire > 255) {
                    problems_.add(origin_, QStringLiteral("wire=%1 is not a width of 0..255 bytes").arg(opt.mid(5)));
                    wireGiven = false;
                }
            } else if (opt.startsWith(QLatin1String("since="))) {
                bool ok = false;
                since = opt.mid(6).toInt(&ok);
                // since=411 stands for V4.11. A rejected value falls back to 0, meaning every
                // version.
                if (!ok || since < 1 || since > 99999) {
                    problems_.add(origin_, QStringLiteral("since=%1 is not a database version (411 for V4.11)").arg(opt.mid(6)));
                    since = 0;
                }
            } else {
                problems_.add(origin_, QStringLiteral("unknown field option '%1' (default=, wire=, since=)").arg(opt));
            }
        }
        QString error;
        const QStringList names = expandName(tokens[0], &error);
        // A bad name or range drops the whole line, unlike a bad option, which only loses that
        // option.
        if (!error.isEmpty()) {
            problems_.add(origin_, error);
            return;
        }
        // All names of a range share the type and options, and each becomes a field of its own, in
        // rising order.
        for (const QString& name : names)
            addField(name, def, defaultText, hasDefault, wire, wireGiven, since);
    }

    // The three applicability fields with their "applies everywhere" defaults.
    void addApplicability(const QStringList& tokens)
    {
        // The extra arguments are reported and ignored; the fields are added all the same.
        if (tokens.size() > 1)
            problems_.add(origin_, QStringLiteral("@applicability takes no arguments"));
        db::FieldDef def;
        def.type = FieldType::Text;
        def.size = kCountryFlagCount;
        addField(countryField(), def, everyCountry(), true, -1, false);
        // The column is made exactly as long as its default text; the same is done for the version
        // field below.
        def.size = everySystem().size();
        addField(systemField(), def, everySystem(), true, -1, false);
        def.size = everyVersion().size();
        addField(versionField(), def, everyVersion(), true, -1, false);
    }

    // The fourteen language columns, English first, all of the given type.
    void addLanguages(const QStringList& tokens)
    {
        db::FieldDef def;
        // The count is tested first, so tokens[1] exists when parseType reads it.
        if (tokens.size() != 2 || !parseType(tokens[1], def) || !isTextType(def.type)) {
            problems_.add(origin_, QStringLiteral("@languages needs a text type, e.g. '@languages TEXT(255)'"));
            return;
        }
        for (const QString& name : languageColumns())
            addField(name, def, {}, false, -1, false);
    }

    void finishTable()
    {
        // Nothing is open at the first table line, after a rejected one or in a text without
        // tables.
        if (!current_)
            return;
        current_ = false;
        // Checked only now because key= stands on the table line, before the fields it names.
        for (const QString& key : table_.keys)
            if (!table_.hasField(key))
                problems_.add(table_.origin, QStringLiteral("key=%1: table %2 has no such field").arg(key, table_.name));
        if (table_.fields.empty())
            problems_.add(table_.origin, QStringLiteral("table %1 has no fields").arg(table_.name));
        // Only a table carried on the link needs a width for each field. A LONG without wire=
        // still has -1 here and is reported; wire=0 is a valid answer.
        if (!table_.items.empty()) {
            for (const FieldSchema& f : table_.fields)
                if (f.wireWidth < 0)
                    problems_.add(f.origin, QStringLiteral("field %1 of table %2 (carried as item %3) needs wire=")
                                                .arg(f.def.name, table_.name)
                                                .arg(table_.items.front()));
            if (table_.fields.size() > 255)
                problems_.add(table_.origin, QStringLiteral("table %1 has more than 255 fields and cannot be a wire record").arg(table_.name));
        }
        // A repeated table goes through the checks above like any other, but the first declaration
        // remains the one in the catalogue.
        if (!discard_)
            catalogue_.add(std::move(table_));
    }

    QString file_;
    Catalogue& catalogue_;
    Problems& problems_;
    Origin origin_;
    // Meaningful only while current_ is true; finishTable moves it away and startTable resets it.
    TableSchema table_;
    bool current_ = false;
    // Set when the catalogue already holds a table of this name.
    bool discard_ = false;
};

} // namespace

void parseCatalogueText(const QString& text, const QString& fileName, Catalogue& catalogue, Problems& problems)
{
    // A fresh parser for each text means that no table stays open from one file into the next.
    SchemaParser(fileName, catalogue, problems).parse(text);
}

Catalogue readCatalogue(const QString& folder, const QString& relativeTo, Problems& problems)
{
    Catalogue catalogue;
    const QDir dir(folder);
    const QDir base(relativeTo);
    // A missing folder gives one problem and an empty catalogue.
    if (!dir.exists()) {
        problems.add(base.relativeFilePath(folder), QStringLiteral("schema folder is missing"));
        return catalogue;
    }
    // Sorting by name fixes the order of the tables and decides which of two equal declarations
    // counts as the first.
    const QStringList files = dir.entryList({QStringLiteral("*.schema")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString path = dir.filePath(name);
        QFile file(path);
        // An unreadable file is reported and skipped; the others are still read.
        if (!file.open(QIODevice::ReadOnly)) {
            problems.add(base.relativeFilePath(path), QStringLiteral("cannot be read"));
            continue;
        }
        parseCatalogueText(QString::fromUtf8(file.readAll()), base.relativeFilePath(path), catalogue, problems);
    }
    return catalogue;
}

} // namespace q40::dbgen
