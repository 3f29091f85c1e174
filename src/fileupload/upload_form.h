#pragma once
#include "fileupload/file_channel.h"
#include "fileupload/program_kinds.h"
#include "platform/grid/control_models.h"
#include "platform/grid/grid_model.h"
#include <QObject>
#include <array>
#include <functional>

// The program-file upload window frmFileUpload without its widgets: the storage's file list
// (grdList, lblTotal, lblUsed), the chosen program file (lblPath, lblName, lblVersion, lblDate and
// the lit kind label) and the five commands, over the program-file channel. The view
// (fileupload/ui) draws it; tests drive it directly.
//
// Beside the window's old rules: Upload is enabled only while the chosen file has a known kind,
// and the user is told why when it has none (a file that is not a program file leaves the boxes
// empty); a file longer than the channel can count is refused before anything is sent; a
// command given while a wait runs does nothing; the write reports that come as the answer to the
// last block are not lost.
namespace q40::fileupload {

class UploadForm : public QObject {
    Q_OBJECT
public:
    // Columns of grdList.
    enum Column { ColNumber = 0,
                  ColName = 1,
                  ColSize = 2,
                  ColDate = 3,
                  ColDelete = 4,
                  ColumnCount = 5 };

    explicit UploadForm(QObject* parent = nullptr);
    ~UploadForm() override;

    ProgramFileChannel& channel() { return channel_; }

    // RequestFileUploadConnect: connects and fetches the list; false when the window must not show.
    bool RequestFileUploadConnect();
    // Form_Activate: the grid's columns and titles, then the list.
    void activate();
    void DispFileListIntoGrid();

    // Buttons.
    void cmdOpenClick();
    void cmdUploadClick();
    void cmdDeleteClick();
    void cmdRefreshClick();
    void cmdCloseClick();
    // The grid's click: the check-box column takes the mouse.
    void grdListClick();

    GridModel& grdList() { return grid_; }
    LabelModel& lblPath() { return path_; }
    LabelModel& lblName() { return name_; }
    LabelModel& lblVersion() { return version_; }
    LabelModel& lblDate() { return date_; }
    LabelModel& lblTotal() { return total_; }
    LabelModel& lblUsed() { return used_; }
    bool kindLit(int label) const { return lit_[size_t(label)]; }
    bool uploadEnabled() const { return uploadEnabled_; }
    bool deleteEnabled() const { return deleteEnabled_; }
    std::uint8_t target() const { return target_; }
    bool busy() const { return channel_.busy() || running_; }

    // What the window does around the model: hide it (its modal display ends, it stays loaded)
    // and unload it (the form goes).
    std::function<void()> onHide;
    std::function<void()> onUnload;
    // The mouse pointer while a delete or a refresh waits: true for the hourglass, false back.
    std::function<void(bool)> onWaitPointer;

signals:
    void changed();

private:
    // Reads the chosen file's header into the name, version and date boxes; true when it is a
    // program file's header (a name, and text where the version and the date stand).
    bool fetchUploadFile(const QString& fileName);
    void light(int label);
    // Asks, then deletes the file of a row of the list, by the name the system listed.
    bool requestFileDelete(int row);
    void hideRow(int row);
    void renumberAndSum();
    void unload();

    ProgramFileChannel channel_;
    GridModel grid_;
    LabelModel path_, name_, version_, date_, total_, used_;
    std::array<bool, KindLabelCount> lit_{};
    bool uploadEnabled_ = false;
    bool deleteEnabled_ = false;
    bool running_ = false;
    std::uint8_t target_ = 0;
    qint64 fileLength_ = 0;
    QByteArray uploadInfo_;
};

// The folder program files are first offered from: Program in the user's data folder.
QString ProgramFileFolder();

// The loaded upload window's form; null when none is loaded.
UploadForm* LoadedUploadForm();
// Loads the form when none is, and returns it.
UploadForm& LoadUploadForm();
// Unloads it (deleted once the event loop runs again).
void UnloadUploadForm();

} // namespace q40::fileupload
