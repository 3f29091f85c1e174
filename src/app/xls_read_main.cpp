// The workbook reader program: reads one .xls workbook with freexl and writes what the import can
// ask of it to standard output (platform/spreadsheet/workbook_process.cpp runs it). A workbook it
// cannot read gives exit code 1 and the reason as the last line on standard error.
#include "platform/command_options.h"
#include "platform/spreadsheet/freexl_reader.h"
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace q40::spreadsheet;
    const q40::cli::Parsed parsed =
        q40::cli::ParseArguments(argc, argv, {}, {"q40xlsread", "usage: q40xlsread WORKBOOK.xls\n", 1, 1});
    if (!parsed.args)
        return parsed.exitCode;
    try {
        const QByteArray dump = WriteDump(DumpWithFreexl(parsed.args->positional.first()));
        if (std::fwrite(dump.constData(), 1, size_t(dump.size()), stdout) != size_t(dump.size())
            || std::fflush(stdout) != 0)
            return 3;
        return 0;
    } catch (const SpreadsheetError& e) {
        std::fprintf(stderr, "\n%s\n", e.what());
        return 1;
    }
}
