/*
 * Shows the five sheet colours on a small sample grid and takes them over on OK. The constructor
 * fills the sample from the colour globals, the clicks work on the sample and its swatches, and
 * okClicked reads the sample back into the globals, the settings and the sheet in front. Until
 * then the globals are untouched, so dropping a change needs no undo. One index, 0 to 4, ties
 * together the buttons, swatches, default colours, setting names and grid properties, so the
 * tables and both switches must keep the same order.
 */
#include "shell/ui/frm_display.h"
#include "core/lang.h"
#include "core/settings.h"
#include "core/ui/form_captions.h"
#include "core/ui/window_placement.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/grid/grid_model.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/vb_color.h"
#include "shell/ui/window_arrange.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace q40 {

namespace {

constexpr int kTextCaption = 240;
constexpr int kTextFrame = 241;
constexpr int kTextFixed = 242;
constexpr int kTextField = 243;
constexpr int kTextAlternate = 244;
constexpr int kTextBackground = 245;
constexpr int kTextForeground = 246;
constexpr int kTextAlternateRows = 247;
constexpr int kTextOK = 248;
constexpr int kTextDefault = 249;
constexpr int kTextClose = 250;
constexpr int kTextSaveQuestion = 2010;
constexpr int kTitleSaveQuestion = 2011;
constexpr int kTextProgramName = 112;
constexpr int kTextSettingsNotSaved = 9950;

// The Default button's colours: button face, button text, window, window text, window.
constexpr std::array<VbColor, frmDisplay::kColorCount> kDefaultColors = {
    SystemColor::ButtonFace, SystemColor::ButtonText, SystemColor::Window, SystemColor::WindowText, SystemColor::Window};

// The settings each colour is stored under, in index order.
const char* const kColorSettings[frmDisplay::kColorCount] = {"FIXEDBACK", "FIXEDFONT", "FIELDBACK", "FIELDFONT", "ALTERCOLOR"};

// The widgets get no text of their own in the constructor, just a text number in this property;
// SetFormCaptions is called once they all exist.
void setTag(QWidget* w, int text) { w->setProperty("tag", QString::number(text)); }

// Serves the sample and the real sheet alike. An index outside 0 to 4 changes nothing.
void setGridColor(GridModel& grid, int index, VbColor color)
{
    switch (index) {
    case 0: grid.setBackColorFixed(color); break;
    case 1: grid.setForeColorFixed(color); break;
    case 2: grid.setBackColor(color); break;
    case 3: grid.setForeColor(color); break;
    case 4: grid.setBackColorAlternate(color); break;
    default: break;
    }
}

// Unlike setGridColor, an index outside the range is not ignored here: it reads as the alternate
// row colour.
VbColor gridColor(const GridModel& grid, int index)
{
    switch (index) {
    case 0: return grid.backColorFixed();
    case 1: return grid.foreColorFixed();
    case 2: return grid.backColor();
    case 3: return grid.foreColor();
    default: return grid.backColorAlternate();
    }
}

} // namespace

