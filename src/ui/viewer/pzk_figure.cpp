#include "ui/viewer/pzk_figure.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/cp932.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/vb_number.h"
#include "platform/written_lines.h"
#include "ui/viewer/marked_text.h"

namespace zuv::ui::viewer {

namespace {

// Numbers each command needs: L and Q x1 y1 x2 y2 (style and pen may be
// left out), Y x1 y1 x2 y2 a b kind, K x y w h angle (code may be left out).
std::size_t requiredNumbers(char kind) {
    switch (kind) {
        case 'L':
        case 'Q': return 4;
        case 'Y': return 4;
        case 'K': return 4;
        default: return 0;
    }
}

[[noreturn]] void bad(const std::string& name, int line, const std::string& what) {
    throw RuntimeError(ErrorKind::BadData,
                       "図 " + name + " の " + std::to_string(line) + " 行目: " + what);
}

// The writers compute every number of a figure as a 16-bit signed integer:
// one beyond that range is no figure's value but a damaged file, and drawn
// it would take the figure's scale (or a text of that height) with it.
constexpr double kMinFigureValue = -32768;
constexpr double kMaxFigureValue = 32767;

// A number of the figure as the writers write it, with a decimal point
// whatever the locale the viewer runs under. One beyond any double ("1e999")
// is no number either.
double number(const std::string& token, const std::string& name, int line) {
    std::optional<double> read;
    try {
        read = numericValue(token);
    } catch (const RuntimeError&) { read.reset(); }
    if (!read || !std::isfinite(*read)) bad(name, line, "数値ではありません (" + token + ")");
    const double v = *read;
    if (v < kMinFigureValue || v > kMaxFigureValue)
        bad(name, line, "数値が範囲 -32768～32767 の外です (" + token + ")");
    return v;
}

double arg(const FigureCommand& c, std::size_t i, double fallback) {
    return i < c.v.size() ? c.v[i] : fallback;
}

// The pixel size of a text's font drawn `height` high.
int textPixels(double height) { return std::max(1, int(std::lround(height))); }

QFont textFont(double height) {
    QFont f = proportionalFont();
    f.setPixelSize(textPixels(height));
    return f;
}

// The box a text takes in figure units, before rotation: from its lower
// left corner to the right and upwards.
QRectF textBox(const FigureCommand& c, FontShelf& fonts) {
    const double h = std::max(1.0, arg(c, 3, 50));
    const QString t = plainText(QString::fromStdString(c.text));
    const double width = fonts.metrics(textFont(h)).horizontalAdvance(t);
    return QRectF(0, -h, width, h);
}

QPen linePen(int style, double width) {
    QPen pen(Qt::black, width);
    pen.setCosmetic(true);
    if (style == 2) pen.setStyle(Qt::DashLine);
    if (style == 3) pen.setStyle(Qt::DashDotLine);
    return pen;
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, double length, double width) {
    const double dx = tip.x() - from.x(), dy = tip.y() - from.y();
    const double len = std::hypot(dx, dy);
    if (len <= 0) return;
    const double ux = dx / len, uy = dy / len;
    const QPointF base(tip.x() - ux * length, tip.y() - uy * length);
    const QPointF n(-uy * width / 2, ux * width / 2);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(base + n);
    head.lineTo(base - n);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

}  // namespace

// A text of a figure, measured once: where it stands and the box its writer
// gave it.
struct FigureText {
    std::size_t command = 0;  // its place among the figure's commands
    QTransform place;         // from the text's own axes (along x, up -y) to the figure's
    QTransform back;          // the other way
    double height = 1;        // as written
    double natural = 0;       // its length in the viewer's face at its written height
    // How long it is drawn along its run at its written height: its natural
    // length, no longer than its writer's length (half the character width
    // a byte).
    double length = 0;
    double written = 0;   // the writer's length
    bool shows = false;   // not blanks only
    bool marked = false;  // with runs raised or lowered (markedRuns)
    // The box it takes drawn `h` high, in figure units.
    QRectF box(double h) const { return place.mapRect(QRectF(0, -h, length, h)); }
};

struct FigureTexts {
    std::vector<FigureText> list;
    // The heights drawnTextHeights gave last, and its arguments.
    std::optional<std::array<double, 3>> drawnFor;
    std::vector<double> drawn;
    // What leastTextScale gave last, and its arguments.
    std::optional<std::array<double, 4>> leastFor;
    double least = 0;
};

PzkFigure parsePzk(const std::vector<std::string>& lines, const std::string& name) {
    PzkFigure fig;
    fig.name = name;
    if (lines.size() < 2) bad(name, int(lines.size()) + 1, "見出し行がありません");
    fig.title = lines[0];
    {
        std::istringstream head(lines[1]);
        std::string t46, n;
        head >> t46 >> n;
        if (t46 != "46") bad(name, 2, "2 行目が \"46\" で始まっていません");
        fig.sizeNumber = n.empty() ? 0 : int(number(n, name, 2));
    }
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::istringstream in(lines[i]);
        std::string letter;
        if (!(in >> letter)) continue;  // an empty line
        FigureCommand c;
        c.line = int(i) + 1;
        if (letter.size() != 1 || requiredNumbers(letter[0]) == 0)
            bad(name, c.line, "不明な作図命令です (" + letter + ")");
        c.kind = letter[0];
        for (std::string t; in >> t;) c.v.push_back(number(t, name, c.line));
        if (c.v.size() < requiredNumbers(c.kind)) bad(name, c.line, "数値が足りません");
        if (c.kind == 'K') {
            if (i + 1 >= lines.size()) bad(name, c.line, "文字命令の文字列がありません");
            c.text = lines[++i];
        }
        fig.commands.push_back(std::move(c));
    }
    return fig;
}

PzkFigure readPzk(const std::filesystem::path& file) {
    const std::string bytes = readFileBytes(file, kOwnFileMaxBytes);
    const std::string name = file.filename().string();
    // Every writer ends each line with CR LF: a last line without its end is
    // where the figure was cut, and what it holds may be cut too (a
    // dimension "123.88" read as "123."). Told before the bytes are decoded:
    // a cut through a two-byte character is a cut, not a wrong character.
    if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n')
        bad(name, int(LineTally(bytes).lines()), "行の途中でファイルが終わっています");
    return parsePzk(splitTextLines(fromCp932(bytes, file.string())), name);
}

std::string figureCaption(const PzkFigure& figure) {
    std::istringstream words(figure.title);
    std::string caption;
    for (std::string word; words >> word;) {
        if (word == "β版") continue;
        const QString w = QString::fromStdString(word);
        if (w.compare(QString::fromStdString(figure.name), Qt::CaseInsensitive) == 0 ||
            w.endsWith(QStringLiteral(".pzk"), Qt::CaseInsensitive))
            continue;
        caption += (caption.empty() ? "" : " ") + word;
    }
    return caption;
}

bool drawnForTurnedPage(const PzkFigure& figure) {
    if (!figure.turned) {
        bool across = false, up = false;
        for (const FigureCommand& c : figure.commands) {
            if (c.kind != 'K') continue;
            const double angle = std::fmod(std::fmod(arg(c, 4, 0), 360) + 360, 360);
            across = across || angle == 0;
            up = up || angle == 90;
        }
        figure.turned = up && !across;
    }
    return *figure.turned;
}

namespace {

// The texts of the figure, measured at their first use.
FigureTexts& textsOf(const PzkFigure& figure) {
    if (figure.texts) return *figure.texts;
    auto texts = std::make_shared<FigureTexts>();
    FontShelf fonts;
    for (std::size_t k = 0; k < figure.commands.size(); ++k) {
        const FigureCommand& c = figure.commands[k];
        if (c.kind != 'K') continue;
        FigureText t;
        t.command = k;
        t.place.translate(c.v[0], c.v[1]);
        t.place.rotate(-arg(c, 4, 0));
        t.back = t.place.inverted();
        t.height = std::max(1.0, arg(c, 3, 50));
        const double width = arg(c, 2, t.height) > 0 ? arg(c, 2, t.height) : t.height;
        t.written = double(cp932Length(c.text)) * width / 2;
        t.natural = textBox(c, fonts).width();
        t.length = std::min(t.natural, t.written);
        const QString shown = QString::fromStdString(c.text);
        const QString plain = plainText(shown);
        t.shows = !plain.trimmed().isEmpty();
        t.marked = plain != shown;
        texts->list.push_back(t);
    }
    figure.texts = std::move(texts);
    return *figure.texts;
}

// The extent of the figure's drawing: each text's box as measured for its
// drawing (every text is measured once a figure).
QRectF measureBounds(const PzkFigure& figure) {
    const std::vector<FigureText>& texts = textsOf(figure).list;
    std::size_t text = 0;  // the next of `texts`
    QRectF r;
    auto add = [&r](const QRectF& box) { r = r.isNull() ? box : r.united(box); };
    for (const FigureCommand& c : figure.commands) {
        if (c.kind == 'K') {
            const FigureText& t = texts[text++];
            add(t.place.mapRect(QRectF(0, -t.height, t.natural, t.height)));
        } else {
            add(QRectF(QPointF(c.v[0], c.v[1]), QPointF(c.v[2], c.v[3]))
                    .normalized()
                    .adjusted(-1, -1, 1, 1));
        }
    }
    return r.isNull() ? QRectF(0, 0, 100, 100) : r;
}

// The drawn height of each text of `texts` (figure units) at `scale`: its
// written height within the cap, grown towards the floor only into room
// no other text takes. A text grows up from its baseline: what stands over
// its run above the baseline, nearer than the floor, stops it there (a
// text the writer put across its baseline stops it at its written height).
// The texts not yet grown count at their written height, and a text grows
// no further than another grown before it: no two grown texts cover each
// other. `settled(i, drawn)` is told each text's height as soon as it is
// final: first those of the texts that do not grow, then each grown text's
// as it grows, in their order. Where it answers false the rest is not
// worked out, and false is returned.
template <class Settled>
bool growHeights(const std::vector<FigureText>& texts, double scale, double textMax, double textMin,
                 std::vector<double>& drawn, Settled settled) {
    const double cap =
        textMax > 0 && scale > 0 ? textMax / scale : std::numeric_limits<double>::infinity();
    const double floor = textMin > 0 && scale > 0 ? std::min(textMin / scale, cap) : 0;
    drawn.assign(texts.size(), 0.0);
    for (std::size_t i = 0; i < texts.size(); ++i) drawn[i] = std::min(texts[i].height, cap);
    auto grows = [&](std::size_t i) { return texts[i].shows && floor > drawn[i]; };
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!grows(i) && !settled(i, drawn[i])) return false;
    // The texts by the left edge of the most they may take, so that only
    // those near a growing text are looked at.
    std::vector<std::size_t> byLeft;
    std::vector<QRectF> reach(texts.size());
    double widest = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].shows) continue;
        reach[i] = texts[i].box(std::max(drawn[i], floor));
        widest = std::max(widest, reach[i].width());
        byLeft.push_back(i);
    }
    std::sort(byLeft.begin(), byLeft.end(),
              [&](std::size_t a, std::size_t b) { return reach[a].left() < reach[b].left(); });
    constexpr double kTouch = 1e-6;  // boxes that share an edge do not cover each other
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const FigureText& t = texts[i];
        if (!grows(i)) continue;
        const double base = drawn[i];
        double h = floor;
        const QRectF grown = t.box(h);
        auto from = std::lower_bound(byLeft.begin(), byLeft.end(), grown.left() - widest,
                                     [&](std::size_t a, double x) { return reach[a].left() < x; });
        for (auto j = from; j != byLeft.end() && reach[*j].left() < grown.right(); ++j) {
            if (*j == i) continue;
            const QRectF other = texts[*j].box(drawn[*j]);
            if (!other.intersects(grown)) continue;
            // In the text's own axes: along its run from 0 to its length, up
            // from its baseline at 0 to -h.
            const QRectF o = t.back.mapRect(other);
            if (o.right() <= kTouch || o.left() >= t.length - kTouch || o.top() >= -kTouch)
                continue;
            h = std::min(h, o.bottom() > -base ? base : -o.bottom());
        }
        drawn[i] = std::max(base, h);
        if (!settled(i, drawn[i])) return false;
    }
    return true;
}

