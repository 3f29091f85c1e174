#include "core/ui/form_captions.h"
#include "core/lang.h"
#include "platform/vb/runtime.h"
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <stdexcept>

namespace q40 {

namespace {

// The text number a tag stands for: its leading number, 0 when it has none. A number beyond
// the 16 bits of a text number names no text.
std::optional<int> textNumberOf(const QString& tag)
{
    double n = 0;
    try {
        n = vb::Val(tag);
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
    if (n < -32768 || n > 32767)
        return std::nullopt;
    return static_cast<int>(n);
}

} // namespace

void SetFormCaptions(QWidget* form)
{
    const auto children = form->findChildren<QWidget*>();
    for (QWidget* child : children) {
        const QString tag = child->property("tag").toString().trimmed();
        if (tag.isEmpty())
            continue;  // keeps its design-time caption
        const std::optional<int> number = textNumberOf(tag);
        const QString text = number ? LoadTitleString(*number) : QString();
        if (auto* label = qobject_cast<QLabel*>(child))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(child))
            box->setTitle(text);
        else
            // A tag on a control that shows no caption is a fault of the window's design.
            throw std::logic_error(QStringLiteral("SetFormCaptions: %1 \"%2\" has a text-number tag but no caption")
                                       .arg(QLatin1String(child->metaObject()->className()), child->objectName())
                                       .toStdString());
    }
}

QLabel* TaggedLabel(int textId, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setProperty("tag", QString::number(textId));
    return label;
}

QPushButton* TaggedButton(int textId, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setProperty("tag", QString::number(textId));
    button->setAutoDefault(false);
    return button;
}

} // namespace q40
