/*
 * Reads a data folder into two sets of tables, reference and template, and gives access to their
 * rows by field name. For each set, loadContent reads the table catalogue first and then hands
 * each table folder to a TableLoader, which turns the TSV files into rows. Problems go into the
 * caller's list and loading carries on with what remains, so one run can report many of them.
 * Language cells still without text get the English text once the files of their table are in.
 */
#include "dbgen/data_set.h"
#include "dbgen/conventions.h"
#include "dbgen/tsv.h"
#include "dbgen/value_parser.h"
#include "dbgen/wire_layouts.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace q40::dbgen {

QVariant RowRef::value(const QString& field) const
{
    const int i = schema_.fieldIndex(field);
    // An unknown field name gives an invalid QVariant, so to isNull and number it looks the same
    // as a null cell.
    return i < 0 || size_t(i) >= row_.values.size() ? QVariant() : row_.values[size_t(i)];
}

bool RowRef::isNull(const QString& field) const
{
    const QVariant v = value(field);
    return !v.isValid() || v.isNull();
}

int RowRef::number(const QString& field, int whenNull) const
{
    const QVariant v = value(field);
    // whenNull stands in for a missing field or a null cell; a value that does not convert to a
    // number comes back from toInt as 0 instead.
    return !v.isValid() || v.isNull() ? whenNull : v.toInt();
}

Applicability RowRef::applicability() const
{
    return Applicability::fromFields(text(countryField()), text(systemField()), text(versionField()));
}

