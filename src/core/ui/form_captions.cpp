#include "core/ui/form_captions.h"
#include "core/lang.h"
#include "platform/vb/runtime.h"
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace q40 {

void SetFormCaptions(QWidget* form)
{
    const auto children = form->findChildren<QWidget*>();
    for (QWidget* child : children) {
        const QString tag = child->property("tag").toString().trimmed();
        if (tag.isEmpty())
            continue;
        const QString text = LoadTitleString(static_cast<int>(vb::Val(tag)));
        if (auto* label = qobject_cast<QLabel*>(child))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(child))
            box->setTitle(text);
    }
}

} // namespace q40
