#include "shell/ui/show_main_window.h"
#include "shell/ui/mdi_konfo.h"
#include <QCoreApplication>
#include <QStringList>

namespace q40 {

void ShowMainWindow()
{
    auto* window = new mdiKonfo;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The switches are read as one text, as the program was given them after its own path.
    window->Form_Load(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
}

} // namespace q40
