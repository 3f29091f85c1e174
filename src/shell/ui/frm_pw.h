#pragma once
#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace q40 {

// The passcode dialog: the log-in step after a configuration (a file, or the system itself) has
// passed its check. Three wrong entries end the program. What follows a correct passcode
// depends on the situation: a file opened off-line, a log-in to the system, a transfer, or the
// log-in on the way to the program-file upload. The entry is never shown nor written anywhere.
class frmPW : public QDialog {
    Q_OBJECT
public:
    explicit frmPW(QWidget* parent = nullptr);

    QLineEdit* txtPassword() const { return m_txtPassword; }
    QPushButton* cmdOk() const { return m_cmdOk; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    int wrongEntries() const { return m_wrongEntries; }

public slots:
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    void reject() override;  // Escape asks like Cancel
    void showEvent(QShowEvent* event) override;

private:
    void refuseWrongEntry();
    void continueAfterPasscode();
    bool userModeHasMmc();
    void unload(int result);

    QLabel* m_lblPrompt = nullptr;
    QLineEdit* m_txtPassword = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    std::uint8_t m_wrongEntries = 0;
};

// The passcode window (frmPW), modal.
void ShowPasscodeDialog();

} // namespace q40
