#pragma once
class QWidget;

namespace q40 {

// For a window just loaded: every child whose "tag" property holds a text number gets that
// language text as its caption. The window's own title is left to the window.
void SetFormCaptions(QWidget* form);

} // namespace q40
