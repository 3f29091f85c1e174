#pragma once
#include <QString>

// The system clipboard as the program uses it: plain text only. The windowed program installs
// the desktop's clipboard (platform/ui/qt_clipboard.h); until then, and in tests, a clipboard of
// the process's own stands in, so the sheet commands never need a display.
namespace q40 {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

// A clipboard that lives in the process.
class MemoryClipboard : public Clipboard {
public:
    void clear() override { text_.clear(); }
    void setText(const QString& text) override { text_ = text; }
    QString text() const override { return text_; }

private:
    QString text_;
};

// The clipboard in use.
Clipboard& clipboard();
// Makes `board` the clipboard in use (not owned); null goes back to the process's own.
void SetClipboard(Clipboard* board);

// Uses a clipboard for the length of a scope (tests).
class ScopedClipboard {
public:
    explicit ScopedClipboard(Clipboard& board) { SetClipboard(&board); }
    ~ScopedClipboard() { SetClipboard(nullptr); }
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;
};

} // namespace q40
