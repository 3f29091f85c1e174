#pragma once
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

// The command line of the small programs the build makes (the tools, the workbook reader). Each
// names the options it takes. --help (or -h) prints its usage on standard output and ends the
// program with exit code 0. Anything else it does not know (an unknown option, an option without
// its value, too few or too many other arguments) is refused before any work, with a message and
// the usage on standard error and exit code 2, so that a mistyped option is never taken for a
// file name. "--" ends the options. Header only: some of the programs link nothing but Qt Core.
namespace q40::cli {

struct Option {
    const char* name;          // "--version"
    bool takesValue = false;   // given as "--version 411" or "--version=411"
};

struct Usage {
    const char* program;       // "q40fullfile"
    const char* text;          // the usage lines, each ending in a line feed
    int minPositional = 0;     // the other arguments the program takes
    int maxPositional = 0;
};

struct Arguments {
    std::map<QString, QString> values;   // each option given, with its value ("" for a switch)
    QStringList positional;

    bool has(const char* name) const { return values.count(QString::fromLatin1(name)) > 0; }
    QString value(const char* name, const QString& otherwise = QString()) const
    {
        const auto found = values.find(QString::fromLatin1(name));
        return found == values.end() ? otherwise : found->second;
    }
};

// What the command line asks: run with `args`, or end at once with `exitCode`.
struct Parsed {
    std::optional<Arguments> args;
    int exitCode = 0;
};

// Refuses the command line: the reason and the usage on standard error, exit code 2.
inline Parsed Refuse(const Usage& usage, const QString& reason)
{
    std::fprintf(stderr, "%s: %s\n%s", usage.program, qPrintable(reason), usage.text);
    return {std::nullopt, 2};
}

// Reads the arguments after the program's own name.
inline Parsed ParseArguments(int argc, char** argv, const std::vector<Option>& options, const Usage& usage)
{
    Arguments args;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            args.positional << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(usage.text, stdout);
            return {std::nullopt, 0};
        }
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? arg : arg.left(equals);
        const Option* option = nullptr;
        for (const Option& o : options) {
            if (name == QLatin1String(o.name))
                option = &o;
        }
        if (!option)
            return Refuse(usage, QStringLiteral("unknown option %1").arg(name));
        if (!option->takesValue) {
            if (equals >= 0)
                return Refuse(usage, QStringLiteral("%1 takes no value").arg(name));
            args.values[name] = QString();
        } else if (equals >= 0) {
            args.values[name] = arg.mid(equals + 1);
        } else if (i + 1 < argc) {
            args.values[name] = QFile::decodeName(argv[++i]);
        } else {
            return Refuse(usage, QStringLiteral("%1 needs a value").arg(name));
        }
    }
    const int count = int(args.positional.size());
    if (count < usage.minPositional)
        return Refuse(usage, QStringLiteral("too few arguments"));
    if (count > usage.maxPositional)
        return Refuse(usage, QStringLiteral("unexpected argument %1").arg(args.positional.value(usage.maxPositional)));
    return {std::move(args), 0};
}

} // namespace q40::cli
