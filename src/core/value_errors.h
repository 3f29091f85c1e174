#pragma once
#include <QString>
#include <stdexcept>

namespace q40 {

// A value that does not fit where it goes. The conversions and the wire packers raise it
// and leave the handling to their callers (the link's record routine, a sheet's save).
class ConversionError : public std::runtime_error {
public:
    enum class Kind {
        Overflow,         // a number outside the range of its target type
        TypeMismatch,     // a value that is no number where a number is needed
        InvalidArgument,  // an argument the operation refuses (a text too long for its width)
    };
    ConversionError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// An index outside a fixed table, a buffer or a frame. Nothing is read or written there.
class IndexError : public std::out_of_range {
public:
    explicit IndexError(const QString& message) : std::out_of_range(message.toStdString()) {}
};

} // namespace q40
