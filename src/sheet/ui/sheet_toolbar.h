#pragma once
#include "platform/grid/control_models.h"
#include <QHash>
#include <QIcon>
#include <QToolBar>
#include <functional>

class QAction;

namespace q40 {

// The sheet window's toolbar (tbrChild): twenty positions, the buttons at their indexes and
// separators between them, each button with a drawn icon and, as tooltip, the language text
// whose number its tag holds. It shows the enabled state kept in a ToolbarModel and reports
// a click with the button's index.
class SheetToolbar : public QToolBar {
    Q_OBJECT
public:
    SheetToolbar(ToolbarModel* model, QWidget* parent = nullptr);

    QAction* button(int index) const { return buttons_.value(index); }
    // The language text number of a button's tooltip (its tag), 0 for a separator.
    static int tooltipText(int index);
    static QIcon buttonIcon(int index);

signals:
    void buttonClicked(int index);

private:
    void syncButton(int index);

    ToolbarModel* model_;
    QHash<int, QAction*> buttons_;
};

} // namespace q40
