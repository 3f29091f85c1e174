// The workbook reader program: reads one .xls workbook with freexl and writes what the import can
// ask of it to standard output (platform/spreadsheet/workbook_process.cpp runs it). A workbook it
// cannot read gives exit code 1 and the reason as the last line on standard error.
#include "platform/spreadsheet/freexl_reader.h"
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace q40::spreadsheet;
    if (argc != 2) {
        std::fputs("usage: q40xlsread WORKBOOK.xls\n", stderr);
        return 2;
    }
    try {
        const QByteArray dump = WriteDump(DumpWithFreexl(QFile::decodeName(argv[1])));
        if (std::fwrite(dump.constData(), 1, size_t(dump.size()), stdout) != size_t(dump.size())
            || std::fflush(stdout) != 0)
            return 3;
        return 0;
    } catch (const SpreadsheetError& e) {
        std::fprintf(stderr, "\n%s\n", e.what());
        return 1;
    }
}
