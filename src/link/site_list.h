#pragma once
#include "platform/grid/control_models.h"
#include "platform/grid/grid_model.h"
#include <QObject>
#include <QString>
#include <optional>

// The site list dialog frmLink without its widgets: the sites of comm_info (kind 1) in the grid
// grdList, the applied site (lblAddr, lblTel) that OK stores as the link's target, the
// remembered site (lblTemp(0), lblTemp(1)) that Delete acts on, the new-site boxes (txtAddr,
// txtTel) and the buttons' states. frmLink (link/ui) draws it; tests drive it directly.
//
// Mended beside the dialog's old rules: an address is stored in its canonical dotted form
// (192.168.001.010 is stored as 192.168.1.10, so that no part is read as octal later); Delete
// removes the one site it names (name and address), not every site of that name; Update
// replaces the list in one transaction, so a failure loses no site.
namespace q40::link {

// Reading the address typed for a new site: four dotted decimal parts of 0..255, or twelve
// digits in four groups of three.
enum class NewAddressError { None,
                             NeedsDigits /* 2396 */,
                             PartOutOfRange /* 2025 */,
                             BadForm /* 2033 */ };
struct NewAddress {
    NewAddressError error = NewAddressError::None;
    QString canonical;  // the four values in decimal joined by "."
};
NewAddress CheckNewSiteAddress(const QString& typed);

// The grid's reading of an edited address: the parts before the first, second and third dot
// fill the first three places, the part after the last dot the fourth; places not filled and
// empty parts are 0. None when a part is above 255, is not a number, or there are more than
// three dots.
std::optional<QString> NormaliseGridAddress(const QString& text);

class SiteListForm : public QObject {
    Q_OBJECT
public:
    enum class Control { None,
                         NameBox,
                         AddressBox,
                         Grid };
    static constexpr int kNameMaxLength = 50;
    static constexpr int kFindFromSites = 11;

    explicit SiteListForm(QObject* parent = nullptr);

    // The window's load: columns, titles, flags, then the list.
    void load();
    // DispLinkListIntoGrid: the sites again, the applied site from the stored address.
    void DispLinkListIntoGrid();

    GridModel& grdList() { return grid_; }
    LabelModel& lblAddr() { return appliedName_; }
    LabelModel& lblTel() { return appliedAddress_; }
    LabelModel& lblTemp(int i) { return i == 0 ? rememberedName_ : rememberedAddress_; }
    TextBoxModel& txtAddr() { return newName_; }
    TextBoxModel& txtTel() { return newAddress_; }

    bool applyEnabled() const { return applyEnabled_; }
    bool deleteEnabled() const { return deleteEnabled_; }
    bool updateEnabled() const { return updateEnabled_; }
    bool findEnabled() const { return findEnabled_; }
    bool siteChanged() const { return siteChanged_; }
    Control focus() const { return focus_; }
    bool finished() const { return finished_; }
    // The IP box takes 15 characters while its text holds a ".", 12 otherwise.
    int txtTelMaxLength() const;

    // Buttons.
    void cmdAddClick();
    void cmdSelectClick();   // Apply
    void cmdOkClick();
    void cmdCloseClick();
    void cmdDeleteClick();
    void cmdUpdateClick();
    void cmdFindClick();

    // Keys: the window sees every character first (Ctrl+F is Find anywhere); the boxes move the
    // focus. Each returns true when it took the key.
    bool formKeyPress(int keyAscii);
    bool txtAddrKeyDown(int keyCode);
    bool txtTelKeyDown(int keyCode);

signals:
    void stateChanged();     // buttons, focus or finished changed
    void closeRequested();

private:
    void setButtons(bool on);
    void setFocus(Control control);
    void remember(int row);
    void showDbFailure();
    void onKeyDown(int& keyCode, int shift);
    void onBeforeEdit(int row, int col, bool& cancel);
    void onKeyPressEdit(int row, int col, int& keyAscii);
    void onAfterEdit(int row, int col);
    void onClick();
    int siteRows() const { return grid_.rows() - 1; }

    GridModel grid_;
    LabelModel appliedName_;
    LabelModel appliedAddress_;
    LabelModel rememberedName_;
    LabelModel rememberedAddress_;
    TextBoxModel newName_;
    TextBoxModel newAddress_;
    bool applyEnabled_ = false;
    bool deleteEnabled_ = false;
    bool updateEnabled_ = false;
    bool findEnabled_ = false;
    bool siteChanged_ = false;
    bool finished_ = false;
    Control focus_ = Control::None;
    QString textBeforeEdit_;
};

} // namespace q40::link
