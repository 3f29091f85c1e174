/*
 * Shows local HTML pages in one reusable browser window. The Show functions turn a request into a
 * page path and pass it to open, which checks that the file exists, creates the window if there is
 * none and brings it to the front. The window deletes itself when closed, and the shared QPointer
 * then reads null, so the next request builds a new one.
 */
#include "shell/ui/help_window.h"
#include "core/lang.h"
#include "platform/dialogs/dialog_service.h"
#include "shell/help_pages.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace q40 {

namespace {

constexpr int kTextProgramName = 112;
constexpr int kTextHelpMissing = 9951;
constexpr int kTextHelpTitle = 9952;

// The pointer does not own the window. It must stay a QPointer: a plain pointer would dangle once
// the user closes the window.
QPointer<HelpWindow>& helpWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

QToolButton* toolButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

HelpWindow* open(const QString& pageWithAnchor)
{
    // The check needs the bare file name: "a.html#b" is tested as "a.html". When the file is
    // missing, a help window that is already open keeps its page.
    const QString file = pageWithAnchor.section(QLatin1Char('#'), 0, 0);
    if (!QFileInfo::exists(file)) {
        dialogs::dialogs().messageBox(LoadTitleString(kTextHelpMissing).arg(QDir::toNativeSeparators(file)),
                                      LoadTitleString(kTextProgramName), dialogs::MsgIcon::Exclamation);
        return nullptr;
    }
    if (!helpWindow())
        helpWindow() = new HelpWindow;
    HelpWindow* w = helpWindow();
    w->showPage(pageWithAnchor);
    w->show();
    // show alone does not bring forward a window that is already open behind others.
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    // This is what empties the pointer behind helpWindow() after a close; without it a closed
    // window would be kept, hidden, and reused.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(LoadTitleString(kTextHelpTitle));
    resize(720, 540);

    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);

    auto* back = toolButton(this, QStyle::SP_ArrowBack, QString());
    auto* forward = toolButton(this, QStyle::SP_ArrowForward, QString());
    auto* home = toolButton(this, QStyle::SP_DirHomeIcon, QString());
    // There is no history yet; the browser's availability signals below switch both buttons from
    // here on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { showPage(HelpContentsPage()); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(home);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(browser_);
}

void HelpWindow::showPage(const QString& pageWithAnchor)
{
    const QString file = pageWithAnchor.section(QLatin1Char('#'), 0, 0);
    // Everything after the first "#" is the anchor, and it is empty when there is none.
    const QString anchor = pageWithAnchor.section(QLatin1Char('#'), 1);
    // fromLocalFile takes its whole argument as a path, so a "#" left in it would become part of
    // the file name; the anchor is therefore set as the fragment.
    QUrl url = QUrl::fromLocalFile(file);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    browser_->setSource(url);
}

QString HelpWindow::currentPage() const { return browser_->source().toLocalFile(); }

HelpWindow* ShowHelpContents() { return open(HelpContentsPage()); }

HelpWindow* ShowHelpForMmc(int mmcNo) { return open(HelpPageForMmc(mmcNo)); }

HelpWindow* CurrentHelpWindow() { return helpWindow(); }

} // namespace q40
