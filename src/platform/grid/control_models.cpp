/*
 * Holds the state of simple controls and signals changes to whoever shows them. Setting a text,
 * visibility or progress value again to what it already is sends nothing. The progress bar checks
 * its arguments before it writes a field, and keeps min_ below max_, so fraction() never divides
 * by zero.
 */
#include "platform/grid/control_models.h"
#include "platform/grid/grid_error.h"
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace q40 {

void TextControlModel::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    emit changed();
}

void TextControlModel::setVisible(bool on)
{
    if (visible_ == on)
        return;
    visible_ = on;
    emit changed();
}

int TextControlModel::number() const
{
    // "  12 MMC" gives 12, "-3" gives -3 and "x5" gives 0.
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto m = lead.match(text_);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const int value = m.captured(1).toInt(&ok);
    // Digits too large for an int make toInt fail, which also gives 0.
    return ok ? value : 0;
}

void PanelModel::setVisible(bool on)
{
    if (visible_ == on)
        return;
    visible_ = on;
    emit changed();
}

namespace {

[[noreturn]] void invalidProgress(const char* what, double value)
{
    throw ControlError(ControlErrorCode::InvalidPropertyValue,
                       QStringLiteral("Invalid value %1 for %2").arg(value).arg(QLatin1String(what)));
}

} // namespace

void ProgressBarModel::setMin(double min)
{
    // NaN compares false with everything, so the range test alone would let it through.
    if (!std::isfinite(min) || min >= max_)
        invalidProgress("Min", min);
    min_ = min;
    value_ = std::max(value_, min_);
    emit changed();
}

void ProgressBarModel::setMax(double max)
{
    if (!std::isfinite(max) || max <= min_)
        invalidProgress("Max", max);
    max_ = max;
    value_ = std::min(value_, max_);
    emit changed();
}

void ProgressBarModel::setRange(double min, double max)
{
    // Going from 0-100 to 200-300 through setMin(200) would throw, as 200 is not below the old
    // 100; here both ends change together, and a value of 50 becomes 200.
    if (!std::isfinite(min) || !std::isfinite(max) || min >= max)
        invalidProgress("Min", min);
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
    emit changed();
}

void ProgressBarModel::setValue(double value)
{
    if (!std::isfinite(value) || value < min_ || value > max_)
        invalidProgress("Value", value);
    if (value_ == value)
        return;
    value_ = value;
    emit changed();
}

void ProgressBarModel::setVisible(bool on)
{
    if (visible_ == on)
        return;
    visible_ = on;
    emit changed();
}

void ToolbarModel::setButtonEnabled(int index, bool on)
{
    // A button never set already reads as enabled, so the contains test lets a first explicit "on"
    // be stored and signalled.
    if (buttonEnabled(index) == on && enabled_.contains(index))
        return;
    enabled_.insert(index, on);
    emit buttonChanged(index);
}

} // namespace q40
