#pragma once
#include "platform/dialogs/dialog_service.h"
#include <vector>

class QMessageBox;
class QWidget;

namespace q40 {

// Shows the program's questions with Qt's standard dialogs, over the active window.
class QtDialogService : public dialogs::DialogService {
public:
    dialogs::MsgResult messageBox(const QString& prompt, const QString& title, dialogs::MsgIcon icon,
                                  dialogs::MsgButtons buttons) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const dialogs::FileDialogRequest& request) override;
    QString saveFile(const dialogs::FileDialogRequest& request) override;
    std::optional<qint32> chooseColor(const QString& title, qint32 startColor) override;
    int showModal(const QString& formName, QObject* form) override;
    void endOpenQuestions() override;

private:
    struct OpenBox {
        QMessageBox* box;
        bool ended = false;
    };
    std::vector<OpenBox*> openBoxes_;   // the message boxes up, innermost last
};

// The name filters that QFileDialog expects for a "desc|pattern|..." filter: one per pair, its
// patterns in parentheses ("*.*" becomes "*", which matches names without a dot too).
QStringList qtNameFilters(const QString& vbFilter);

} // namespace q40
