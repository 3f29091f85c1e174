/*
 * Turns Qt key events into the numbers that the grid's and list box's key events carry. One key
 * press has two separate readings: a key code for the key itself and a character code for what it
 * types, with the modifiers as a bit mask beside the first. The views fire key-down with the key
 * code, then, unless it was swallowed, go on to the character code. In both readings 0 means there
 * is nothing to report. The functions keep no state and only read the event.
 */
#include "platform/ui/key_codes.h"
#include "platform/grid/grid_events.h"

namespace q40 {

// The bits add up, so Shift with Ctrl gives 3. Other modifiers, such as Meta or the keypad flag,
// are left out.
int vbShiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= VbShift::Shift;
    if (modifiers & Qt::ControlModifier)
        shift |= VbShift::Ctrl;
    if (modifiers & Qt::AltModifier)
        shift |= VbShift::Alt;
    return shift;
}

int vbKeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // Must precede the plain digit test, since Qt uses the same key for both: 5 gives 101 on the
    // keypad and 53 on the main row.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;   // the same numbers
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key;
    // Both numberings run without gaps, so F3 becomes F1 + 2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VbKey::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VbKey::Back;
    // Shift+Tab reports the same code as Tab; the difference shows only in the shift state.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VbKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VbKey::Return;
    case Qt::Key_Shift: return VbKey::Shift;
    case Qt::Key_Control: return VbKey::Control;
    case Qt::Key_Alt: return VbKey::Menu;
    case Qt::Key_Escape: return VbKey::Escape;
    case Qt::Key_Space: return VbKey::Space;
    case Qt::Key_PageUp: return VbKey::PageUp;
    case Qt::Key_PageDown: return VbKey::PageDown;
    case Qt::Key_End: return VbKey::End;
    case Qt::Key_Home: return VbKey::Home;
    case Qt::Key_Left: return VbKey::Left;
    case Qt::Key_Up: return VbKey::Up;
    case Qt::Key_Right: return VbKey::Right;
    case Qt::Key_Down: return VbKey::Down;
    case Qt::Key_Insert: return VbKey::Insert;
    case Qt::Key_Delete: return VbKey::Delete;
    // Off the keypad the asterisk counts as the shifted 8 key.
    case Qt::Key_Asterisk: return keypad ? 106 : '8';
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    // Shifted symbols of the digit row report the digit key.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

int vbKeyAscii(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    // Worked out from the key, not from the event's text: Ctrl+C gives 67 - 65 + 1 = 3.
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return event->key() - Qt::Key_A + 1;
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const char32_t code = text.toUcs4().value(0);
    // Only the first code point counts. Control characters and 127 (Delete) become 0, so such keys
    // are treated as typing nothing.
    return code >= 32 && code != 127 ? int(code) : 0;
}

} // namespace q40
