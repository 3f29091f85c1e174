#pragma once
#include <QDialog>

class QBoxLayout;
class QLineEdit;
class QPushButton;

// The controls the two passcode dialogs share: a box that shows "*" for every character and
// takes a passcode's four characters, and buttons whose caption is a text number.
namespace q40 {

QLineEdit* MakePasscodeBox(const char* name, QWidget* parent);
// autoDefault is off: Enter in a passcode box is the box's own key.
QPushButton* MakeCaptionButton(const char* name, int textId, QWidget* parent);
// A fixed-size dialog without a close box: it ends only through its own buttons.
void MakeFixedDialog(QDialog* dialog, const char* name, const QString& caption);
// The width a dialog needs for its title bar to show the whole caption: the caption in the
// bold title font, with room for the icon, the margins and the window manager's buttons.
int TitleBarWidth(const QString& caption);
// Keeps a fixed-size dialog whose layout is `layout` at least as wide as its title needs.
void KeepTitleInView(QDialog* dialog, QBoxLayout* layout);

} // namespace q40
