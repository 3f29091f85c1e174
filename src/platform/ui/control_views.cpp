/*
 * Keeps three stock Qt widgets in step with their models: a model's changed signal runs sync,
 * which copies the model's state into the widget, and each constructor calls sync once for the
 * state the model already has. Only the text box also writes back, handing typed text to its
 * model.
 */
#include "platform/ui/control_views.h"
#include <cmath>

namespace q40 {

LabelView::LabelView(LabelModel* model, QWidget* parent) : QLabel(parent), model_(model)
{
    connect(model_, &TextControlModel::changed, this, &LabelView::sync);
    sync();
}

void LabelView::sync()
{
    setText(model_->caption());
    if (!model_->visible() || parentWidget())
        setVisible(model_->visible());
}

TextBoxView::TextBoxView(TextBoxModel* model, QWidget* parent) : QLineEdit(parent), model_(model)
{
    connect(model_, &TextControlModel::changed, this, &TextBoxView::sync);
    connect(this, &QLineEdit::textEdited, model_, &TextControlModel::setText);
    sync();
}

void TextBoxView::sync()
{
    // Setting an equal text again would throw the cursor to the end while the user types.
    if (text() != model_->text())
        setText(model_->text());
    if (!model_->visible() || parentWidget())
        setVisible(model_->visible());
}

ProgressBarView::ProgressBarView(ProgressBarModel* model, QWidget* parent) : QProgressBar(parent), model_(model)
{
    setRange(0, kSteps);
    setTextVisible(false);
    connect(model_, &ProgressBarModel::changed, this, &ProgressBarView::sync);
    sync();
}

void ProgressBarView::sync()
{
    setValue(int(std::lround(model_->fraction() * kSteps)));
    if (!model_->visible() || parentWidget())
        setVisible(model_->visible());
}

} // namespace q40
