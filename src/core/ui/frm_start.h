#pragma once
#include <QWidget>
#include <array>

class QLabel;
class QTimer;

namespace q40 {

class ProductPicture;

// The splash window: shown by the start-up, it does the load work of the start (settings,
// reference and link databases), shows the program's version and, a second later, makes way
// for the main window.
class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(QWidget* parent = nullptr);

    // The Load event: centres the window, runs StartFormLoad, starts tmrWait and shows the
    // version line. False when the start-up cannot go on (the reason was shown).
    bool Form_Load();

    // Label1(0) the version line, Label1(1) the product label.
    QLabel* Label1(int index) const { return Label1_.at(static_cast<size_t>(index)); }
    ProductPicture* Picture1() const { return Picture1_; }
    QTimer* tmrWait() const { return tmrWait_; }

private:
    void tmrWait_Timer();

    ProductPicture* Picture1_;
    std::array<QLabel*, 2> Label1_;
    QTimer* tmrWait_;
};

// Creates the splash, runs its load and shows it. False when the start-up cannot go on: the
// reason was shown, and the process ends.
bool ShowStartForm();

} // namespace q40
