#pragma once
#include "platform/grid/control_models.h"
#include "platform/grid/grid_model.h"
#include <QObject>
#include <array>

namespace q40::db { class Database; }

// The comparison windows shown before an upload (frmCompare: cards, ports and the virtual cabinet
// of the file against the working copy, which holds the system's) and on request
// (frmCompareVirtual: the virtual cabinet of the working copy against the cards a new
// configuration gets), without their widgets. Records pair by key (cabinet and slot, port, logical
// cabinet and slot); a record on one side only is listed with "NONE" on the other.
namespace q40::transfer {

class CabinetCompareForm : public QObject {
    Q_OBJECT
public:
    enum class Kind { CardsAndPorts,
                      VirtualCabinet };
    // What the load found: nothing differs (the window is not shown), differences (shown with OK
    // and Close), or a table without records (shown as a notice, Close the only way on).
    enum class Result { NothingDiffers,
                        Differences,
                        Notice };

    static constexpr int kWidth = 4920;
    static constexpr int kHeight = 7950;
    static constexpr std::int32_t kMessageBack = 0xC0FFFF;
    static constexpr std::int32_t kMessageText = 0x0000FF;

    explicit CabinetCompareForm(Kind kind, QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    // Form_Load_Call without what follows it: the databases, the grids, the comparisons.
    Result load(const QString& workPath, const QString& filePath);

    QString caption() const { return caption_; }
    GridModel& grdCard() { return cards_; }
    GridModel& grdPort() { return ports_; }
    LabelModel& Label1(int index) { return labels_[size_t(index)]; }
    bool okEnabled() const { return okEnabled_; }

    // The rows of the comparisons (DispCardListIntoGrid and its two siblings).
    void DispCardListIntoGrid(db::Database& work, db::Database& file);
    void DispPortListIntoGrid(db::Database& work, db::Database& file);
    void DispVirtualCabinetIntoGrid(db::Database& work, db::Database* file);

    // The text of a card code in a slot of 806, of a device code, of a virtual-cabinet card.
    static QString CardText(const QVariant& card, int slot);
    static QString DeviceText(const QVariant& device);
    static QString VirtualCardText(const QVariant& card);

signals:
    void changed();

private:
    void layOutGrid(GridModel& grid, int keyText, int valueText, int keyWidth);
    void addRow(GridModel& grid, const QString& key, const QString& system, const QString& file);
    void prepareNotice();

    Kind kind_;
    QString caption_;
    GridModel cards_;
    GridModel ports_;
    std::array<LabelModel, 4> labels_;
    bool okEnabled_ = true;
};

// The cards a new configuration's virtual cabinet gets: the reference the virtual-cabinet
// comparison holds the working copy against.
int ReferenceVirtualCard(int lpno, int slot);

} // namespace q40::transfer
