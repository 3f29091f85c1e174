#pragma once
#include "platform/clipboard.h"

namespace q40 {

// The desktop's clipboard, plain text.
class QtClipboard : public Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
    QString text() const override;
};

// Makes the desktop's clipboard the one in use (once; later calls change nothing).
void InstallQtClipboard();

} // namespace q40
