#pragma once
#include <QWidget>

class QTextBrowser;

namespace q40 {

// The help window: the HTML help pages of the current help language in a small browser with
// back, forward and contents buttons. One window serves every request and is brought to the
// front with the page asked for.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    QTextBrowser* browser() const { return browser_; }
    // Shows a page file, with an optional "#anchor".
    void showPage(const QString& pageWithAnchor);
    QString currentPage() const;   // the file shown, without the anchor

private:
    QTextBrowser* browser_;
};

// Help > Contents: the contents page. Help for a sheet: the page of the MMC. A page that is
// missing gives a message naming it and no window. Returns the window shown, or null.
HelpWindow* ShowHelpContents();
HelpWindow* ShowHelpForMmc(int mmcNo);
HelpWindow* CurrentHelpWindow();

} // namespace q40
