#pragma once
#include "platform/vb/color.h"
#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QMdiArea;
class QPushButton;

namespace q40 {

class GridModel;
class GridView;

// frmDisplay, Window > Display Setup: the five colours of the sheet grids and the alternate
// row switch, tried out on a sample grid. OK stores them (settings and globals) and recolours
// the sheet in front; Default puts the system colours into the sample; Close asks before it
// drops a change.
class frmDisplay : public QDialog {
    Q_OBJECT
public:
    // Colour indexes: 0 fixed background, 1 fixed text, 2 field background, 3 field text,
    // 4 alternate row background.
    static constexpr int kColorCount = 5;

    // `sheets` is the main window's area of sheet windows (the sheet in front is recoloured
    // by OK); it may be null.
    explicit frmDisplay(QMdiArea* sheets, QWidget* parent = nullptr);
    ~frmDisplay() override;

    GridModel* grdSheet() const { return sample_; }
    GridView* grdSheetView() const { return sampleView_; }
    QPushButton* cmdColor(int index) const { return colorButtons_.at(index); }
    QFrame* lblColor(int index) const { return swatches_.at(index); }
    QCheckBox* chkAlter() const { return alternate_; }
    QPushButton* cmdButton(int index) const { return buttons_.at(index); }
    bool changed() const { return changed_; }

    // The sample grid's colour of an index, and the colour its swatch shows.
    VbColor sampleColor(int index) const;
    VbColor swatchColor(int index) const { return swatchColors_.at(index); }

    // The handlers, public so that a test (or the keyboard) can run them as a click does.
    void cmdColor_Click(int index);
    void chkAlter_Click();
    void cmdButton_Click(int index);

private:
    void setSampleColor(int index, VbColor color);
    void setSwatch(int index, VbColor color);
    void okClicked();
    void defaultClicked();
    void closeClicked();
    void recolourActiveSheet();

    QMdiArea* sheets_;
    GridModel* sample_;
    GridView* sampleView_;
    std::array<QPushButton*, kColorCount> colorButtons_{};
    std::array<QFrame*, kColorCount> swatches_{};
    std::array<VbColor, kColorCount> swatchColors_{};
    QCheckBox* alternate_;
    std::array<QPushButton*, 3> buttons_{};
    bool changed_ = false;
    VbColor keptAlternate_ = 0;
};

} // namespace q40
