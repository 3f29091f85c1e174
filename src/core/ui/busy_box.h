#pragma once
#include "core/wait_message.h"
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace q40 {

// The file-move animation of the busy box: a sheet of paper flying from one folder to the
// other, drawn by Qt while it runs.
class FileMoveAnimation : public QWidget {
    Q_OBJECT
public:
    explicit FileMoveAnimation(QWidget* parent = nullptr);
    void start();
    void stop();
    bool isRunning() const;
    int frame() const { return frame_; }
    QSize sizeHint() const override { return {240, 52}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* timer_;
    int frame_ = 0;
};

// frmDispMsg, the busy box: modeless, kept above its owner (the main window), two lines of
// text, the animation with a line of progress under it (what has come and for how long), a
// progress bar and a Cancel button that a waiting loop may show. It
// draws the state of core/wait_message.h. It is not a child of the main window, so that it
// stays usable while the main window is disabled; the owner deletes it.
class frmDispMsg : public QWidget, public WaitMessageView {
    Q_OBJECT
public:
    explicit frmDispMsg(QWidget* owner);
    ~frmDispMsg() override;

    void waitMessageChanged(const WaitMessage& message) override;

    FileMoveAnimation* aniMessage() const { return ani_; }
    QLabel* lblDispMsg(int index) const { return index == 0 ? line0_ : line1_; }
    QLabel* lblProgress() const { return progressText_; }
    QProgressBar* prgLoad() const { return progress_; }
    QPushButton* cmdCancel() const { return cancel_; }

protected:
    // The box stays until its operation is over; closing it is Cancel where Cancel is offered.
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdCancel_Click();
    void paintOnceShown();

    QWidget* owner_;
    FileMoveAnimation* ani_;
    QLabel* line0_;
    QLabel* line1_;
    QLabel* progressText_;
    QProgressBar* progress_;
    QPushButton* cancel_;
};

} // namespace q40
