#pragma once
#include "platform/grid/control_models.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/list_box_model.h"
#include <QObject>
#include <memory>
#include <vector>

namespace q40::db { class Database; }

// The transfer window frmLoad without its widgets: the item list (lstLoad), the item and total
// bars (prgMmc, prgAll), the counter, the state line, Cancel/Close, and for a verified upload the
// step table (grdStatus) and the results (grdMMC), from which a "Not Same" item opens the table
// comparison. The plain transfers of the driver write into it; the verified upload runs in it.
namespace q40::transfer {

class LoadForm : public QObject {
    Q_OBJECT
public:
    static constexpr int kPlainHeight = 4635;
    static constexpr int kVerifyHeight = 5970;
    static constexpr std::int32_t kNotSameColor = 0xFFBBBB;  // light blue
    static constexpr std::int32_t kNoDataColor = 0xAAAAFF;   // light red
    static const QString kSame;
    static const QString kNotSame;
    static const QString kNoData;

    explicit LoadForm(QObject* parent = nullptr);
    ~LoadForm() override;

    // Form_Load: lays the window out for gTransferMode and gVerifyAfterUpload.
    void Form_Load();

    ListBoxModel& lstLoad() { return list_; }
    GridModel& grdMMC() { return results_; }
    GridModel& grdStatus() { return steps_; }
    ProgressBarModel& prgMmc() { return itemBar_; }
    ProgressBarModel& prgAll() { return totalBar_; }
    LabelModel& lblCount() { return count_; }
    LabelModel& lblLoad() { return state_; }
    LabelModel& Label1() { return summary_; }

    // The window's title: what the job is (upload or download).
    QString caption() const { return caption_; }
    QString cancelCaption() const { return cancelCaption_; }
    bool cancelEnabled() const { return cancelEnabled_; }
    int height() const { return height_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Cancel was pressed while a job ran (kept apart from the link's flag, which each new
    // exchange clears).
    bool cancelRequested() const { return cancelRequested_; }

    // The window's handlers.
    void cmdCancel_Click();
    void grdMMC_BeforeEdit(int row, int col, bool& cancel);
    void grdMMC_DblClick();
    void grdMMC_CellButtonClick(int row, int col) { grdMMC_DblClick(); }

    // The upload with read-back verification, in this window (frmLoad.UploadAndVerify).
    void UploadAndVerify();

    // One step of a transfer: the item bar to 0, line i current, the total bar and counter.
    void showItem(int index, int count);

signals:
    void changed();

private:
    enum class Outcome { Completed,
                         Cancelled,
                         Failed };
    bool verifyOneRun();
    void commonEnd();
    void linkFailure(int index, int promptText, int titleText);
    Outcome uploadStep(std::vector<bool>& hasData);
    Outcome readBackStep(const std::vector<bool>& hasData);
    void verifyStep(const std::vector<bool>& hasData);

    ListBoxModel list_;
    GridModel results_;
    GridModel steps_;
    ProgressBarModel itemBar_;
    ProgressBarModel totalBar_;
    LabelModel count_, state_, summary_;
    QString caption_;
    QString cancelCaption_;
    bool cancelEnabled_ = true;
    bool cancelRequested_ = false;
    bool enabled_ = true;
    int height_ = kPlainHeight;
    std::unique_ptr<db::Database> fileDb_;
};

// Whole seconds of a step as the step table shows them: "mm : ss", the minutes cut to their last
// two digits.
QString StepTimeText(int seconds);
// The elapsed time at the end of a plain transfer: " [ m : ss ]".
QString TransferTimeText(int seconds);
// Milliseconds since some fixed moment (GetTickCount).
qint64 TickCount();

} // namespace q40::transfer
