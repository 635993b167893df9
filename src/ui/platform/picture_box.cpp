#include "ui/platform/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "platform/runtime_error.h"
#include "ui/platform/twips.h"

namespace zuv::ui {

namespace {

std::string lineName(const std::string& name, int index) {
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

bool samePoint(const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) < 1.0 && std::abs(a.y() - b.y()) < 1.0;
}

bool sameLine(const QLineF& a, const QLineF& b) {
    return (samePoint(a.p1(), b.p1()) && samePoint(a.p2(), b.p2())) ||
           (samePoint(a.p1(), b.p2()) && samePoint(a.p2(), b.p1()));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PictureBox::setBackground(const QColor& color) {
    background_ = color;
    update();
}

int PictureBox::widthTwips() const { return pxToTwips(width()); }
int PictureBox::heightTwips() const { return pxToTwips(height()); }

void PictureBox::setPaintHandler(PaintHandler handler) {
    paint_ = std::move(handler);
    update();
}

std::vector<Stroke> PictureBox::drawing() const {
    std::vector<Stroke> strokes;
    if (paint_) paint_(strokes);
    return strokes;
}

void PictureBox::addLine(const std::string& name, int index, const QLineF& twips,
                         const QColor& color) {
    const auto key = std::make_pair(name, index);
    if (!lines_.emplace(key, Line{twips, color}).second)
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "line " + lineName(name, index) + " defined twice");
    lineOrder_.push_back(key);
    update();
}

bool PictureBox::hasLine(const std::string& name, int index) const {
    return lines_.count({name, index}) != 0;
}

const PictureBox::Line& PictureBox::line(const std::string& name, int index) const {
    auto it = lines_.find({name, index});
    if (it == lines_.end())
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "the picture has no line " + lineName(name, index));
    return it->second;
}

void PictureBox::setLineColor(const std::string& name, int index, const QColor& color) {
    auto& l = const_cast<Line&>(line(name, index));
    if (l.color == color) return;
    l.color = color;
    update();
}

QColor PictureBox::lineColor(const std::string& name, int index) const {
    return line(name, index).color;
}

QLineF PictureBox::lineGeometry(const std::string& name, int index) const {
    return line(name, index).twips;
}

void PictureBox::drawInk(const Stroke& stroke) {
    if (stroke.color == background_) {
        std::erase_if(ink_, [&](const Stroke& s) { return sameLine(s.line, stroke.line); });
    } else {
        ink_.push_back(stroke);
    }
    update();
}

void PictureBox::clearInk() {
    ink_.clear();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    auto stroke = [&p](const QLineF& l, const QColor& c, Qt::PenStyle style) {
        QPen pen(c);
        pen.setStyle(style);
        pen.setCosmetic(true);  // one pixel wide whatever the scale
        pen.setWidthF(1.0);
        p.setPen(pen);
        p.drawLine(l);
    };
    for (const Stroke& s : drawing()) stroke(s.line, s.color, s.style);
    for (const auto& key : lineOrder_) {
        const Line& l = lines_.at(key);
        if (l.color != background_) stroke(l.twips, l.color, Qt::SolidLine);
    }
    for (const Stroke& s : ink_) stroke(s.line, s.color, s.style);
}

}  // namespace zuv::ui
