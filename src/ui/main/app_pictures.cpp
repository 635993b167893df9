#include "ui/main/app_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zuv::ui::main {

namespace {

// A caisson in section: outer box, partition walls, the footing and the
// mound, drawn into `r`.
void drawCaisson(QPainter& p, const QRectF& r, const QColor& concrete, const QColor& line) {
    const double w = r.width(), h = r.height();
    const QRectF body(r.left() + w * 0.22, r.top() + h * 0.10, w * 0.56, h * 0.70);
    const QRectF slab(r.left() + w * 0.12, body.bottom() - h * 0.08, w * 0.76, h * 0.08);
    QPolygonF mound;
    mound << QPointF(r.left() + w * 0.02, r.bottom()) << QPointF(r.left() + w * 0.16, slab.bottom())
          << QPointF(r.right() - w * 0.16, slab.bottom())
          << QPointF(r.right() - w * 0.02, r.bottom());
    p.setPen(QPen(line, std::max(1.0, w / 40)));
    p.setBrush(QColor(150, 140, 120));
    p.drawPolygon(mound);
    p.setBrush(concrete);
    p.drawRect(slab);
    p.drawRect(body);
    // Partition walls: three rooms.
    for (int k = 1; k <= 2; ++k) {
        const double x = body.left() + body.width() * k / 3.0;
        p.drawLine(QPointF(x, body.top()), QPointF(x, slab.top()));
    }
}

QIcon symbolIcon(const QString& text, const QColor& colour) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
    return QIcon(pm);
}

// The file commands and the help are drawn as pictograms, not taken from
// the style: asking the style for its file icons searches the desktop's icon
// themes, which cost more than the rest of the toolbars together at start-up.
enum class Pictogram { NewFile, OpenFolder, Save, Information };

QIcon pictogramIcon(Pictogram kind) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QColor(60, 60, 60), 1.5);
    switch (kind) {
        case Pictogram::NewFile: {
            // A blank sheet with its top right corner folded down.
            QPolygonF sheet;
            sheet << QPointF(7, 3) << QPointF(19, 3) << QPointF(26, 10) << QPointF(26, 29)
                  << QPointF(7, 29);
            p.setPen(outline);
            p.setBrush(Qt::white);
            p.drawPolygon(sheet);
            QPolygonF fold;
            fold << QPointF(19, 3) << QPointF(19, 10) << QPointF(26, 10);
            p.setBrush(QColor(215, 215, 215));
            p.drawPolygon(fold);
            // A spark: the sheet is new.
            p.setPen(QPen(QColor(230, 160, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(11, 19), QPointF(21, 19));
            p.drawLine(QPointF(16, 14), QPointF(16, 24));
            break;
        }
        case Pictogram::OpenFolder: {
            // A folder's back with its tab, the front flap tipped open.
            QPolygonF back;
            back << QPointF(3, 7) << QPointF(11, 7) << QPointF(14, 10) << QPointF(26, 10)
                 << QPointF(26, 26) << QPointF(3, 26);
            p.setPen(outline);
            p.setBrush(QColor(220, 170, 60));
            p.drawPolygon(back);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 12, 15, 8));
            QPolygonF flap;
            flap << QPointF(8, 15) << QPointF(30, 15) << QPointF(25, 26) << QPointF(3, 26);
            p.setBrush(QColor(245, 205, 100));
            p.drawPolygon(flap);
            break;
        }
        case Pictogram::Save: {
            // A floppy disk: the case, its label and the metal shutter.
            QPolygonF disk;
            disk << QPointF(4, 4) << QPointF(24, 4) << QPointF(28, 8) << QPointF(28, 28)
                 << QPointF(4, 28);
            p.setPen(outline);
            p.setBrush(QColor(50, 90, 160));
            p.drawPolygon(disk);
            p.setBrush(QColor(200, 205, 215));
            p.drawRect(QRectF(9, 4, 13, 9));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(50, 90, 160));
            p.drawRect(QRectF(17, 6, 3, 5));
            p.setPen(outline);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8, 17, 16, 11));
            p.setPen(QPen(QColor(150, 150, 150), 1));
            for (double y : {21.0, 24.5}) p.drawLine(QPointF(10, y), QPointF(22, y));
            break;
        }
        case Pictogram::Information: {
            // A blue disc with a white "i" drawn as a dot over a stem.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 100, 190));
            p.drawEllipse(QRectF(2, 2, 28, 28));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(13.5, 6.5, 5, 5));
            p.drawRoundedRect(QRectF(13.5, 13.5, 5, 12), 1.5, 1.5);
            break;
        }
    }
    return QIcon(pm);
}

}  // namespace

QIcon appIcon() {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 100, 170));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
    drawCaisson(p, QRectF(6, 8, 52, 50), QColor(225, 225, 220), QColor(30, 30, 30));
    return QIcon(pm);
}

QPixmap splashPicture(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(225, 238, 250));
    sky.setColorAt(0.45, QColor(190, 215, 240));
    sky.setColorAt(0.46, QColor(40, 105, 170));
    sky.setColorAt(1.0, QColor(15, 55, 110));
    p.fillRect(pm.rect(), sky);
    const double w = size.width(), h = size.height();
    drawCaisson(p, QRectF(w * 0.52, h * 0.22, w * 0.44, h * 0.76), QColor(210, 210, 205),
                QColor(40, 40, 40));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    for (int k = 0; k < 5; ++k) {
        const double y = h * 0.46 + k * 9;
        QPainterPath wave(QPointF(0, y));
        for (double x = 0; x < w * 0.52; x += 20) {
            wave.quadTo(x + 5, y - 3, x + 10, y);
            wave.quadTo(x + 15, y + 3, x + 20, y);
        }
        p.drawPath(wave);
    }
    return pm;
}

QIcon pageButtonIcon(int button) {
    static const char* const kSymbols[] = {"", "条", "寸", "外", "筋", "安", "疲"};
    static const QColor kColours[] = {{},
                                      {50, 110, 180},
                                      {50, 140, 90},
                                      {170, 90, 40},
                                      {150, 50, 50},
                                      {110, 70, 150},
                                      {60, 120, 130}};
    if (button < 1 || button > 6) return {};
    return symbolIcon(QString::fromUtf8(kSymbols[button]), kColours[button]);
}

QIcon commandButtonIcon(int button) {
    switch (button) {
        case 1: return pictogramIcon(Pictogram::NewFile);
        case 2: return pictogramIcon(Pictogram::OpenFolder);
        case 3: return pictogramIcon(Pictogram::Save);
        case 5: return symbolIcon(QStringLiteral("R"), QColor(90, 90, 160));
        case 6: return symbolIcon(QStringLiteral("A"), QColor(40, 120, 60));
        case 7: return symbolIcon(QStringLiteral("M"), QColor(160, 100, 30));
        case 9: return symbolIcon(QString::fromUtf8("印"), QColor(70, 70, 70));
        case 11: return pictogramIcon(Pictogram::Information);
        default: return {};
    }
}

}  // namespace zuv::ui::main
