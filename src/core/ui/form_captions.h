#pragma once
class QLabel;
class QPushButton;
class QWidget;

namespace q40 {

// For a window just loaded: every child (at any depth) whose "tag" property holds a text
// number gets that language text as its caption (a label's or button's text, a group box's
// title). A blank tag leaves the design-time caption. The window's own title is left to the
// window. A tag on a widget that has no caption throws std::logic_error: a design fault that
// must show up at once.
void SetFormCaptions(QWidget* form);

// A label and a button whose caption SetFormCaptions gives from text `textId`. The button is
// never the default one, so that Enter in a window's text boxes presses nothing by itself.
QLabel* TaggedLabel(int textId, QWidget* parent);
QPushButton* TaggedButton(int textId, QWidget* parent);

} // namespace q40
