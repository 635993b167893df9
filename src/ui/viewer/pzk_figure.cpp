#include "ui/viewer/pzk_figure.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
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

// The font of a text drawn `height` high in `face` (proportionalFont, made
// once a figure).
QFont textFont(const QFont& face, double height) {
    QFont f = face;
    f.setPixelSize(textPixels(height));
    return f;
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
    // How its run lies: across the figure (0 or 180 degrees), up it (90 or
    // 270) or slanted.
    enum class Run { Across, Upright, Slanted } run = Run::Across;
    // The box it takes drawn `h` high and moved `shift` across its run (in
    // its own axes, y downward), in figure units.
    QRectF box(double h, double shift = 0) const {
        return place.mapRect(QRectF(0, shift - h, length, h));
    }
};

// The lines of a figure (each L, the edges of each Q, the shaft of each Y)
// by the way they run: those across (their y as `at`, their x from `from`
// to `to`) and those upright (their x, their y from and to), each list by
// `at`; the slanted ones as they are.
struct FigureLines {
    struct Level {
        double at, from, to;
        bool operator<(const Level& o) const { return at < o.at; }
    };
    std::vector<Level> across, upright;
    std::vector<QLineF> slanted;
};

struct FigureTexts {
    QFont face = proportionalFont();  // the face its texts are drawn in
    // A band across a text's run, in its own axes (y downward).
    struct Band {
        double top = 0, bottom = 0;
        bool isEmpty() const { return !(top < bottom); }
    };
    std::vector<FigureText> list;
    FigureLines lines;
    // The band the ink of each text covers over and under its baseline
    // (markedInkBand at its written height, in units of that height),
    // measured when a line first comes near it: empty where none shows.
    std::vector<std::optional<Band>> ink;
    // The shown texts written on with each shown text along its baseline,
    // as written (rowMatesOf), found once a figure.
    std::optional<std::vector<std::vector<std::size_t>>> mates;
    // The ink of each text and height measured, and the fonts it is
    // measured in with their glyphs' bands: the texts of a figure share a
    // few heights and characters.
    std::map<std::pair<std::string, double>, Band> inks;
    FontShelf fonts;
    // The heights and the shifts across their runs drawnTextHeights gave
    // last, and its arguments.
    std::optional<std::array<double, 3>> drawnFor;
    std::vector<double> drawn, shift;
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
        const QString shown = QString::fromStdString(c.text);
        const QString plain = plainText(shown);
        t.natural = fonts.metrics(textFont(texts->face, t.height)).horizontalAdvance(plain);
        t.length = std::min(t.natural, t.written);
        t.shows = !plain.trimmed().isEmpty();
        t.marked = plain != shown;
        const double angle = std::fmod(std::fmod(arg(c, 4, 0), 360) + 360, 360);
        t.run = angle == 0 || angle == 180    ? FigureText::Run::Across
                : angle == 90 || angle == 270 ? FigureText::Run::Upright
                                              : FigureText::Run::Slanted;
        texts->list.push_back(t);
    }
    texts->ink.resize(texts->list.size());
    FigureLines& lines = texts->lines;
    auto add = [&lines](QPointF a, QPointF b) {
        if (a.y() == b.y() && a.x() != b.x())
            lines.across.push_back({a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x())});
        else if (a.x() == b.x() && a.y() != b.y())
            lines.upright.push_back({a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y())});
        else if (a != b)
            lines.slanted.emplace_back(a, b);
    };
    for (const FigureCommand& c : figure.commands) {
        if (c.kind == 'K') continue;
        const QPointF a(c.v[0], c.v[1]), b(c.v[2], c.v[3]);
        if (c.kind == 'Q') {
            add(a, QPointF(b.x(), a.y()));
            add(QPointF(b.x(), a.y()), b);
            add(b, QPointF(a.x(), b.y()));
            add(QPointF(a.x(), b.y()), a);
        } else {
            add(a, b);
        }
    }
    std::sort(lines.across.begin(), lines.across.end());
    std::sort(lines.upright.begin(), lines.upright.end());
    figure.texts = std::move(texts);
    return *figure.texts;
}

// How near a line comes to a text's glyphs where it counts as meeting them
// (its stroke covers their edge), and the room a text moved off a line
// keeps from it, in units of the text's drawn height.
constexpr double kLineMeets = 0.02;
constexpr double kLineClear = 0.1;
// How far the glyphs of a text reach over and under its baseline at most,
// in units of its height (a raised run's over the font's ascent): a text
// with no line nearer than that is clear of every line without its ink
// measured.
constexpr double kInkOver = 1.5;
constexpr double kInkUnder = 0.6;
// The least part of its size a text squeezed between two lines is drawn in.
constexpr double kLeastSqueezed = 0.8;

