#pragma once
#include "platform/grid/control_models.h"
#include "platform/grid/grid_model.h"
#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The table comparison view frmData without its widgets: one MMC table as the configuration file
// holds it (left, side 0) and as the working copy holds it (right, side 1), records paired by the
// table's key fields, cells coloured added, modified or same, and four search arrows per side that
// step to the next marked cell. It only reads.
namespace q40::transfer {

class TableCompareForm : public QObject {
    Q_OBJECT
public:
    static constexpr std::int32_t kAddedColor = 11184895;     // 255, 170, 170
    static constexpr std::int32_t kModifiedColor = 16759739;  // 187, 187, 255
    static constexpr std::int32_t kSameColor = 0xFFFFFF;
    static constexpr int kTableMissing = 3078;  // the engine's "cannot find the table"
    static constexpr int kLoadFailed = 1;

    enum class CellMark : std::uint8_t { Added = 0,
                                         Same = 1,
                                         Modified = 2 };
    enum class Arrow { Up,
                       Down,
                       Left,
                       Right };

    // Design size in twips; the window is never made smaller.
    static constexpr int kMinWidth = 14130;
    static constexpr int kMinHeight = 5790;

    explicit TableCompareForm(QObject* parent = nullptr);

    // Form_Load: caption and paths, both grids, the comparison, all four options ticked.
    void Form_Load(int table, const QString& filePath, const QString& workPath);

    QString caption() const { return caption_; }
    TextBoxModel& txtFileName(int side) { return side == 0 ? fileName1_ : fileName2_; }
    GridModel& gridData(int side) { return side == 0 ? left_ : right_; }
    bool chkAdd(int side) const { return add_[size_t(side)]; }
    void setChkAdd(int side, bool on) { add_[size_t(side)] = on; }
    bool chkModify(int side) const { return modify_[size_t(side)]; }
    void setChkModify(int side, bool on) { modify_[size_t(side)] = on; }

    // The marks of a side's data cells, row by row; empty when the comparison did not run.
    const std::vector<CellMark>& cellState(int side) const { return state_[size_t(side)]; }
    CellMark cellMarkAt(int side, int row, int col) const;

    // LoadGridFromDb: 0, kTableMissing, or kLoadFailed (the grid keeps what was filled).
    int LoadGridFromDb(int side);
    void CompareGrids();
    bool IsKeyField(const QString& fieldName) const;
    int FindFieldColumn(const QString& fieldName, int side) const;

    // The arrows (picUp_Click ... with the side's index).
    void search(Arrow arrow, int side);

    // Form_Resize: the places of the controls for an outer size in twips.
    struct Placement {
        int width = 0, height = 0;        // the size kept (never below the design size)
        int gridHeight = 0;
        int leftGridLeft = 0, leftGridWidth = 0;
        int rightGridLeft = 0, rightGridWidth = 0;
        int rightUpDownLeft = 0, rightLeftArrowLeft = 0, rightRightArrowLeft = 0, rightSearchLeft = 0;
    };
    static Placement Form_Resize(int width, int height);

    // Form_Unload: whoever opened the view is told (the transfer window enables itself again).
    std::function<void()> onUnload;
    void Form_Unload();

private:
    struct FieldMatch {
        QString name;
        int col = 0;
        int otherCol = 0;
    };
    void markDrivenBy(int driver, const std::vector<FieldMatch>& keys, const std::vector<FieldMatch>& values);
    void setMark(int side, int row, int col, CellMark mark);
    QString pathOf(int side) const { return side == 0 ? filePath_ : workPath_; }

    int table_ = 0;
    QString filePath_, workPath_;
    QString caption_;
    TextBoxModel fileName1_, fileName2_;
    GridModel left_, right_;
    std::array<bool, 2> add_{false, false};
    std::array<bool, 2> modify_{false, false};
    std::array<std::vector<CellMark>, 2> state_;
};

} // namespace q40::transfer
