// A paint device for tests that keeps the texts drawn on it, in the order
// they are drawn.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>

namespace zuv::ui::viewer {

// A paint device that keeps the texts drawn on it, as a PDF writer keeps
// them whether or not a clip hides them.
class TextRecorder : public QPaintDevice {
  public:
    QStringList texts;
    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
            case PdmHeight: return 2000;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
            default: return QPaintDevice::metric(m);
        }
    }

  private:
    class Engine : public QPaintEngine {
      public:
        explicit Engine(TextRecorder* owner) : owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& t) override {
            owner_->texts.push_back(t.text());
        }
        Type type() const override { return User; }

      private:
        TextRecorder* owner_;
    };
    mutable Engine engine_{this};
};

}  // namespace zuv::ui::viewer