// The ink of text i of `figure` (FigureTexts::ink), measured at its first
// use.
FigureTexts::Band inkOf(const PzkFigure& figure, FigureTexts& texts, std::size_t i) {
    std::optional<FigureTexts::Band>& ink = texts.ink[i];
    if (!ink) {
        const FigureText& t = texts.list[i];
        const std::string& text = figure.commands[t.command].text;
        // A text written again at the same height ("浮", "0.00") has the same.
        auto [known, added] = texts.inks.try_emplace(std::pair(text, t.height));
        if (added) {
            const auto [top, bottom] = markedInkBand(QString::fromStdString(text),
                                                     textFont(texts.face, t.height), texts.fonts);
            known->second = FigureTexts::Band{top / t.height, bottom / t.height};
        }
        ink = known->second;
    }
    return *ink;
}

// Tells `level` the level (y in the text's own axes) of each line of the
// figure that runs along text i, over part of its run, between y0 and y1 of
// its own axes; stops where `level` answers false.
template <class Level>
void linesAlong(const FigureTexts& texts, std::size_t i, double y0, double y1, Level level) {
    constexpr double kTouch = 1e-6;  // a line that ends where the run ends does not run along it
    const FigureText& t = texts.list[i];
    const FigureLines& lines = texts.lines;
    const QRectF band = t.place.mapRect(QRectF(0, y0, t.length, y1 - y0));
    auto along = [&](QPointF a, QPointF b) {
        const QPointF p = t.back.map(a), q = t.back.map(b);
        if (std::abs(p.y() - q.y()) > kTouch) return true;  // not parallel to the run
        if (std::max(p.x(), q.x()) <= kTouch || std::min(p.x(), q.x()) >= t.length - kTouch)
            return true;
        const double y = (p.y() + q.y()) / 2;
        return y < y0 || y > y1 || level(y);
    };
    if (t.run == FigureText::Run::Slanted) {
        auto all = [&](const std::vector<FigureLines::Level>& list, bool across) {
            for (const FigureLines::Level& l : list) {
                const QPointF a = across ? QPointF(l.from, l.at) : QPointF(l.at, l.from);
                const QPointF b = across ? QPointF(l.to, l.at) : QPointF(l.at, l.to);
                if (!along(a, b)) return false;
            }
            return true;
        };
        if (!all(lines.across, true) || !all(lines.upright, false)) return;
        for (const QLineF& l : lines.slanted)
            if (!along(l.p1(), l.p2())) return;
        return;
    }
    const bool across = t.run == FigureText::Run::Across;
    const std::vector<FigureLines::Level>& list = across ? lines.across : lines.upright;
    const double from = across ? band.top() : band.left(),
                 to = across ? band.bottom() : band.right();
    const double low = across ? band.left() : band.top(),
                 high = across ? band.right() : band.bottom();
    for (auto l = std::lower_bound(list.begin(), list.end(), FigureLines::Level{from, 0, 0});
         l != list.end() && l->at <= to; ++l) {
        if (l->to <= low || l->from >= high) continue;
        const QPointF a = across ? QPointF(l->from, l->at) : QPointF(l->at, l->from);
        const QPointF b = across ? QPointF(l->to, l->at) : QPointF(l->at, l->to);
        if (!along(a, b)) return;
    }
}

// Whether a line of the figure runs along text i between y0 and y1 of its
// own axes (linesAlong).
bool anyLineAlong(const FigureTexts& texts, std::size_t i, double y0, double y1) {
    bool any = false;
    linesAlong(texts, i, y0, y1, [&](double) {
        any = true;
        return false;
    });
    return any;
}