std::vector<double> grownHeights(const std::vector<FigureText>& texts, double scale, double textMax,
                                 double textMin) {
    std::vector<double> drawn;
    growHeights(texts, scale, textMax, textMin, drawn, [](std::size_t, double) { return true; });
    return drawn;
}

}  // namespace

QRectF figureBounds(const PzkFigure& figure) {
    if (!figure.bounds) figure.bounds = measureBounds(figure);
    return *figure.bounds;
}

std::vector<double> drawnTextHeights(const PzkFigure& figure, double scale, double textMax,
                                     double textMin) {
    FigureTexts& texts = textsOf(figure);
    const std::array<double, 3> args{scale, textMax, textMin};
    if (texts.drawnFor != args) {
        texts.drawn = grownHeights(texts.list, scale, textMax, textMin);
        texts.drawnFor = args;
    }
    std::vector<double> heights(figure.commands.size(), 0.0);
    for (std::size_t i = 0; i < texts.list.size(); ++i)
        heights[texts.list[i].command] = texts.drawn[i];
    return heights;
}

double leastTextScale(const PzkFigure& figure, double full, double lowest, double textMax,
                      double textMin) {
    FigureTexts& texts = textsOf(figure);
    const std::array<double, 4> args{full, lowest, textMax, textMin};
    if (texts.leastFor == args) return texts.least;
    // The size each text prints in at `full` (in the painter's units), and
    // the least it may print in.
    const std::vector<double> atFull = grownHeights(texts.list, full, textMax, textMin);
    std::vector<double> least(texts.list.size());
    for (std::size_t i = 0; i < least.size(); ++i)
        least[i] = std::min(textMin, full * atFull[i]) * (1 - 1e-9);
    // Whether every text prints at its least at `scale`: the texts are
    // grown no further than the first that does not.
    std::vector<double> drawn;
    auto keeps = [&](double scale) {
        return growHeights(texts.list, scale, textMax, textMin, drawn,
                           [&](std::size_t i, double h) {
                               return !texts.list[i].shows || !(scale * h < least[i]);
                           });
    };
    double lo = std::min(lowest, full), hi = full;
    if (keeps(lo)) {
        hi = lo;
    } else {
        // Between lo, where some text prints smaller, and hi, where none does.
        for (int step = 0; step < 20 && hi - lo > full * 1e-4; ++step) {
            const double mid = (lo + hi) / 2;
            (keeps(mid) ? hi : lo) = mid;
        }
    }
    texts.leastFor = args;
    texts.least = hi;
    return hi;
}

