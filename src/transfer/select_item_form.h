#pragma once
#include "platform/grid/combo_model.h"
#include "platform/grid/grid_model.h"
#include <QObject>

// The item selection frmSelectItem without its widgets: the hundred-groups of MMCs (cboKinds),
// one check box per offered item (grdMMC), select-all (chkAll) and, for an upload, the
// verification box (chkUpload). The entries and their choice live in gLoadItems.
namespace q40::transfer {

class SelectItemForm : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 6075;
    static constexpr int kHeight = 5700;
    static constexpr int kIndexCol = 0;
    static constexpr int kMmcCol = 1;
    static constexpr int kTitleCol = 2;
    static constexpr int kCheckCol = 3;

    explicit SelectItemForm(QObject* parent = nullptr);

    // Form_Load: captions, the groups, the verification box, the grid, the offered items, group
    // "100". A reference database that cannot be read leaves the list as far as it was read.
    void Form_Load();

    QString caption() const { return caption_; }
    QString lblKinds() const { return kindsLabel_; }
    QString chkAllCaption() const { return allCaption_; }
    QString chkUploadCaption() const { return uploadCaption_; }
    QString buttonCaption(int index) const { return index == 0 ? goCaption_ : cancelCaption_; }
    ComboModel& cboKinds() { return kinds_; }
    GridModel& grdMMC() { return grid_; }
    bool chkAll() const { return all_; }
    bool chkUpload() const { return verify_; }
    bool chkUploadEnabled() const { return verifyEnabled_; }

    void cboKinds_Click() { DispItemListIntoGrid(); }
    void DispItemListIntoGrid();
    void chkAll_Click(bool checked);
    void chkUpload_Click(bool checked);
    void grdMMC_Click();
    void grdMMC_DblClick();
    void grdMMC_LostFocus();
    // Records the button and asks the window to close; the job runs once it has (RunTransferJob).
    void cmdButton_Click(int index);
    int pressedButton() const { return pressed_; }

signals:
    void changed();
    void closeRequested();

private:
    // The MMC's description hides its row from this transfer (MmcTransfer::hiddenFromSelection).
    bool hidesRow(int mmc) const;
    QString caption_, kindsLabel_, allCaption_, uploadCaption_, goCaption_, cancelCaption_;
    ComboModel kinds_;
    GridModel grid_;
    bool all_ = true;
    bool verify_ = false;
    bool verifyEnabled_ = false;
    int pressed_ = -1;
};

// What the selection's buttons start once the window has closed (frmSelectItem.cmdButton_Click):
// 0 the transfer of gTransferMode, anything else only the end step.
void RunTransferJob(int button);

} // namespace q40::transfer