// The level (in its own axes) of a line of the figure that meets the
// glyphs of text i drawn `h` high and moved `shift` across its run.
std::optional<double> lineMeeting(const PzkFigure& figure, FigureTexts& texts, std::size_t i,
                                  double h, double shift) {
    if (!anyLineAlong(texts, i, shift - kInkOver * h, shift + kInkUnder * h)) return std::nullopt;
    const FigureTexts::Band ink = inkOf(figure, texts, i);
    if (ink.isEmpty()) return std::nullopt;
    std::optional<double> met;
    linesAlong(texts, i, shift + (ink.top - kLineMeets) * h, shift + (ink.bottom + kLineMeets) * h,
               [&](double y) {
                   met = y;
                   return false;
               });
    return met;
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

// The drawn height of each text of `all` (figure units) at `scale`: its
// written height within the cap, grown towards the floor only into room
// no other text takes. A text grows up from its baseline: what stands over
// its run above the baseline, nearer than the floor, stops it there (a
// text the writer put across its baseline stops it at its written height),
// and a line over its run that its glyphs would meet stops them a little
// under it (kLineClear). The texts not yet grown count at their written
// height, and a text grows no further than another grown before it: no two
// grown texts cover each other. `settled(i, drawn)` is told each text's
// height as soon as it is final: first those of the texts that do not grow,
// then each grown text's as it grows, in their order. Where it answers false
// the rest is not worked out, and false is returned.
template <class Settled>
bool growHeights(const PzkFigure& figure, FigureTexts& all, double scale, double textMax,
                 double textMin, std::vector<double>& drawn, Settled settled) {
    const std::vector<FigureText>& texts = all.list;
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
        // The lines over its run clear of its glyphs as written that its
        // glyphs grown would meet.
        if (h > base && anyLineAlong(all, i, -(kInkOver + kLineMeets) * h, 0)) {
            const double over = -inkOf(figure, all, i).top;
            if (over > 0)
                linesAlong(all, i, -(over + kLineMeets) * h, -(over + kLineMeets) * base,
                           [&](double y) {
                               h = std::min(h, -y / (over + kLineClear));
                               return true;
                           });
        }
        drawn[i] = std::max(base, h);
        if (!settled(i, drawn[i])) return false;
    }
    return true;
}

std::vector<double> grownHeights(const PzkFigure& figure, FigureTexts& all, double scale,
                                 double textMax, double textMin) {
    std::vector<double> drawn;
    growHeights(figure, all, scale, textMax, textMin, drawn,
                [](std::size_t, double) { return true; });
    return drawn;
}

// The shown texts written on with each shown text of `all` along its
// baseline (FigureTexts::mates): those turned alike that start where it ends
// or end where it starts.
const std::vector<std::vector<std::size_t>>& rowMatesOf(FigureTexts& all) {
    if (all.mates) return *all.mates;
    const std::vector<FigureText>& texts = all.list;
    // The texts by where they start, to a ten-thousandth of a unit.
    auto key = [](QPointF p) {
        return std::pair(std::llround(p.x() * 1e4), std::llround(p.y() * 1e4));
    };
    std::map<std::pair<long long, long long>, std::vector<std::size_t>> starting;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].shows) starting[key(texts[i].place.map(QPointF(0, 0)))].push_back(i);
    constexpr double kTouch = 1e-6;
    std::vector<std::vector<std::size_t>> mates(texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const FigureText& t = texts[k];
        if (!t.shows) continue;
        const auto at = starting.find(key(t.place.map(QPointF(t.written, 0))));
        if (at == starting.end()) continue;
        for (const std::size_t j : at->second) {
            if (j == k || t.place.m11() != texts[j].place.m11() ||
                t.place.m12() != texts[j].place.m12())
                continue;
            const QPointF o = t.back.map(texts[j].place.map(QPointF(0, 0)));
            if (std::abs(o.y()) > kTouch || std::abs(o.x() - t.written) > kTouch) continue;
            mates[k].push_back(j);
            mates[j].push_back(k);
        }
    }
    return *(all.mates = std::move(mates));
}

