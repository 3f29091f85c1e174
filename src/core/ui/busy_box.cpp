#include "core/ui/busy_box.h"
#include "core/lang.h"
#include "core/ui/window_placement.h"
#include "platform/timing.h"
#include "platform/grid/grid_types.h"
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace q40 {

namespace {

constexpr int kTextCancel = 144;
constexpr int kTextProgramName = 112;
constexpr int kFramesPerTrip = 24;
constexpr int kFrameMs = 60;
// The progress bar counts in whole steps; callers set Max and Value as numbers with fractions.
constexpr int kProgressScale = 100;
// How long a newly shown box is waited for to appear before it is drawn all the same.
constexpr int kExposeLimitMs = 500;
constexpr int kExposePollMs = 10;

QRect twips(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

void drawFolder(QPainter& p, const QRectF& r)
{
    QPainterPath back;
    back.moveTo(r.left(), r.top() + 4);
    back.lineTo(r.left() + r.width() * 0.38, r.top() + 4);
    back.lineTo(r.left() + r.width() * 0.46, r.top());
    back.lineTo(r.right(), r.top());
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    p.setPen(QPen(QColor(0xA0, 0x78, 0x10), 1));
    p.setBrush(QColor(0xE8, 0xB8, 0x30));
    p.drawPath(back);
    QLinearGradient front(r.topLeft(), r.bottomLeft());
    front.setColorAt(0, QColor(0xFF, 0xDE, 0x70));
    front.setColorAt(1, QColor(0xF0, 0xC0, 0x40));
    p.setBrush(front);
    p.drawRoundedRect(QRectF(r.left(), r.top() + 8, r.width(), r.height() - 8), 2, 2);
}

void drawSheet(QPainter& p, const QPointF& centre, double angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF page(-7, -9, 14, 18);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(QPen(QColor(0x50, 0x80, 0xC0), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-4, -5 + i * 3.5), QPointF(4, -5 + i * 3.5));
    p.restore();
}

} // namespace

FileMoveAnimation::FileMoveAnimation(QWidget* parent) : QWidget(parent), timer_(new QTimer(this))
{
    timer_->setInterval(kFrameMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % kFramesPerTrip;
        update();
    });
}

void FileMoveAnimation::start()
{
    frame_ = 0;
    timer_->start();
    update();
}

void FileMoveAnimation::stop() { timer_->stop(); }

bool FileMoveAnimation::isRunning() const { return timer_->isActive(); }

void FileMoveAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = height();
    const double folderW = qMin(44.0, h * 0.95);
    const QRectF from(4, h - folderW * 0.8 - 2, folderW, folderW * 0.8);
    const QRectF to(width() - folderW - 4, from.top(), folderW, from.height());
    drawFolder(p, from);
    drawFolder(p, to);
    // The sheet leaves the first folder, flies in an arc and drops into the second.
    const double t = double(frame_) / (kFramesPerTrip - 1);
    const double x = from.center().x() + (to.center().x() - from.center().x()) * t;
    const double y = from.top() + 2 - std::sin(t * M_PI) * (h * 0.55);
    drawSheet(p, QPointF(x, y), -20 + 40 * t);
}

frmDispMsg::frmDispMsg(QWidget* owner)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), owner_(owner)
{
    setObjectName(QStringLiteral("frmDispMsg"));
    setWindowTitle(LoadTitleString(kTextProgramName));
    setFixedSize(twipsToPixels(5250), twipsToPixels(1935));
    QFont f = font();
    f.setPointSizeF(9.75);
    setFont(f);

    auto* frame = new QGroupBox(this);
    frame->setGeometry(rect().adjusted(3, 0, -3, -3));
    QFont small = f;
    small.setPointSizeF(8.25);
    frame->setFont(small);

    // The clip spans the top of the frame, above the first line.
    ani_ = new FileMoveAnimation(frame);
    ani_->setObjectName(QStringLiteral("aniMessage"));
    ani_->setGeometry(twips(120, 120, 4900, 900));
    // Between the folders, under the sheet's flight: the bar alone cannot show a reply that
    // trickles in too slowly to move it.
    progressText_ = new QLabel(frame);
    progressText_->setObjectName(QStringLiteral("lblProgress"));
    progressText_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    progressText_->setGeometry(twips(900, 780, 3450, 240));

    line0_ = new QLabel(frame);
    line0_->setObjectName(QStringLiteral("lblDispMsg0"));
    line0_->setWordWrap(true);
    line0_->setGeometry(twips(60, 1040, 5010, 315));
    progress_ = new QProgressBar(frame);
    progress_->setObjectName(QStringLiteral("prgLoad"));
    progress_->setTextVisible(false);
    progress_->setGeometry(twips(60, 1380, 5000, 180));
    line1_ = new QLabel(frame);
    line1_->setObjectName(QStringLiteral("lblDispMsg1"));
    line1_->setWordWrap(true);
    line1_->setGeometry(twips(60, 1590, 3700, 285));
    cancel_ = new QPushButton(frame);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    cancel_->setGeometry(twips(3810, 1560, 1275, 315));
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &frmDispMsg::cmdCancel_Click);

    SetWaitMessageView(this);
    waitMessageChanged(CurrentWaitMessage());
}

frmDispMsg::~frmDispMsg() { ClearWaitMessageView(this); }

void frmDispMsg::waitMessageChanged(const WaitMessage& message)
{
    const bool linesChanged = line0_->text() != message.firstLine || line1_->text() != message.secondLine;
    setWindowTitle(message.title.isEmpty() ? LoadTitleString(kTextProgramName) : message.title);
    line0_->setText(message.firstLine);
    line1_->setText(message.secondLine);
    progressText_->setText(message.progressText);
    progress_->setMaximum(qMax(0, qRound(message.progressMax * kProgressScale)));
    progress_->setValue(qBound(0, qRound(message.progressValue * kProgressScale), progress_->maximum()));
    cancel_->setText(LoadTitleString(kTextCancel));
    cancel_->setVisible(message.cancelVisible);
    cancel_->setEnabled(message.cancelEnabled);

    if (message.shown && !isVisible()) {
        // Kept above the owner as its dialog would be, without sharing its disabled state; above
        // a modal window when one is up (the import window), which would otherwise block Cancel.
        QWindow* above = QGuiApplication::modalWindow();
        if (!above && owner_)
            above = owner_->window()->windowHandle();
        if (above) {
            create();
            windowHandle()->setTransientParent(above);
        }
        CentreOnScreen(*this);
        show();
        raise();
        ani_->start();
        paintOnceShown();
    } else if (!message.shown && isVisible()) {
        ani_->stop();
        hide();
    } else if (message.shown && linesChanged && windowHandle() && windowHandle()->isExposed()) {
        // The operation may run on without events (a conversion step): its new step shows now.
        repaint();
    }
}

void frmDispMsg::paintOnceShown()
{
    // The window system shows a new window a moment after show(); a long operation that starts
    // right after, without events, would leave the box blank until it ends. Wait for it a
    // little, then draw the box at once.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < timing::scaledMs(kExposeLimitMs))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kExposePollMs);
    repaint();
}

void frmDispMsg::cmdCancel_Click() { CancelWait(); }

void frmDispMsg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    const WaitMessage& message = CurrentWaitMessage();
    if (message.shown && message.cancelVisible && message.cancelEnabled)
        cmdCancel_Click();
}

} // namespace q40
