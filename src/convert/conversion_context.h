#pragma once
#include <QString>
#include <stdexcept>

namespace q40::convert {

class ConversionLog;

// What the steps work on: the scratch copy of the file being converted (never the customer's
// file itself), the template the tables are re-created from, and the open conversion log.
struct ConversionContext {
    QString filePath;
    QString templatePath;
    ConversionLog* log = nullptr;
};

// An action that could not be done: the conversion stops and the file stays as it was.
class ConversionFailure : public std::runtime_error {
public:
    explicit ConversionFailure(const QString& what) : std::runtime_error(what.toStdString()), text_(what) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace q40::convert
