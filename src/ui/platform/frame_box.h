// The frame of the forms: a caption on the top border line of a box, as
// the original's frames were drawn. Qt's own group box draws its caption
// above the box, where the forms place their first controls, so a control
// would sit on the caption or the border line.
#pragma once

#include <QGroupBox>

namespace zuv::ui {

class FrameBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit FrameBox(const QString& title, QWidget* parent = nullptr);

    // Where the caption is drawn (frame coordinates; empty without one).
    QRect titleRect() const;
    // The inside of the border lines: where the frame's controls belong.
    QRect innerRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zuv::ui
