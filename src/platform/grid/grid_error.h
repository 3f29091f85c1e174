#pragma once
#include <QString>
#include <stdexcept>

namespace q40 {

// What a control refuses. The numbers are the run-time error numbers the sheet code was
// written against, so a caller that "traps its errors" can tell them apart if it needs to.
enum class ControlErrorCode {
    InvalidPropertyValue = 380,  // a negative count, an unknown mode, a size beyond the limits
    SubscriptOutOfRange = 381,   // a row, column or list index outside the control
};

// Raised by the grid, selector and list models instead of touching memory they do not own.
class ControlError : public std::runtime_error {
public:
    ControlError(ControlErrorCode code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(code), message_(message) {}
    ControlErrorCode code() const { return code_; }
    const QString& message() const { return message_; }

private:
    ControlErrorCode code_;
    QString message_;
};

} // namespace q40