// How far each text of `all`, drawn in the heights `drawn`, stands moved
// across its run (in its own axes, y downward) to keep the lines of the
// figure off its glyphs. A text whose glyphs a line meets (kLineMeets) is
// moved off it, up where the line runs under the middle of its glyphs (a
// text written standing on its line: the descenders of "(", "@", the kanji
// reach under the baseline, the round feet of the digits touch it), down
// where over it, until its glyphs stand kLineClear of its height clear of
// the line. The texts written on with it, on its baseline from its end or
// up to its start ("0 " and "62" of a check point of a slab summary plan),
// move with it as one row, by as much as the deepest glyphs of the row
// need; the texts the row would then cover (a text written right over it)
// move the same way by as much as it covers them, with their rows, and so
// on. Where a text so moved would meet a line, or would cover a text turned
// otherwise, none of them moves; a row that meets the next line beyond
// instead stands midway between the two where it has the room, a text alone
// drawn smaller into `drawn` for it (kLeastSqueezed).
std::vector<double> clearOfLines(const PzkFigure& figure, FigureTexts& all,
                                 std::vector<double>& drawn) {
    const std::vector<FigureText>& texts = all.list;
    std::vector<double> shift(texts.size(), 0.0);
    // The shown texts by the left edge of their boxes as drawn, and how far
    // a text has been moved at most: a moved text is looked for among those
    // within that of it.
    std::vector<std::size_t> byLeft;
    std::vector<QRectF> at(texts.size());
    double widest = 0, farthest = 0;
    double tentative = 0;  // how far a text of the move being worked out is moved at most
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].shows) continue;
        at[i] = texts[i].box(drawn[i]);
        widest = std::max(widest, at[i].width());
        byLeft.push_back(i);
    }
    std::sort(byLeft.begin(), byLeft.end(),
              [&](std::size_t a, std::size_t b) { return at[a].left() < at[b].left(); });
    // Tells `near` each shown text other than k whose box may come within
    // `reach` of k's box moved `to`; stops where `near` answers false.
    auto near = [&](std::size_t k, double to, double reach, auto&& tell) {
        const QRectF box = texts[k].box(drawn[k], to);
        const double far = std::max(farthest, tentative) + std::abs(to) + reach;
        auto j = std::lower_bound(byLeft.begin(), byLeft.end(), box.left() - widest - far,
                                  [&](std::size_t a, double x) { return at[a].left() < x; });
        for (; j != byLeft.end() && at[*j].left() < box.right() + far; ++j) {
            // Its box as moved lies within as far as a text is moved of its
            // box as written.
            if (at[*j].right() <= box.left() - far || at[*j].bottom() <= box.top() - far ||
                at[*j].top() >= box.bottom() + far)
                continue;
            if (*j != k && !tell(*j)) return false;
        }
        return true;
    };
    auto turnedAlike = [&](std::size_t a, std::size_t b) {
        return texts[a].place.m11() == texts[b].place.m11() &&
               texts[a].place.m12() == texts[b].place.m12();
    };
    constexpr double kTouch = 1e-6;  // boxes that share an edge do not cover each other
    // The texts written on with text k on its baseline, as written, from
    // the left.
    std::vector<std::vector<std::size_t>> mates = rowMatesOf(all);
    std::vector<std::size_t> rank(texts.size());
    for (std::size_t r = 0; r < byLeft.size(); ++r) rank[byLeft[r]] = r;
    for (std::vector<std::size_t>& m : mates)
        std::sort(m.begin(), m.end(),
                  [&](std::size_t a, std::size_t b) { return rank[a] < rank[b]; });
    auto rowMates = [&](std::size_t k, auto&& tell) {
        for (const std::size_t j : mates[k])
            if (!tell(j)) return false;
        return true;
    };
    constexpr std::size_t kMostMoved = 16;
    // The texts moved together, each with its shift.
    std::vector<std::pair<std::size_t, double>> moved;
    auto shiftOf = [&](std::size_t j) {
        for (const auto& [k, s] : moved)
            if (k == j) return s;
        return shift[j];
    };
    auto isMoved = [&](std::size_t j) {
        return std::any_of(moved.begin(), moved.end(), [&](const auto& m) { return m.first == j; });
    };
    // Moves text k to `to` (up or not) with its row, and what they then cover.
    std::function<bool(std::size_t, double, bool)> move = [&](std::size_t k, double to, bool up) {
        if (moved.size() >= kMostMoved) return false;
        const double before = shiftOf(k);
        moved.emplace_back(k, to);
        tentative = std::max(tentative, std::abs(to));
        if (lineMeeting(figure, all, k, drawn[k], to)) return false;
        const FigureText& t = texts[k];
        if (!rowMates(k, [&](std::size_t j) { return isMoved(j) || move(j, to, up); }))
            return false;
        const QRectF was = t.box(drawn[k], before), box = t.box(drawn[k], to);
        return near(k, to, 0, [&](std::size_t j) {
            const double s = shiftOf(j);
            const QRectF other = texts[j].box(drawn[j], s);
            const QRectF common = other.intersected(box);
            if (common.width() <= kTouch || common.height() <= kTouch) return true;
            const QRectF wasCommon = other.intersected(was);
            if (wasCommon.width() > kTouch && wasCommon.height() > kTouch) return true;
            if (!turnedAlike(j, k)) return false;
            // In the moved text's own axes, the box of the one it covers.
            const QRectF o = t.back.mapRect(other);
            const double by = up ? o.bottom() - (to - drawn[k]) : to - o.top();
            return move(j, up ? s - by : s + by, up);
        });
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].shows) continue;
        const std::optional<double> line = lineMeeting(figure, all, i, drawn[i], shift[i]);
        if (!line) continue;
        const double h = drawn[i];
        const FigureTexts::Band ink = inkOf(figure, all, i);
        const bool up = *line - shift[i] > (ink.top + ink.bottom) / 2 * h;
        // The glyphs of the row: how far they reach over and under its
        // baseline.
        double top = ink.top * h, bottom = ink.bottom * h;
        bool mates = false;
        rowMates(i, [&](std::size_t j) {
            mates = true;
            const FigureTexts::Band mate = inkOf(figure, all, j);
            if (!mate.isEmpty()) {
                top = std::min(top, mate.top * drawn[j]);
                bottom = std::max(bottom, mate.bottom * drawn[j]);
            }
            return true;
        });
        const double to = *line - (up ? bottom : top) + (up ? -kLineClear : kLineClear) * h;
        moved.clear(), tentative = 0;
        if (!move(i, to, up)) {
            // Between the line and another beyond it, as a fraction between
            // its bar and the water level's mark over it: the row stands
            // midway where its glyphs keep kLineClear from both; a text alone
            // on its baseline is drawn smaller to do so, down to
            // kLeastSqueezed of its size.
            std::optional<double> beyond;
            linesAlong(all, i, to + top - kLineMeets * h, to + bottom + kLineMeets * h,
                       [&](double y) {
                           if (up ? y < *line && (!beyond || y > *beyond)
                                  : y > *line && (!beyond || y < *beyond))
                               beyond = y;
                           return true;
                       });
            if (!beyond) continue;
            const double fit =
                std::min(1.0, std::abs(*beyond - *line) / (bottom - top + 2 * kLineClear * h));
            if (fit < 1 && (mates || fit < kLeastSqueezed)) continue;
            drawn[i] = fit * h;
            moved.clear(), tentative = 0;
            if (!move(i, (*line + *beyond - fit * (top + bottom)) / 2, up)) {
                drawn[i] = h;
                continue;
            }
        }
        for (const auto& [k, s] : moved) {
            shift[k] = s;
            farthest = std::max(farthest, std::abs(s));
        }
    }
    return shift;
}

