/*
 * Prepares the program behind a frameless splash window and hands over to the main window when a
 * timer fires. ShowStartForm runs the load before it shows the splash, and deletes the splash
 * itself when the load fails. After a good load nobody keeps a pointer here: the timer handler
 * hides the window, schedules its deletion and opens the main window.
 */
#include "core/ui/frm_start.h"

#include "core/startup.h"
#include "core/ui/product_picture.h"
#include "core/ui/window_placement.h"
#include "core/version_text.h"
#include "platform/timing.h"
#include "shell/ui/show_main_window.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace q40 {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 300;
constexpr int kMargin = 32;

} // namespace

frmStart::frmStart(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      Picture1_(new ProductPicture(ProductPicture::Kind::Splash, this)),
      Label1_{new QLabel(this), new QLabel(this)},
      tmrWait_(new QTimer(this))
{
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(kProductLabel);
    setFixedSize(kWidth, kHeight);
    // The picture fills the whole window and was created before the labels and the accent line, so
    // these siblings stack above it.
    Picture1_->setGeometry(rect());

    QLabel* product = Label1_[1];
    product->setObjectName(QStringLiteral("Label1_1"));
    product->setText(kProductLabel);
    QFont productFont = product->font();
    productFont.setPointSize(26);
    productFont.setBold(true);
    product->setFont(productFont);
    product->setStyleSheet(QStringLiteral("color: #ffffff;"));
    product->setGeometry(kMargin, 90, kWidth / 2 + 40, 48);

    auto* accent = new QFrame(this);
    accent->setStyleSheet(QStringLiteral("background: #4fb3e8;"));
    accent->setGeometry(kMargin + 2, 144, 56, 3);

    QLabel* version = Label1_[0];
    version->setObjectName(QStringLiteral("Label1_0"));
    QFont versionFont = version->font();
    versionFont.setPointSize(10);
    version->setFont(versionFont);
    version->setStyleSheet(QStringLiteral("color: #b9d3ea;"));
    version->setGeometry(kMargin, 154, kWidth / 2, 24);

    tmrWait_->setObjectName(QStringLiteral("tmrWait"));
    tmrWait_->setSingleShot(false);
    tmrWait_->setInterval(timing::scaledMs(kSplashMs));
    connect(tmrWait_, &QTimer::timeout, this, &frmStart::tmrWait_Timer);
}

bool frmStart::Form_Load()
{
    CentreOnScreen(*this);
    // On failure the timer has not been started, so the caller can delete the window with no
    // hand-over pending.
    if (!StartFormLoad())
        return false;
    tmrWait_->start();
    Label1_[0]->setText(ProgramVersionLine());
    return true;
}

void frmStart::tmrWait_Timer()
{
    // The timer repeats, so without this a further timeout handled before the deletion would open
    // the main window again.
    tmrWait_->stop();
    // Hidden, not closed: the splash is the only window until the main window is shown, and
    // closing the last window would end the program.
    hide();
    // The timer that is calling this handler is a child of the window, so deletion waits for the
    // event loop instead of destroying the sender during its own signal.
    deleteLater();
    ShowMainWindow();
}

bool ShowStartForm()
{
    auto* splash = new frmStart;
    if (!splash->Form_Load()) {
        delete splash;
        return false;
    }
    splash->show();
    return true;
}

} // namespace q40
