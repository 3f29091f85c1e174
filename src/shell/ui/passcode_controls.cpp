/*
 * Builds the parts of a passcode dialog: a masked input box, buttons without a caption as yet, the
 * fixed modal frame, and a minimum width taken from the title. KeepTitleInView reads the window
 * title, so MakeFixedDialog has to set it first.
 */
#include "shell/ui/passcode_controls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

namespace q40 {

namespace {
constexpr int kPasscodeCharacters = 4;
// The window's icon, the margins of the title and the buttons beside it, in pixels.
constexpr int kTitleBarExtras = 120;
} // namespace

QLineEdit* MakePasscodeBox(const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(kPasscodeCharacters);
    return box;
}

QPushButton* MakeCaptionButton(const char* name, int textId, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // Only the text number is kept here; the caption is still empty when the button is returned.
    button->setProperty("tag", QString::number(textId));
    button->setAutoDefault(false);
    return button;
}

void MakeFixedDialog(QDialog* dialog, const char* name, const QString& caption)
{
    dialog->setObjectName(QLatin1String(name));
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setModal(true);
    dialog->setWindowTitle(caption);
}

int TitleBarWidth(const QString& caption)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarExtras;
}

void KeepTitleInView(QDialog* dialog, QBoxLayout* layout)
{
    const QMargins margins = layout->contentsMargins();
    // A strut limits the size across the box, so this sets a width only for a vertical layout. The
    // margins come on top of it: a title needing 300 with margins of 9 and 9 gives a strut of 282.
    layout->addStrut(TitleBarWidth(dialog->windowTitle()) - margins.left() - margins.right());
}

} // namespace q40
