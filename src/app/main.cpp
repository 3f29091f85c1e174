#include "core/startup.h"
#include "core/ui/frm_start.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/instance_lock.h"
#include "platform/ui/qt_dialog_service.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    q40::QtDialogService dialogService;
    q40::dialogs::ScopedDialogs useQtDialogs(dialogService);

    q40::InstanceLock instance;  // held until the process ends
    if (!q40::Main(instance))
        return 0;
    if (!q40::ShowStartForm())
        return 1;
    return app.exec();
}
