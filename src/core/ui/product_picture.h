#pragma once
#include <QWidget>

namespace q40 {

// The drawn picture of the splash (Picture1) and the About box image: a cabinet of the
// telephone system with its cards, over a night-blue background with the lines of its network
// (splash) or alone (icon). Drawn, not loaded, so there is no image file to ship.
class ProductPicture : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Splash,
                      Icon };

    explicit ProductPicture(Kind kind, QWidget* parent = nullptr);
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

} // namespace q40
