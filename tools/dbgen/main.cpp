#include "dbgen/data_check.h"
#include "convert/old_version_file.h"
#include "dbgen/db_writer.h"
#include "shell/new_file.h"
#include "platform/db/db_error.h"
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

// q40dbgen: builds the reference database and the template from the text sources in data/,
// or checks those sources.
//   q40dbgen --source DATA_DIR --out DB_DIR   build SheetInfo_Q40.mdb and init_Q40.mdb
//   q40dbgen --check --source DATA_DIR        check the sources; exit status 1 on any problem
//   q40dbgen --old-version N --template init_Q40.mdb --out FILE [--passcode CODE]
//                                             a configuration file of database version N (245
//                                             for V2.45) in that version's layout, to try the
//                                             conversion of old files with; its passcode is
//                                             CODE (four characters), 1234 when not given
namespace {

int usage()
{
    std::fputs("usage: q40dbgen --source DATA_DIR --out DB_DIR\n"
               "       q40dbgen --check --source DATA_DIR\n"
               "       q40dbgen --old-version N --template TEMPLATE --out FILE [--passcode CODE]\n", stderr);
    return 2;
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
    QCoreApplication app(argc, argv);
    QString source;
    QString out;
    bool check = false;
    QString templatePath;
    int oldVersion = 0;
    QString passcode = q40::convert::kOldVersionPasscode;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--check"))
            check = true;
        else if (args[i] == QLatin1String("--source") && i + 1 < args.size())
            source = args[++i];
        else if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == QLatin1String("--template") && i + 1 < args.size())
            templatePath = args[++i];
        else if (args[i] == QLatin1String("--old-version") && i + 1 < args.size())
            oldVersion = args[++i].toInt();
        else if (args[i] == QLatin1String("--passcode") && i + 1 < args.size())
            passcode = args[++i];
        else
            return usage();
    }
    if (oldVersion > 0) {
        if (templatePath.isEmpty() || out.isEmpty())
            return usage();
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
        return usage();

    using namespace q40::dbgen;
    if (check) {
        const Problems problems = checkDataFolder(source);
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
