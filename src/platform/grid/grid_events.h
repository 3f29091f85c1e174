#pragma once
#include <functional>

namespace q40 {

// The grid's events, each with one handler (the window that owns the grid sets them).
// Order while the user edits a cell: cell entry (also when code calls Select) ->
// before-edit (may cancel) -> key-press for every key, before the key reaches the editor
// (setting the key to 0 refuses it) -> after-edit, once the new text is in the cell.
// Key-down fires for keys pressed while no editor is open, before the grid acts on them.
// A check-box cell is edited by toggling it: before-edit (may cancel) -> the new state ->
// after-edit; no editor opens and no key-press fires.
struct GridEvents {
    std::function<void()> enterCell;                                  // reads Row and Col
    std::function<void(int row, int col, bool& cancel)> beforeEdit;
    std::function<void(int row, int col, int& keyAscii)> keyPressEdit;
    std::function<void(int row, int col)> afterEdit;
    std::function<void()> click;
    std::function<void()> dblClick;
    std::function<void(int& keyCode, int shift)> keyDown;             // shift: 1 Shift, 2 Ctrl, 4 Alt
    std::function<void(int row, int col)> cellButtonClick;            // the "..." button of a cell
};

// Key codes of the key-down events (the window system's virtual key numbers).
namespace VbKey {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F12 = 123;
} // namespace VbKey

namespace VbShift {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
} // namespace VbShift

} // namespace q40