// The heights and the shifts of the figure's texts drawn at `scale`
// (growHeights, clearOfLines), worked out once for the same arguments.
const FigureTexts& drawnTexts(const PzkFigure& figure, double scale, double textMax,
                              double textMin) {
    FigureTexts& texts = textsOf(figure);
    const std::array<double, 3> args{scale, textMax, textMin};
    if (texts.drawnFor != args) {
        texts.drawn = grownHeights(figure, texts, scale, textMax, textMin);
        texts.shift = clearOfLines(figure, texts, texts.drawn);
        texts.drawnFor = args;
    }
    return texts;
}

}  // namespace

QRectF figureBounds(const PzkFigure& figure) {
    if (!figure.bounds) figure.bounds = measureBounds(figure);
    return *figure.bounds;
}

std::vector<double> drawnTextHeights(const PzkFigure& figure, double scale, double textMax,
                                     double textMin) {
    const FigureTexts& texts = drawnTexts(figure, scale, textMax, textMin);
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
    const std::vector<double> atFull = grownHeights(figure, texts, full, textMax, textMin);
    std::vector<double> least(texts.list.size());
    for (std::size_t i = 0; i < least.size(); ++i)
        least[i] = std::min(textMin, full * atFull[i]) * (1 - 1e-9);
    // Whether every text prints at its least at `scale`: the texts are
    // grown no further than the first that does not.
    std::vector<double> drawn;
    auto keeps = [&](double scale) {
        return growHeights(figure, texts, scale, textMax, textMin, drawn,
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
    const FigureTexts& set = drawnTexts(figure, scale, textMax, textMin);
    const std::vector<FigureText>& texts = set.list;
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
                const std::size_t i = text++;
                const FigureText& t = texts[i];
                p.save();
                p.setTransform(t.place, true);
                // Moved off a line of the figure (clearOfLines).
                if (set.shift[i] != 0) p.translate(0, set.shift[i]);
                p.setPen(QColor(100, 0, 0));
                const double drawn = set.drawn[i];
                const QString shown = QString::fromStdString(c.text);
                const QFont font = textFont(set.face, drawn);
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
