#include "shell/ui/show_main_window.h"
#include <QMainWindow>

namespace q40 {

void ShowMainWindow()
{
    // A bare frame until the main window with its menus, tree and status bar is in.
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Dalvora Q40"));
    window->resize(1024, 700);
    window->show();
}

} // namespace q40
