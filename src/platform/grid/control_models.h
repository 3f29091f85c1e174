#pragma once
#include <QHash>
#include <QObject>
#include <QString>

namespace q40 {

// A text and a visibility: the part of labels and text boxes the sheet code reads and sets
// (captions of the selectors, the hidden fields txtMmc, lblIndex1, lblIndex2 ...).
class TextControlModel : public QObject {
    Q_OBJECT
public:
    explicit TextControlModel(QObject* parent = nullptr) : QObject(parent) {}
    QString text() const { return text_; }
    void setText(const QString& text);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // The number the text starts with (blanks skipped, 0 when none), as the sheet code reads
    // indexes and MMC numbers from these fields.
    int number() const;

signals:
    void changed();

private:
    QString text_;
    bool visible_ = true;
};

// A label: Caption is its text.
class LabelModel : public TextControlModel {
    Q_OBJECT
public:
    using TextControlModel::TextControlModel;
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

// A text box: Text.
class TextBoxModel : public TextControlModel {
    Q_OBJECT
public:
    using TextControlModel::TextControlModel;
};

// A panel that holds other controls (the selector bar): visible, and asked to repaint.
class PanelModel : public QObject {
    Q_OBJECT
public:
    explicit PanelModel(QObject* parent = nullptr) : QObject(parent) {}
    bool visible() const { return visible_; }
    void setVisible(bool on);
    void refresh() { emit refreshRequested(); }

signals:
    void changed();
    void refreshRequested();

private:
    bool visible_ = true;
};

// A progress bar (prgMmc, prgAll, prgTotal): Min, Max, Value and Visible. Value stays between
// Min and Max: a value outside them, or a Min not below Max, throws
// ControlError(InvalidPropertyValue) and changes nothing; a new Min or Max takes Value with it
// into the new range. Values are not whole numbers only (a share of the bytes written).
class ProgressBarModel : public QObject {
    Q_OBJECT
public:
    explicit ProgressBarModel(QObject* parent = nullptr) : QObject(parent) {}
    double min() const { return min_; }
    void setMin(double min);
    double max() const { return max_; }
    void setMax(double max);
    // Both at once, for a range that does not overlap the old one.
    void setRange(double min, double max);
    double value() const { return value_; }
    void setValue(double value);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // How far Value is from Min towards Max, 0 to 1.
    double fraction() const { return (value_ - min_) / (max_ - min_); }

signals:
    void changed();

private:
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    bool visible_ = true;
};

// The enabled state of toolbar buttons by their index (1 Save, 3 Print, ...); a button
// never set is enabled.
class ToolbarModel : public QObject {
    Q_OBJECT
public:
    explicit ToolbarModel(QObject* parent = nullptr) : QObject(parent) {}
    bool buttonEnabled(int index) const { return enabled_.value(index, true); }
    void setButtonEnabled(int index, bool on);

signals:
    void buttonChanged(int index);

private:
    QHash<int, bool> enabled_;
};

} // namespace q40
