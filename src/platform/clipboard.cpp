/*
 * Hands out the installed clipboard, or one held in the process while none is installed.
 */
#include "platform/clipboard.h"

namespace q40 {

namespace {

Clipboard*& installed()
{
    static Clipboard* board = nullptr;
    return board;
}

} // namespace

Clipboard& clipboard()
{
    static MemoryClipboard own;
    return installed() ? *installed() : own;
}

void SetClipboard(Clipboard* board)
{
    installed() = board;
}

} // namespace q40
