#include "platform/grid/control_models.h"
#include <QRegularExpression>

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
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto m = lead.match(text_);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const int value = m.captured(1).toInt(&ok);
    return ok ? value : 0;
}

void PanelModel::setVisible(bool on)
{
    if (visible_ == on)
        return;
    visible_ = on;
    emit changed();
}

void ToolbarModel::setButtonEnabled(int index, bool on)
{
    if (buttonEnabled(index) == on && enabled_.contains(index))
        return;
    enabled_.insert(index, on);
    emit buttonChanged(index);
}

} // namespace q40
