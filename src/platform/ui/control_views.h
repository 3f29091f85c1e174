#pragma once
#include "platform/grid/control_models.h"
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace q40 {

// A label showing a LabelModel's caption and visibility.
class LabelView : public QLabel {
    Q_OBJECT
public:
    explicit LabelView(LabelModel* model, QWidget* parent = nullptr);
    LabelModel* model() const { return model_; }

private:
    void sync();
    LabelModel* model_;
};

// A one-line text box showing and editing a TextBoxModel's text.
class TextBoxView : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBoxView(TextBoxModel* model, QWidget* parent = nullptr);
    TextBoxModel* model() const { return model_; }

private:
    void sync();
    TextBoxModel* model_;
};

// A progress bar drawing a ProgressBarModel: the share of the way from Min to Max, no text.
class ProgressBarView : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBarView(ProgressBarModel* model, QWidget* parent = nullptr);
    ProgressBarModel* model() const { return model_; }
    // The bar's own steps: the model's range is mapped onto them.
    static constexpr int kSteps = 1000;

private:
    void sync();
    ProgressBarModel* model_;
};

} // namespace q40
