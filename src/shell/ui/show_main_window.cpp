#include "shell/ui/show_main_window.h"
#include "shell/ui/mdi_konfo.h"
#include <QCoreApplication>
#include <QStringList>

namespace q40 {

void ShowMainWindow()
{
    // The switches are read as one text, as the program was given them after its own path.
    ShowMainWindow(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
}

void ShowMainWindow(const QString& commandLine)
{
    auto* window = new mdiKonfo;
    window->Form_Load(commandLine);
}

void DestroyMainWindow()
{
    delete MainWindow();
}

} // namespace q40
