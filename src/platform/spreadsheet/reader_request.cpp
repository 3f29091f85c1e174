/*
 * Turns a request into the reader program's argument list and such a list back into a request;
 * both sides must keep the same option words and argument order.
 */
#include "platform/spreadsheet/reader_request.h"

namespace q40::spreadsheet {

namespace {

const QString kSheets = QStringLiteral("--sheets");
const QString kRange = QStringLiteral("--range");

} // namespace

QStringList ReaderArguments(const ReaderRequest& request)
{
    if (request.kind == ReaderRequest::Kind::SheetNames)
        return {kSheets, request.path};
    // Rows 1 to 200 of columns 1 to 6 give "A1:F200".
    const QString range = CellRefText({request.range.firstRow, request.range.firstCol}) + u':'
                          + CellRefText({request.range.lastRow, request.range.lastCol});
    return {kRange, request.sheet, range, request.path};
}

std::optional<ReaderRequest> ParseReaderArguments(const QStringList& arguments)
{
    ReaderRequest request;
    if (arguments.size() == 2 && arguments[0] == kSheets) {
        request.kind = ReaderRequest::Kind::SheetNames;
        request.path = arguments[1];
        return request;
    }
    // The count is tested first, so an empty list never reaches arguments[0].
    if (arguments.size() != 4 || arguments[0] != kRange)
        return std::nullopt;
    // Only the range is split, so a colon in the sheet name or path stays intact.
    const QStringList corners = arguments[2].split(u':');
    if (corners.size() != 2)
        return std::nullopt;
    // A corner that ParseRange rejects by throwing becomes the same empty result as a wrong
    // option.
    try {
        request.range = ParseRange(corners[0], corners[1]);
    } catch (const SpreadsheetError&) {
        return std::nullopt;
    }
    request.kind = ReaderRequest::Kind::Range;
    request.sheet = arguments[1];
    request.path = arguments[3];
    return request;
}

QString ReaderUsage()
{
    return QStringLiteral("usage: q40xlsread --sheets WORKBOOK.xls\n"
                          "       q40xlsread --range SHEET A1:F200 WORKBOOK.xls\n");
}

} // namespace q40::spreadsheet
