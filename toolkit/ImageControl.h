#pragma once

#include "toolkit/Canvas.h"

#include <QWidget>

#include <memory>

// The image control: shows its surface unscaled at its top-left corner; draws
// nothing of its own before the surface exists. The surface is created white,
// with the control's size, the first time canvas() is called, and never resized.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);
    ~ImageControl() override;

    Canvas& canvas();
    bool hasCanvas() const { return canvas_ != nullptr; }

    // Puts the present surface on the screen before returning.
    void repaintNow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Canvas> canvas_;
};
