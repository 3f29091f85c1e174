#pragma once
#include "core/mmc_list.h"
#include "platform/grid/combo_model.h"
#include "platform/grid/grid_model.h"
#include <QObject>

// The print-to-file dialog frmPrintFile without its widgets: the MMCs that can be printed
// (kind-3 list), grouped by hundreds (cboKinds), one tick per MMC (grdMMC), select-all
// (chkAll), the target path (lblPath) and the run with its status line, counter and progress.
namespace q40 {

class PrintFileForm : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 6105;
    static constexpr int kHeight = 5910;
    static constexpr int kIndexCol = 0;
    static constexpr int kTitleCol = 1;
    static constexpr int kCheckCol = 2;

    explicit PrintFileForm(QObject* parent = nullptr);

    // Captions, the default path, the hundreds, the grid, the list with nothing ticked,
    // hundred "100". A reference database that cannot be read leaves the list as far as read.
    void Form_Load();

    QString caption() const { return caption_; }
    QString buttonCaption(int index) const { return index == 0 ? printCaption_ : cancelCaption_; }
    QString chkAllCaption() const { return allCaption_; }
    ComboModel& cboKinds() { return kinds_; }
    GridModel& grdMMC() { return grid_; }
    const MmcList& list() const { return list_; }
    bool chkAll() const { return all_; }
    QString lblPath() const { return path_; }
    // The path label as code sets it; a path set so is asked about before it is replaced.
    void setLblPath(const QString& path)
    {
        path_ = path;
        pathChosen_ = false;
        emit changed();
    }
    QString lblMmc() const { return status_; }
    QString lblCount() const { return count_; }
    bool progressVisible() const { return progressVisible_; }
    int progressMax() const { return progressMax_; }
    int progressValue() const { return progressValue_; }
    // False while a run goes on: only Cancel is offered then.
    bool enabled() const { return enabled_; }
    bool running() const { return running_; }

    // The default target: Database.txt in the user's data folder.
    static QString DefaultPath();

    void cboKinds_Click() { DispMmcListIntoGrid(); }
    void DispMmcListIntoGrid();
    void chkAll_Click(bool checked);
    void grdMMC_Click();
    void grdMMC_DblClick();
    void grdMMC_LostFocus();
    void cmdPath_Click();
    // 0 Print, 1 Cancel. Cancel during a run stops it once the MMC being written is whole: the
    // file ends with a line naming the last MMC written, and the dialog stays open.
    void cmdButton_Click(int index);

signals:
    void changed();
    // The status line, counter or progress changed during a run: draw them at once.
    void progress();
    void closeRequested();

private:
    void print();
    bool confirmDefaultPath();
    void setProgress(int done, int total, const QString& text);
    // Lets the window system draw the status and hand over a click on Cancel.
    void yieldToWindows();

    QString caption_, printCaption_, cancelCaption_, allCaption_;
    ComboModel kinds_;
    GridModel grid_;
    MmcList list_;
    bool all_ = false;
    QString path_;
    bool pathChosen_ = false;   // chosen in the file dialog, which asked about an existing file
    QString status_;
    QString count_;
    bool progressVisible_ = false;
    int progressMax_ = 0;
    int progressValue_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool cancelRequested_ = false;
};

} // namespace q40
