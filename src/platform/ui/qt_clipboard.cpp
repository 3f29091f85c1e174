/*
 * Forwards clipboard calls to Qt's application clipboard, fetched anew each time.
 */
#include "platform/ui/qt_clipboard.h"
#include <QClipboard>
#include <QGuiApplication>

namespace q40 {

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void InstallQtClipboard()
{
    // Static, so the pointer given to SetClipboard outlives this call.
    static QtClipboard desktop;
    SetClipboard(&desktop);
}

} // namespace q40
