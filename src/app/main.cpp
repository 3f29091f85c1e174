/*
 * Brings up the Qt application and its dialog service, runs the installers, then passes through
 * Main and the start form to the event loop. A false from Main exits with 0, a false from
 * ShowStartForm with 1.
 */
#include "core/startup.h"
#include "core/ui/frm_start.h"
#include "app/install_program.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/instance_lock.h"
#include "platform/ui/qt_dialog_service.h"
#include "shell/ui/show_main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    q40::QtDialogService dialogService;
    q40::dialogs::ScopedDialogs useQtDialogs(dialogService);
    q40::InstallProgram();

    // Static, so that it is released on every way out, std::exit included.
    static q40::InstanceLock instance;
    if (!q40::Main(instance))
        return 0;
    if (!q40::ShowStartForm())
        return 1;
    const int result = app.exec();
    // Runs while the application object still exists.
    q40::DestroyMainWindow();
    return result;
}