const TableRows* DatabaseContent::table(const QString& name) const
{
    for (const TableRows& t : tables)
        if (t.schema.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

TableRows* DatabaseContent::table(const QString& name)
{
    // Dropping const is allowed here because the object itself is not const in this overload; the
    // search stays in one place.
    return const_cast<TableRows*>(std::as_const(*this).table(name));
}

std::vector<RowRef> DatabaseContent::rowsOf(const QString& name) const
{
    // An unknown table gives an empty list, just like a table without rows. Checks such as
    // checkSheetLayouts take an empty list as a reason to skip.
    std::vector<RowRef> out;
    if (const TableRows* t = table(name))
        for (const Row& r : t->rows)
            out.emplace_back(t->schema, r);
    return out;
}

namespace {

// Loads the row files of one table folder into `rows`.
class TableLoader {
public:
    TableLoader(TableRows& rows, Problems& problems) : table_(rows), schema_(rows.schema), problems_(problems)
    {
        // Notes the language fields that may fall back to English. English itself is left out, as
        // it is the source of the fall-back.
        for (size_t i = 0; i < schema_.fields.size(); ++i) {
            const QString& name = schema_.fields[i].def.name;
            if (isLanguageColumn(name) && name.compare(englishColumn(), Qt::CaseInsensitive) != 0)
                otherLanguages_.push_back(int(i));
        }
        english_ = schema_.fieldIndex(englishColumn());
    }

    void load(const std::vector<TsvFile>& files)
    {
        // Translations are set aside until the row files are loaded, because they look up existing
        // rows by key. Otherwise a translation whose file name sorts before its row file would
        // find no row.
        std::vector<const TsvFile*> translations;
        for (const TsvFile& f : files) {
            if (isTranslationFile(f))
                translations.push_back(&f);
            else
                loadRowFile(f);
        }
        for (const TsvFile* f : translations)
            applyTranslationFile(*f);
        // Has to come last: a cell filled with English earlier would miss a translation or a later
        // change of the English text.
        fillOpenLanguages();
    }

private:
    // Key columns plus languages other than English, and nothing else.
    bool isTranslationFile(const TsvFile& f) const
    {
        // Without key columns a translation could not be matched to a row, so the files of such a
        // table are read as row files.
        if (schema_.keys.isEmpty() || f.header.isEmpty())
            return false;
        bool hasLanguage = false;
        for (const QString& column : f.header) {
            if (schema_.keys.contains(column, Qt::CaseInsensitive))
                continue;
            // With the key text_id, a header of text_id and german is a translation file; adding
            // english or a field that is no language makes it a row file.
            if (!isLanguageColumn(column) || column.compare(englishColumn(), Qt::CaseInsensitive) == 0)
                return false;
            hasLanguage = true;
        }
        // A file that gives just part of the key counts as a row file, and loadRowFile then
        // reports the missing key column.
        for (const QString& key : schema_.keys)
            if (!f.header.contains(key, Qt::CaseInsensitive))
                return false;
        return hasLanguage;
    }

    // Field index of each header column; -1 for a column the table lacks (reported).
    std::vector<int> mapHeader(const TsvFile& f)
    {
        std::vector<int> columns;
        const Origin origin{f.name, f.headerLine};
        for (int c = 0; c < f.header.size(); ++c) {
            const int field = schema_.fieldIndex(f.header[c]);
            if (field < 0)
                problems_.add(origin, QStringLiteral("field '%1' does not exist in table %2 (see %3)")
                                          .arg(f.header[c], schema_.name, schema_.origin.file));
            else if (std::find(columns.begin(), columns.end(), field) != columns.end())
                problems_.add(origin, QStringLiteral("column '%1' is named twice").arg(f.header[c]));
            // Pushed for unknown and repeated columns too, so that index c means the same column
            // here and in the cells of a line.
            columns.push_back(field);
        }
        return columns;
    }

    // Gives an invalid QVariant for a null cell and for text that cannot be parsed; the latter is
    // also reported. The field must be a valid index, so callers sort out the -1 columns first.
    QVariant parseCell(const TsvCell& cell, int field, const Origin& origin)
    {
        if (cell.null)
            return {};
        const FieldSchema& fs = schema_.fields[size_t(field)];
        const ParsedValue v = parseValue(cell.text, fs.def);
        if (!v.ok) {
            problems_.add(origin, QStringLiteral("%1.%2: %3").arg(schema_.name, fs.def.name, v.error));
            return {};
        }
        return v.value;
    }

    void loadRowFile(const TsvFile& f)
    {
        const std::vector<int> columns = mapHeader(f);
        // Reported once for the file, not for each row; its rows are still loaded, with the
        // default value in the key field.
        for (const QString& key : schema_.keys)
            if (!f.header.contains(key, Qt::CaseInsensitive))
                problems_.add(Origin{f.name, f.headerLine},
                              QStringLiteral("a row file of %1 must give its key column '%2'").arg(schema_.name, key));
        for (const TsvLine& line : f.rows) {
            const Origin origin{f.name, line.line};
            Row row;
            row.origin = origin;
            // Starts from the defaults, so a field the file has no column for keeps its default
            // value.
            for (const FieldSchema& fs : schema_.fields)
                row.values.push_back(fs.def.defaultValue);
            // Languages other than English start open even if their field has a default, so a
            // column left out ends up with the English text, not with that default.
            std::vector<bool> open(schema_.fields.size(), false);
            for (int i : otherLanguages_)
                open[size_t(i)] = true;
            for (size_t c = 0; c < columns.size(); ++c) {
                const int field = columns[c];
                if (field < 0)
                    continue;
                // Cells are taken by header position, so a line must hold at least as many cells
                // as the header has columns.
                const TsvCell& cell = line.cells[c];
                // Empty text and null differ here: empty text leaves the language open for a
                // translation or English, while null is a given value that closes it and stays
                // null.
                if (open[size_t(field)] && !cell.null && cell.text.isEmpty())
                    continue;  // no text in this language yet: English is filled in below
                row.values[size_t(field)] = parseCell(cell, field, origin);
                open[size_t(field)] = false;
            }
            // open_ and the table's rows are read with the same index later, so a row and its
            // flags must be added together.
            table_.rows.push_back(std::move(row));
            open_.push_back(std::move(open));
        }
    }

    // Finds rows by their key values and writes the language texts into them. A row that matches
    // is changed even if others matched before it, so rows sharing a key all get the translation.
    void applyTranslationFile(const TsvFile& f)
    {
        const std::vector<int> columns = mapHeader(f);
        std::vector<int> keyFields;
        for (const QString& key : schema_.keys)
            keyFields.push_back(schema_.fieldIndex(key));
        for (const TsvLine& line : f.rows) {
            const Origin origin{f.name, line.line};
            // Held in the order of keyFields, whatever the order of the columns in the file, so
            // that key[k] can be compared with keyFields[k] below.
            std::vector<QVariant> key(keyFields.size());
            QStringList keyText;
            for (size_t c = 0; c < columns.size(); ++c) {
                const auto k = std::find(keyFields.begin(), keyFields.end(), columns[c]);
                if (k == keyFields.end())
                    continue;
                key[size_t(k - keyFields.begin())] = parseCell(line.cells[c], columns[c], origin);
                keyText << schema_.fields[size_t(columns[c])].def.name + QLatin1Char('=') + line.cells[c].text;
            }
            bool found = false;
            for (size_t r = 0; r < table_.rows.size(); ++r) {
                Row& row = table_.rows[r];
                bool match = true;
                for (size_t k = 0; k < keyFields.size() && match; ++k)
                    match = row.values[size_t(keyFields[k])] == key[k];
                if (!match)
                    continue;
                found = true;
                for (size_t c = 0; c < columns.size(); ++c) {
                    const int field = columns[c];
                    if (field < 0 || std::find(keyFields.begin(), keyFields.end(), field) != keyFields.end())
                        continue;
                    const TsvCell& cell = line.cells[c];
                    if (!cell.null && cell.text.isEmpty())
                        continue;  // not translated yet
                    // Written whether or not the cell is still open: a translation replaces text
                    // from the row file, and among translation files the later one wins. An empty
                    // cell was passed over above and leaves earlier text in place.
                    row.values[size_t(field)] = parseCell(cell, field, origin);
                    open_[r][size_t(field)] = false;
                }
            }
            if (!found)
                problems_.add(origin, QStringLiteral("translation for a row that %1 does not have (%2)")
                                          .arg(schema_.name, keyText.join(QLatin1String(", "))));
        }
    }

    void fillOpenLanguages()
    {
        // Takes the final English value of the same row. With english "Ring", an empty german cell
        // and a null french cell, german becomes "Ring" and french stays null. Without an English
        // field the open cells become null.
        for (size_t r = 0; r < table_.rows.size(); ++r)
            for (int i : otherLanguages_)
                if (open_[r][size_t(i)])
                    table_.rows[r].values[size_t(i)] = english_ < 0 ? QVariant() : table_.rows[r].values[size_t(english_)];
    }

    TableRows& table_;
    const TableSchema& schema_;
    Problems& problems_;
    std::vector<int> otherLanguages_;
    int english_ = -1;
    std::vector<std::vector<bool>> open_;  // per row and field: a language cell still without text
};

std::vector<TsvFile> readRowFiles(const QDir& tableDir, const QDir& base, Problems& problems)
{
    std::vector<TsvFile> files;
    // Sorted by name, so rows come in a repeatable order; that matters where the first row counts,
    // as for the numbers in checkLanguageTexts. Folders are listed too, so that they get reported
    // and not silently passed over.
    const QFileInfoList entries = tableDir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString rel = base.relativeFilePath(entry.filePath());
        // The suffix is compared with regard to case, so a file ending in .TSV is reported as
        // well.
        if (entry.isDir() || entry.suffix() != QLatin1String("tsv")) {
            problems.add(rel, QStringLiteral("is not a .tsv row file (a table folder holds only *.tsv files)"));
            continue;
        }
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            problems.add(rel, QStringLiteral("cannot be read"));
            continue;
        }
        files.push_back(parseTsv(QString::fromUtf8(file.readAll()), rel, problems));
    }
    return files;
}

DatabaseContent loadContent(const QString& schemaFolder, const QString& rowsFolder, const QDir& base, Problems& problems)
{
    DatabaseContent content;
    content.catalogue = readCatalogue(schemaFolder, base.path(), problems);
    // Gives each table of the catalogue an entry before rows are read. A table without a row
    // folder is thus still found by name, and the vector no longer grows while a loader refers to
    // one of its entries.
    for (const TableSchema& t : content.catalogue.tables())
        content.tables.push_back({t, {}});

    const QDir rows(rowsFolder);
    if (!rows.exists())
        return content;  // a database without rows is allowed
    const QFileInfoList entries = rows.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString rel = base.relativeFilePath(entry.filePath());
        if (!entry.isDir()) {
            problems.add(rel, QStringLiteral("row files go into a folder named after their table"));
            continue;
        }
        // The folder name is matched to the table name without regard to case.
        TableRows* table = content.table(entry.fileName());
        if (!table) {
            problems.add(rel, QStringLiteral("no table '%1' in the catalogue %2")
                                  .arg(entry.fileName(), base.relativeFilePath(schemaFolder)));
            continue;
        }
        // The files of a folder go to one loader in a single call, since its open flags and the
        // row lookup for translations span all of them.
        TableLoader(*table, problems).load(readRowFiles(QDir(entry.filePath()), base, problems));
    }
    return content;
}

} // namespace

DataSet loadDataSet(const QString& folder, Problems& problems)
{
    DataSet data;
    // Problems name files relative to the data folder, as a contributor knows them.
    const QDir base(QFileInfo(folder).absoluteFilePath());
    data.folder = base.absolutePath();
    // Returns a data set without tables, whose rowsOf then gives empty lists.
    if (!base.exists()) {
        problems.add(folder, QStringLiteral("data folder does not exist"));
        return data;
    }
    data.reference = loadContent(base.filePath(QStringLiteral("schema/reference")),
                                 base.filePath(QStringLiteral("reference")), base, problems);
    data.templ = loadContent(base.filePath(QStringLiteral("schema/config")),
                             base.filePath(QStringLiteral("template")), base, problems);
    // Gets the whole set, so it runs after both the reference and the template content are loaded.
    addWireLayoutRows(data, problems);
    return data;
}

} // namespace q40::dbgen
