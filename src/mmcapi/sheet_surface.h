#pragma once
#include "platform/grid/combo_model.h"
#include "platform/grid/control_models.h"
#include "platform/grid/grid_model.h"

namespace q40 {

// What a sheet is drawn on: the sheet window (frmChild) or the file sheet that stands in
// for it while sheets are printed to a file.
enum class SheetKind { Window,
                       File };

// The members of the current sheet (gActiveSheet) that the layout, fill, save and print
// code reach: the grids, the selectors, their captions, the hidden fields and a few flags.
// Every member is a model, so the same fill code runs on a window and on the file sheet;
// only where a procedure must tell them apart (placing grdToll, the empty-sheet message)
// does it ask kind().
class SheetSurface {
public:
    virtual ~SheetSurface() = default;
    virtual SheetKind kind() const = 0;
    bool isFileSheet() const { return kind() == SheetKind::File; }

    virtual GridModel& grdForm() = 0;      // the sheet grid
    virtual GridModel& grdToll() = 0;      // the second grid (card ports of MMC 806, MMC 807)
    virtual ComboModel& cboTenant() = 0;   // tenant selector: its ListIndex is the tenant index
    virtual ComboModel& cboGroup() = 0;    // group selector: its ListIndex is the group index
    virtual ComboModel& cboSort() = 0;     // hidden sorted list used as a sorter
    virtual LabelModel& lblTenant() = 0;   // caption of the tenant selector
    virtual LabelModel& lblGroup() = 0;    // caption of the group selector
    virtual PanelModel& picDashBoard() = 0;  // the selector bar
    virtual TextBoxModel& txtMmc() = 0;    // the MMC number as text
    virtual TextBoxModel& txtTemp() = 0;   // first three characters of the MMC's list text
    virtual LabelModel& lblIndex1() = 0;   // tenant index of the slice shown, decimal text
    virtual LabelModel& lblIndex2() = 0;   // group index of the slice shown, decimal text
    virtual ToolbarModel& tbrChild() = 0;  // enabled state of the toolbar buttons

    // The fill found nothing to show (the file sheet writes a "no data" line instead of
    // the window's message).
    virtual bool noData() const = 0;
    virtual void setNoData(bool on) = 0;
    // The last fill stopped part way: the sheet shows only some of its records.
    virtual bool fillFailed() const = 0;
    virtual void setFillFailed(bool on) = 0;
    // Unsaved edits in this sheet.
    virtual bool sheetChanged() const = 0;
    virtual void setSheetChanged(bool on) = 0;
    // The fill met a damaged file: what the sheet shows is not what the file holds.
    virtual bool readFailed() const = 0;
    virtual void setReadFailed(bool on) = 0;
    // What the port rows of the last fill passed over because the file's country does not use
    // the cards of those ports (empty: nothing); the sheet window shows it above the grid.
    virtual QString portsLeftOutNote() const = 0;
    virtual void setPortsLeftOutNote(const QString& note) = 0;
};

// The models of one sheet, held together.
struct SheetModels {
    GridModel grdForm;
    GridModel grdToll;
    ComboModel cboTenant;
    ComboModel cboGroup;
    ComboModel cboSort{ItemListModel::Order::Sorted};
    LabelModel lblTenant;
    LabelModel lblGroup;
    PanelModel picDashBoard;
    TextBoxModel txtMmc;
    TextBoxModel txtTemp;
    LabelModel lblIndex1;
    LabelModel lblIndex2;
    ToolbarModel tbrChild;
    bool noData = false;
    bool fillFailed = false;
    bool sheetChanged = false;
    bool readFailed = false;
    QString portsLeftOutNote;
};

// A surface that holds its models: the base of both the sheet window (which adds the
// widgets drawing these models) and the windowless file sheet.
class ModelSheet : public SheetSurface {
public:
    explicit ModelSheet(SheetKind kind) : kind_(kind) {}
    SheetKind kind() const override { return kind_; }

    GridModel& grdForm() override { return m_.grdForm; }
    GridModel& grdToll() override { return m_.grdToll; }
    ComboModel& cboTenant() override { return m_.cboTenant; }
    ComboModel& cboGroup() override { return m_.cboGroup; }
    ComboModel& cboSort() override { return m_.cboSort; }
    LabelModel& lblTenant() override { return m_.lblTenant; }
    LabelModel& lblGroup() override { return m_.lblGroup; }
    PanelModel& picDashBoard() override { return m_.picDashBoard; }
    TextBoxModel& txtMmc() override { return m_.txtMmc; }
    TextBoxModel& txtTemp() override { return m_.txtTemp; }
    LabelModel& lblIndex1() override { return m_.lblIndex1; }
    LabelModel& lblIndex2() override { return m_.lblIndex2; }
    ToolbarModel& tbrChild() override { return m_.tbrChild; }
    bool noData() const override { return m_.noData; }
    void setNoData(bool on) override { m_.noData = on; }
    bool fillFailed() const override { return m_.fillFailed; }
    void setFillFailed(bool on) override { m_.fillFailed = on; }
    bool readFailed() const override { return m_.readFailed; }
    void setReadFailed(bool on) override { m_.readFailed = on; }
    QString portsLeftOutNote() const override { return m_.portsLeftOutNote; }
    void setPortsLeftOutNote(const QString& note) override { m_.portsLeftOutNote = note; }
    bool sheetChanged() const override { return m_.sheetChanged; }
    void setSheetChanged(bool on) override { m_.sheetChanged = on; }

    SheetModels& models() { return m_; }
    const SheetModels& models() const { return m_; }

private:
    SheetKind kind_;
    SheetModels m_;
};

} // namespace q40
