#pragma once
#include "platform/spreadsheet/reader_request.h"
#include <QByteArray>

// What the workbook reader program writes to standard output, frame by frame, so that the
// program that asked can take each row as it comes: for a sheet list one frame of names, for a
// range one frame per row of the range; then an end frame. A read that fails ends instead with an
// error frame: the SpreadsheetError's number and message. A frame is its length and its kind (a
// byte), then its content: a list of texts is its count and each text's length in bytes and its
// UTF-16 code units, least significant byte first;
// numbers are 4 bytes, most significant first.
namespace q40::spreadsheet {

QByteArray SheetNamesFrame(const QStringList& names);
QByteArray RowFrame(const QStringList& cells);
QByteArray EndFrame();
QByteArray ErrorFrame(const SpreadsheetError& error);

// An answer read as its bytes arrive, held to what was asked: the names once, or every row of
// the range with a cell for every column, then the end (or an error), and nothing after it.
class AnswerReader {
public:
    explicit AnswerReader(const ReaderRequest& request);

    // Throws SpreadsheetError(CannotOpen) when the bytes are no such answer.
    void append(const QByteArray& bytes);
    // The end frame, or an error frame, has come.
    bool complete() const { return complete_; }
    // The error the reader program reported, if it did.
    const std::optional<SpreadsheetError>& error() const { return error_; }
    int rowsRead() const { return int(rows_.size()); }

    QStringList takeSheetNames() { return std::move(names_); }
    std::vector<QStringList> takeRows() { return std::move(rows_); }

private:
    void takeFrame(const char* frame, qsizetype size);

    ReaderRequest request_;
    QByteArray pending_;
    QStringList names_;
    bool namesRead_ = false;
    std::vector<QStringList> rows_;
    bool complete_ = false;
    std::optional<SpreadsheetError> error_;
};

} // namespace q40::spreadsheet
