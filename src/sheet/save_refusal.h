#pragma once
#include <QString>
#include <stdexcept>

// A save that refuses what a cell holds. The save procedure throws it with a text naming the
// cell and the reason; the save dispatcher rolls everything back, shows that text above its
// own "nothing was written" message and keeps the sheet changed.
namespace q40 {

class SaveRefusal : public std::runtime_error {
public:
    explicit SaveRefusal(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace q40
