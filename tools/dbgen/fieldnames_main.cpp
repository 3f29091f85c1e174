/*
 * Generates the two field name texts from the configuration and reference catalogues and stores
 * them in the output folder. Arguments are checked first, then both catalogues are read and passed
 * to fieldNameFiles, with one shared Problems collecting from all three calls. Any problem ends
 * the run before a file is touched, so the earlier output stays in place. The exit status is 1 for
 * such problems and for failed writes.
 */
#include "dbgen/catalogue.h"
#include "dbgen/field_names.h"
#include "platform/command_options.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

// q40fieldnames: writes the header of named field positions from the catalogues of data/schema.
//   q40fieldnames --source DATA_DIR --out DIR   DIR/field_positions.h and DIR/field_position_list.inc
// A file whose text is unchanged is not rewritten, so a change of rows or comments rebuilds nothing.
namespace {

// Compares encoded bytes, not strings, with what is on disk. A match returns before the file is
// opened for writing, which keeps its modification time and so spares dependent sources a rebuild.
bool writeIfChanged(const QString& path, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
        return true;
    // The file may still be open for reading here, and it has to be closed before it can be
    // reopened for writing.
    file.close();
    // Writes are buffered, so a full disk may show only at flush; success needs that step too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    const q40::cli::Usage usage{"q40fieldnames", "usage: q40fieldnames --source DATA_DIR --out DIR\n"};
    const q40::cli::Parsed parsed =
        q40::cli::ParseArguments(argc, argv, {{"--source", true}, {"--out", true}}, usage);
    if (!parsed.args)
        return parsed.exitCode;
    if (!parsed.args->has("--source") || !parsed.args->has("--out"))
        return q40::cli::Refuse(usage, QStringLiteral("--source and --out are needed")).exitCode;
    QCoreApplication app(argc, argv);
    using namespace q40::dbgen;
    const QDir data(parsed.args->value("--source"));
    Problems problems;
    const Catalogue config = readCatalogue(data.filePath(QStringLiteral("schema/config")), data.path(), problems);
    const Catalogue reference = readCatalogue(data.filePath(QStringLiteral("schema/reference")), data.path(), problems);
    const FieldNameFiles files = fieldNameFiles({&config, &reference}, problems);
    QTextStream err(stderr);
    if (!problems.empty()) {
        for (const QString& line : problems.lines())
            err << line << '\n';
        err << problems.count() << " problem(s): the field names were not written\n";
        return 1;
    }
    const QDir out(parsed.args->value("--out"));
    if (!QDir().mkpath(out.path()) || !writeIfChanged(out.filePath(QStringLiteral("field_positions.h")), files.header) || !writeIfChanged(out.filePath(QStringLiteral("field_position_list.inc")), files.list)) {
        err << "cannot write the field names to " << out.path() << '\n';
        return 1;
    }
    return 0;
}