// Builds the widgets first and loads the colours and captions afterwards, since the load writes
// into the sample, the swatches and the buttons.
frmDisplay::frmDisplay(QMdiArea* sheets, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), sheets_(sheets)
{
    setObjectName(QStringLiteral("frmDisplay"));

    sample_ = new GridModel(this);
    sample_->setObjectName(QStringLiteral("grdSheet"));
    sample_->setRows(6);
    sample_->setCols(3);
    sample_->setFixedRows(1);
    sample_->setFixedCols(1);
    sampleView_ = new GridView(sample_, this);
    sampleView_->setObjectName(QStringLiteral("grdSheetView"));
    // Room for exactly the 3 columns and 6 rows set above, at their default size, plus 4 pixels
    // each way. A change of the row or column count has to be made here too.
    sampleView_->setFixedSize(3 * twipsToPixels(GridModel::kDefaultColWidth) + 4, 6 * twipsToPixels(GridModel::kDefaultRowHeight) + 4);
    sampleView_->setFocusPolicy(Qt::NoFocus);

    auto* frame = new QGroupBox(this);
    setTag(frame, kTextFrame);
    auto* grid = new QGridLayout(frame);
    // Row 0 holds the fixed cells, row 1 the field cells, row 2 the alternate rows, which have a
    // background but no text colour of their own.
    const int rowOf[kColorCount] = {0, 0, 1, 1, 2};
    const int textOf[kColorCount] = {kTextBackground, kTextForeground, kTextBackground, kTextForeground, kTextBackground};
    const int labelText[3] = {kTextFixed, kTextField, kTextAlternate};
    const char* labelNames[3] = {"lblFixed", "lblField0", "lblField1"};
    for (int r = 0; r < 3; ++r) {
        auto* label = new QLabel(frame);
        label->setObjectName(QLatin1String(labelNames[r]));
        setTag(label, labelText[r]);
        grid->addWidget(label, r, 0);
    }
    for (int i = 0; i < kColorCount; ++i) {
        auto* button = new QPushButton(frame);
        button->setObjectName(QStringLiteral("cmdColor%1").arg(i));
        setTag(button, textOf[i]);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdColor_Click(i); });
        auto* swatch = new QFrame(frame);
        swatch->setObjectName(QStringLiteral("lblColor%1").arg(i));
        swatch->setFrameShape(QFrame::Box);
        swatch->setFixedSize(36, 20);
        // Without this the label would not paint the palette's Window colour, which is what
        // setSwatch changes.
        swatch->setAutoFillBackground(true);
        // Even indexes (backgrounds) go to column 1, odd ones (text colours) to column 3, with the
        // swatch one to the right. Index 3, the field text, gets its button in row 1, column 3 and
        // its swatch in column 4.
        const int column = 1 + (i % 2) * 2;
        grid->addWidget(button, rowOf[i], column);
        grid->addWidget(swatch, rowOf[i], column + 1);
        colorButtons_[i] = button;
        swatches_[i] = swatch;
    }
    alternate_ = new QCheckBox(frame);
    alternate_->setObjectName(QStringLiteral("chkAlter"));
    setTag(alternate_, kTextAlternateRows);
    // The signal is clicked, not toggled, so setChecked in the load and in defaultClicked does not
    // run the handler.
    connect(alternate_, &QCheckBox::clicked, this, [this] { chkAlter_Click(); });
    grid->addWidget(alternate_, 3, 0, 1, 5);

    const int buttonText[3] = {kTextOK, kTextDefault, kTextClose};
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        setTag(b, buttonText[i]);
        // Buttons in a dialog are auto-default; without this, Enter could press one of these
        // three.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
        buttonRow->addWidget(b);
        buttons_[i] = b;
    }

    auto* top = new QHBoxLayout;
    top->addWidget(sampleView_, 0, Qt::AlignTop);
    top->addWidget(frame, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Load.
    setWindowTitle(LoadTitleString(kTextCaption));
    SetFormCaptions(this);
    changed_ = false;
    sample_->setBackColorFixed(gColorFixedBack);
    sample_->setForeColorFixed(gColorFixedFore);
    sample_->setBackColor(gColorFieldBack);
    sample_->setForeColor(gColorFieldFore);
    sample_->setBackColorAlternate(gColorAlternate);
    for (int c = 0; c < 3; ++c)
        sample_->setColAlignment(c, int(Alignment::CenterCenter));
    sample_->setTextMatrix(0, 0, QStringLiteral("ABC"));
    sample_->setTextMatrix(1, 1, QStringLiteral("123"));
    sample_->setTextMatrix(1, 2, QStringLiteral("456"));
    for (int i = 0; i < kColorCount; ++i)
        setSwatch(i, sampleColor(i));
    keptAlternate_ = sample_->backColorAlternate();
    alternate_->setChecked(gAlternateRows);
    colorButtons_[4]->setEnabled(gAlternateRows);

    // The size has to be final before the window is centred by it.
    adjustSize();
    CentreOnScreen(*this);
}

frmDisplay::~frmDisplay() = default;

VbColor frmDisplay::sampleColor(int index) const { return gridColor(*sample_, index); }

void frmDisplay::setSampleColor(int index, VbColor color) { setGridColor(*sample_, index, color); }

// Keeps the colour as a VbColor as well, because the colour chooser starts from it and the palette
// holds just the converted value. All three palette groups are set so that the swatch looks the
// same when the window is inactive or the swatch is disabled, as chkAlter_Click does with swatch
// 4.
void frmDisplay::setSwatch(int index, VbColor color)
{
    swatchColors_[index] = color;
    QPalette p = swatches_[index]->palette();
    const QColor shown = toQColor(color);
    p.setColor(QPalette::Active, QPalette::Window, shown);
    p.setColor(QPalette::Inactive, QPalette::Window, shown);
    p.setColor(QPalette::Disabled, QPalette::Window, shown);
    swatches_[index]->setPalette(p);
}

// Reads keptAlternate_ but does not write it, so switching off and on again brings the row colour
// back. With a white field and grey alternate rows, off shows white in both and on shows grey
// again.
void frmDisplay::chkAlter_Click()
{
    const bool on = alternate_->isChecked();
    colorButtons_[4]->setEnabled(on);
    swatches_[4]->setEnabled(on);
    // Off, the alternate rows take the field background, so no alternation shows.
    const VbColor shown = on ? keptAlternate_ : swatchColors_[2];
    setSampleColor(4, shown);
    setSwatch(4, shown);
}

