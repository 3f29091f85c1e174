#include "dbgen/data_check.h"
#include "convert/old_version_file.h"
#include "convert/version_layout.h"
#include "dbgen/db_writer.h"
#include "dbgen/program_field_names.h"
#include "shell/new_file.h"
#include "platform/command_options.h"
#include "platform/db/db_error.h"
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

// q40dbgen: builds the reference database and the template from the text sources in data/,
// or checks those sources.
//   q40dbgen --source DATA_DIR --out DB_DIR   build SheetInfo_Q40.mdb and init_Q40.mdb
//   q40dbgen --check --source DATA_DIR        check the sources, and that the field names this
//                                             program was built with fit them; exit status 1 on
//                                             any problem
//   q40dbgen --old-version N --template init_Q40.mdb --out FILE [--passcode CODE]
//                                             a configuration file of database version N (245
//                                             for V2.45; 101 to 411) in that version's layout,
//                                             to try the conversion of old files with; its
//                                             passcode is CODE (four characters), 1234 when not
//                                             given
namespace {

const q40::cli::Usage kUsage{"q40dbgen",
                             "usage: q40dbgen --source DATA_DIR --out DB_DIR\n"
                             "       q40dbgen --check --source DATA_DIR\n"
                             "       q40dbgen --old-version N --template TEMPLATE --out FILE [--passcode CODE]\n"};

int usage(const QString& reason)
{
    return q40::cli::Refuse(kUsage, reason).exitCode;
}

int report(const q40::dbgen::Problems& problems, const char* what)
{
    QTextStream err(stderr);
    for (const QString& line : problems.lines())
        err << line << '\n';
    err << problems.count() << " problem(s): " << what << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const q40::cli::Parsed parsed = q40::cli::ParseArguments(
        argc, argv,
        {{"--check"}, {"--source", true}, {"--out", true}, {"--template", true}, {"--old-version", true}, {"--passcode", true}},
        kUsage);
    if (!parsed.args)
        return parsed.exitCode;
    QCoreApplication app(argc, argv);
    const q40::cli::Arguments& args = *parsed.args;
    const QString source = args.value("--source");
    const QString out = args.value("--out");
    const bool check = args.has("--check");
    const QString templatePath = args.value("--template");
    const QString passcode = args.value("--passcode", q40::convert::kOldVersionPasscode);
    int oldVersion = 0;
    if (args.has("--old-version")) {
        bool number = false;
        oldVersion = args.value("--old-version").toInt(&number);
        if (!number || !q40::convert::IsKnownLayout(oldVersion))
            return usage(QStringLiteral("--old-version takes a database version from 101 to 411, such as 245"));
    }
    if (oldVersion > 0) {
        if (templatePath.isEmpty() || out.isEmpty())
            return usage(QStringLiteral("--old-version needs --template and --out"));
        if (q40::CheckNewPasscode(passcode, passcode) != q40::NewPasscodeProblem::None) {
            std::fputs("q40dbgen: a passcode has four characters and no blank at either end\n", stderr);
            return 2;
        }
        try {
            q40::convert::WriteOldVersionFile(templatePath, out, oldVersion, passcode);
            return 0;
        } catch (const q40::db::DbError& e) {
            QTextStream(stderr) << e.message() << '\n';
            return 1;
        }
    }
    if (source.isEmpty() || (!check && out.isEmpty()))
        return usage(check ? QStringLiteral("--check needs --source") : QStringLiteral("--source and --out are needed"));

    using namespace q40::dbgen;
    if (check) {
        Problems problems;
        const DataSet data = loadDataSet(source, problems);
        runDataChecks(data, problems);
        Problems names;
        checkFieldNames(data, programFieldNames(), names);
        for (const Problem& p : names.list())
            problems.add(p.where, QStringLiteral("[field names] ") + p.what);
        if (!problems.empty())
            return report(problems, "the data check failed");
        QTextStream(stdout) << "data check passed: " << source << '\n';
        return 0;
    }

    // Building needs data that the database can hold; the consistency checks are the test
    // suite's (q40dbgen --check), so that one inconsistency does not stop every build.
    Problems problems;
    const DataSet data = loadDataSet(source, problems);
    if (!problems.empty())
        return report(problems, "the data cannot be built");
    if (!writeDatabases(data, out, problems))
        return report(problems, "the databases were not written");
    return 0;
}
