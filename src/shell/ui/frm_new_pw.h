#pragma once
#include "platform/db/recordset.h"
#include "platform/dialogs/dialog_service.h"
#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace q40 {

// The new-file dialog: the country, the fixed system name and the new passcode typed twice.
// OK makes the configuration file named by gFilePath (all or nothing) and opens it off-line, or,
// on-line, hands it to the download's item selection.
class frmNewPW : public QDialog {
    Q_OBJECT
public:
    explicit frmNewPW(QWidget* parent = nullptr);
    ~frmNewPW() override;

    QComboBox* cboCountry() const { return m_cboCountry; }
    QComboBox* cboSystem() const { return m_cboSystem; }
    QLineEdit* txtPassword() const { return m_txtPassword; }
    QLineEdit* txtConfirm() const { return m_txtConfirm; }
    QPushButton* cmdOk() const { return m_cmdOk; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

public slots:
    void cboCountry_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    void reject() override;  // Escape asks like Cancel
    void showEvent(QShowEvent* event) override;

private:
    void fillCountries();
    void addCountrySorted(const QString& name);
    bool acceptPasscode();
    void takeOffLineValues();
    void refusePasscode(int promptId, dialogs::MsgIcon icon, bool clearBoth);

    std::unique_ptr<db::Recordset> m_countries;  // the value list of MMC 812
    QComboBox* m_cboCountry = nullptr;
    QComboBox* m_cboSystem = nullptr;
    QLineEdit* m_txtPassword = nullptr;
    QLineEdit* m_txtConfirm = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

// The new-file window (frmNewPW), modal.
void ShowNewFileDialog();

} // namespace q40
