// The workbook reader program: reads one .xls workbook with freexl and writes what the import
// asks of it to standard output (platform/spreadsheet/reader_request.h says what can be asked,
// reader_answer.h how it is answered; platform/spreadsheet/workbook_process.cpp runs it). A
// workbook it cannot read gives an error frame, exit code 1 and the reason as the last line on
// standard error.
#include "platform/spreadsheet/freexl_reader.h"
#include "platform/spreadsheet/reader_answer.h"
#include <QFile>
#include <cstdio>

namespace {

using namespace q40::spreadsheet;

// Room for many rows between writes; the program that asks counts rows as they come.
constexpr size_t kOutputBuffer = 64 * 1024;

bool write(const QByteArray& frame)
{
    return std::fwrite(frame.constData(), 1, size_t(frame.size()), stdout) == size_t(frame.size());
}

// False when standard output could not be written.
bool answer(const ReaderRequest& request)
{
    bool written = true;
    if (request.kind == ReaderRequest::Kind::SheetNames) {
        written = write(SheetNamesFrame(SheetNamesWithFreexl(request.path)));
    } else {
        const auto book = OpenWithFreexl(request.path);
        ForEachRangeRow(*book, request.sheet, request.range, [&written](QStringList&& cells) {
            written = written && write(RowFrame(cells));
        });
    }
    return written && write(EndFrame()) && std::fflush(stdout) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const QString first = arguments.value(0);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        std::fputs(ReaderUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    const auto request = ParseReaderArguments(arguments);
    if (!request) {
        if (first.startsWith(QLatin1Char('-')) && first != QLatin1String("--sheets") && first != QLatin1String("--range"))
            std::fprintf(stderr, "q40xlsread: unknown option '%s'\n", qPrintable(first));
        std::fputs(ReaderUsage().toLocal8Bit().constData(), stderr);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOFBF, kOutputBuffer);
    try {
        return answer(*request) ? 0 : 3;
    } catch (const SpreadsheetError& e) {
        write(ErrorFrame(e));
        std::fflush(stdout);
        std::fprintf(stderr, "\n%s\n", e.what());
        return 1;
    }
}
