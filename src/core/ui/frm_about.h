#pragma once
#include <QDialog>

class QFrame;
class QLabel;

namespace q40 {

class ProductPicture;

// The About box: the program's name (text 130, the caption), its version line and a notice.
// Esc closes it; it has no buttons.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // The Load event: captions from the language texts, the version line, centred on screen.
    void Form_Load();

    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* lblDisclaimer() const { return lblDisclaimer_; }

protected:
    // The box sees every key before its controls: Esc closes it, other keys do nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ProductPicture* image_;
    QLabel* Label1_;
    QLabel* lblVersion_;
    QFrame* line_;
    QLabel* lblDisclaimer_;
};

// Help > About: shows the About box modally (through the dialog service) until it is closed.
void ShowAboutBox();

} // namespace q40