void frmDisplay::cmdColor_Click(int index)
{
    if (index < 0 || index >= kColorCount)
        return;
    changed_ = true;
    const VbColor start = swatchColors_[index];
    // When the chooser gives back no colour, the old one is set again.
    const VbColor chosen = dialogs::dialogs().chooseColor(colorButtons_[index]->text(), start).value_or(start);
    setSampleColor(index, chosen);
    setSwatch(index, chosen);
    // While alternation is off, the alternate rows have to follow the field background, or stripes
    // would appear. keptAlternate_ stays as it was for the next time the box is ticked.
    if (index == 2 && !alternate_->isChecked()) {
        setSampleColor(4, chosen);
        setSwatch(4, chosen);
    }
    if (index == 4)
        keptAlternate_ = chosen;
}

void frmDisplay::cmdButton_Click(int index)
{
    switch (index) {
    case 0: okClicked(); break;
    case 1: defaultClicked(); break;
    case 2: closeClicked(); break;
    default: break;
    }
}

// A missing area, window, grid or model ends this quietly, and okClicked still stores the colours.
void frmDisplay::recolourActiveSheet()
{
    if (!sheets_)
        return;
    // With this dialog in front there may be no active sub-window; the current one is then the
    // sheet last in use.
    QMdiSubWindow* active = sheets_->activeSubWindow() ? sheets_->activeSubWindow() : sheets_->currentSubWindow();
    // Only a sheet window takes the colours; the partial-setting window has no sheet grid.
    if (!active || !IsSheetWindow(active))
        return;
    // The name may sit on the sub-window itself or on the widget inside it, so both are tried.
    const bool isSheet = active->objectName() == QLatin1String("frmChild")
                         || (active->widget() && active->widget()->objectName() == QLatin1String("frmChild"));
    if (!isSheet)
        return;
    auto* view = active->findChild<GridView*>(QStringLiteral("grdForm"));
    if (!view || !view->model())
        return;
    for (int i = 0; i < kColorCount; ++i)
        setGridColor(*view->model(), i, sampleColor(i));
}

void frmDisplay::okClicked()
{
    recolourActiveSheet();
    gColorFixedBack = sampleColor(0);
    gColorFixedFore = sampleColor(1);
    gColorFieldBack = sampleColor(2);
    gColorFieldFore = sampleColor(3);
    gColorAlternate = sampleColor(4);
    gAlternateRows = alternate_->isChecked();

    bool stored = true;
    // The &= operator evaluates its right side even after a failure, so one setting that cannot be
    // written does not keep the others from being tried. A short-circuit && would stop at the
    // first.
    for (int i = 0; i < kColorCount; ++i)
        stored &= SaveRegistryValue(kSettingsApp, kSectionOption, QLatin1String(kColorSettings[i]), QString::number(sampleColor(i)));
    // Visual Basic's numbers for True and False.
    stored &= SaveRegistryValue(kSettingsApp, kSectionOption, QStringLiteral("ALTERNATE"),
                                gAlternateRows ? QStringLiteral("-1") : QStringLiteral("0"));
    if (!stored) {
        // The colours hold for this run; the user learns that the next start will not have them.
        dialogs::dialogs().messageBox(LoadTitleString(kTextSettingsNotSaved), LoadTitleString(kTextProgramName),
                                      dialogs::MsgIcon::Exclamation);
    }
    changed_ = false;
    accept();
}

void frmDisplay::defaultClicked()
{
    changed_ = true;
    for (int i = 0; i < kColorCount; ++i)
        setSampleColor(i, kDefaultColors[static_cast<size_t>(i)]);
    for (int i = 0; i < kColorCount; ++i)
        setSwatch(i, sampleColor(i));
    // setChecked sends no clicked signal, so the handler is run by hand; it disables the alternate
    // colour's button and gives the alternate rows the field background just set.
    if (alternate_->isChecked()) {
        alternate_->setChecked(false);
        chkAlter_Click();
    }
}

void frmDisplay::closeClicked()
{
    if (changed_) {
        const auto answer = dialogs::dialogs().messageBox(LoadTitleString(kTextSaveQuestion), LoadTitleString(kTitleSaveQuestion),
                                                          dialogs::MsgIcon::Question, dialogs::MsgButtons::YesNo);
        // okClicked has already closed the dialog with accept, so the return keeps reject from
        // changing the result.
        if (answer == dialogs::MsgResult::Yes) {
            okClicked();
            return;
        }
    }
    changed_ = false;
    reject();
}

} // namespace q40
