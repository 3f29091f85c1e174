#pragma once
#include "import/import_writer.h"
#include "platform/grid/combo_model.h"
#include "platform/grid/control_models.h"
#include "platform/grid/grid_model.h"
#include <QObject>
#include <array>
#include <functional>

// The import window frmImport without its widgets: the workbook, worksheet and range chosen,
// the preview grdFile, the MMC and tenant, the mapping grid grdDatabase and the inline question.
// The view (import/ui) draws it; tests drive it directly.
//
// Beside the window's old rules: a workbook that cannot be read, or a range that cannot, says so
// and keeps the preview as it was; while an import runs (a question waits) every command but the
// question's buttons and Close does nothing, and Close then ends the import with nothing written.
// A workbook is read with the busy box up and the window alive: the box's Cancel, or Close, ends
// the read at once, and the window keeps what it held.
namespace q40::import {

class ImportForm : public QObject {
    Q_OBJECT
public:
    explicit ImportForm(QObject* parent = nullptr);
    ~ImportForm() override;

    // Form_Load.
    void load();

    // The controls.
    LabelModel& lblFile() { return file_; }
    ComboModel& cboSheet() { return sheet_; }
    TextBoxModel& txtCell(int index) { return cells_[size_t(index)]; }
    GridModel& grdFile() { return preview_; }
    ComboModel& cboMmc() { return mmc_; }
    GridModel& grdDatabase() { return mapping_; }
    LabelModel& lblMsg() { return message_; }
    bool importEnabled() const { return importEnabled_; }
    bool createEnabled() const { return createEnabled_; }
    bool tenantEnabled() const { return tenantEnabled_; }
    int tenantOption() const { return tenantIndex_; }
    bool questionShown() const { return questionShown_; }
    bool allChecked() const { return allChecked_; }
    bool allEnabled() const { return allEnabled_; }
    // True while a workbook is read or an import runs: only the question's buttons and Close act
    // (and the busy box's Cancel during a read).
    bool running() const { return running_; }
    QString filePath() const { return filePath_; }

    // Commands.
    void cmdFileClick();
    void cmdImportClick();   // reads the range into the preview
    void cmdCreateClick();   // checks the mapping and writes
    void cmdCloseClick();
    void optTenantClick(int index);
    void setAllChecked(bool on);
    void cmdYesClick();
    void cmdNoClick();

    // Shows the question and returns its answer once Yes or No is clicked; throws
    // ImportCancelled when Close is clicked meanwhile.
    Answer DispMsgAndWaitAnswer(const QString& message, bool allowAll);

    // What the window does around the model.
    std::function<void()> onUnload;
    std::function<void(bool)> onWaitPointer;
    std::function<void(int index)> onFocusCell;   // txtCell(index) takes the focus
    // Called when the question shows (tests answer it from here).
    std::function<void()> onQuestion;

signals:
    void changed();
    // The preview holds a range read anew.
    void previewFilled();

private:
    void cboMmcClick();
    void DispFieldListOfMmc(int mmc);
    struct SheetList {
        QStringList names;   // empty when the workbook could not be listed
        QString why;         // why not
        bool cancelled = false;
    };
    SheetList readSheetNames(const QString& path);
    void showSheets(const QStringList& names);
    void beginRead();
    void endRead();
    // After a read: unloads the window when Close was clicked during it.
    bool unloadIfClosed();
    void afterFileChoice();
    bool checkCellText(int index, int emptyText, int badText);
    bool readRange();
    bool checkMapping();
    void runImport();
    void waitPointer(bool on);
    void unload();

    LabelModel file_;
    ComboModel sheet_;
    std::array<TextBoxModel, 2> cells_;
    GridModel preview_;
    ComboModel mmc_;
    GridModel mapping_;
    LabelModel message_;
    QString filePath_;
    std::vector<int> fieldColumn_;
    int tenantIndex_ = 0;
    Answer answer_ = AnswerNo;
    bool answered_ = false;
    bool cancelled_ = false;
    bool running_ = false;
    bool importEnabled_ = false;
    bool createEnabled_ = false;
    bool tenantEnabled_ = true;
    bool questionShown_ = false;
    bool allChecked_ = false;
    bool allEnabled_ = true;
    bool hourglass_ = false;
};

// The field rows of an MMC in the mapping grid: the caption of each (an mmc_text id, or a
// language text when negative) and which need a column.
struct FieldRows {
    std::vector<int> captions;   // >= 0: mmc_text id; < 0: language text -n
    std::vector<int> required;   // field rows from 1
};
FieldRows FieldRowsOfMmc(int mmc);

} // namespace q40::import