bool drawnTurned(const PzkFigure& figure, const QSizeF& size) {
    if (!drawnForTurnedPage(figure)) return false;
    const QRectF b = figureBounds(figure);
    const double upright = std::min(size.width() / b.width(), size.height() / b.height());
    const double turned = std::min(size.width() / b.height(), size.height() / b.width());
    return turned > upright;
}

double figureScale(const PzkFigure& figure, const QSizeF& size) {
    const QRectF b = figureBounds(figure);
    const QSizeF room = drawnTurned(figure, size) ? size.transposed() : size;
    return std::min(room.width() / b.width(), room.height() / b.height());
}

void drawFigure(QPainter& p, const PzkFigure& figure, const QRectF& target, double textMax,
                double textMin) {
    const QRectF b = figureBounds(figure);
    const bool turn = drawnTurned(figure, target.size());
    const double scale = figureScale(figure, target.size());
    const std::vector<double> heights = drawnTextHeights(figure, scale, textMax, textMin);
    const std::vector<FigureText>& texts = textsOf(figure).list;
    std::size_t text = 0;  // the next of `texts`
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.center());
    if (turn) p.rotate(90);
    p.scale(scale, scale);
    p.translate(-b.center());
    const double penWidth = 1.0;
    FontShelf fonts;  // a height that comes again is not made again
    for (const FigureCommand& c : figure.commands) {
        const QPointF a(c.v[0], c.v[1]);
        switch (c.kind) {
            case 'L':
                p.setPen(linePen(int(arg(c, 4, 0)), penWidth));
                p.drawLine(a, QPointF(c.v[2], c.v[3]));
                break;
            case 'Q':
                p.setPen(linePen(int(arg(c, 4, 0)), penWidth));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(a, QPointF(c.v[2], c.v[3])).normalized());
                break;
            case 'Y': {
                const QPointF tip(c.v[2], c.v[3]);
                QPen pen = linePen(0, penWidth);
                pen.setColor(QColor(0, 0, 160));
                p.setPen(pen);
                p.drawLine(a, tip);
                const double len = arg(c, 4, 25), wid = arg(c, 5, 25);
                arrowHead(p, tip, a, len, wid);
                if (int(arg(c, 6, 1)) == 2) arrowHead(p, a, tip, len, wid);
                break;
            }
            case 'K': {
                const FigureText& t = texts[text++];
                p.save();
                p.setTransform(t.place, true);
                p.setPen(QColor(100, 0, 0));
                const double drawn = heights[t.command];
                const QString shown = QString::fromStdString(c.text);
                const QFont font = textFont(drawn);
                // A text drawn taller than written keeps the length it was
                // written in (condensed): it stays clear of the text beside
                // it on its line, as "D13,16" of "@100". None runs longer
                // than its writer gave it room for ("M(kN・m)" into
                // " 検討ケース" after it, an upright "D13,13@100" into the
                // heading over its column).
                // A text of one run drawn in the font it was written in
                // was measured so already.
                const double natural = !t.marked && textPixels(drawn) == textPixels(t.height)
                                           ? t.natural
                                           : markedWidth(shown, font, fonts);
                const double length =
                    std::min(t.written, natural * std::min(1.0, t.height / drawn));
                if (natural > length && natural > 0) p.scale(length / natural, 1);
                drawMarked(p, QPointF(0, 0), shown, font, fonts);
                p.restore();
                break;
            }
            default: break;
        }
    }
    p.restore();
}

}  // namespace zuv::ui::viewer
