/*
 * Splits report text into runs by height at its "$U", "$S", "$Z" and backslash markers, then
 * measures, bounds and draws those runs, using a 0.7-scaled font for raised and lowered ones.
 * markedRuns is the one parser; plainText, markedWidth, markedInkBand and drawMarked each walk its
 * runs. FontShelf builds each distinct font and its metrics once, and measures each character's
 * ink band once per font, so the many texts of a figure share that work. The overloads without a
 * shelf make a fresh one per call. drawMarkedWithin and drawTextWithin squeeze a too-wide text
 * horizontally.
 */
#include "ui/viewer/marked_text.h"

#include <QFontMetricsF>
#include <algorithm>
#include <limits>

namespace zuv::ui::viewer {

namespace {

// Only ASCII counts, so a full-width letter or digit ends a lowered run.
bool isAsciiAlnum(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

QFont runFont(const QFont& font, RunShift shift) {
    if (shift == RunShift::Normal) return font;
    QFont f = font;
    // A 10-pixel font gives 7 pixels; a 1-pixel font gives 0, raised back to 1.
    if (font.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(font.pixelSize() * 0.7)));
    else
        f.setPointSizeF(font.pointSizeF() * 0.7);
    return f;
}

}  // namespace

QFont proportionalFont() {
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

std::vector<TextRun> markedRuns(const QString& text) {
    std::vector<TextRun> runs;
    TextRun cur;
    // Only the text is cleared: the shift carries on to the following runs until the next marker.
    auto flush = [&] {
        if (!cur.text.isEmpty()) runs.push_back(cur);
        cur.text.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A '$' at the end, or before any other character, stays as text. "$Z" returns to normal
        // height.
        if (c == '$' && i + 1 < text.size()) {
            const QChar m = text[i + 1];
            if (m == 'U' || m == 'S' || m == 'Z') {
                flush();
                cur.shift = m == 'U'   ? RunShift::Raised
                            : m == 'S' ? RunShift::Lowered
                                       : RunShift::Normal;
                ++i;
                continue;
            }
        }
        if (c == '\\' && i + 1 < text.size() && isAsciiAlnum(text[i + 1]) &&
            text[i + 1].isLetter()) {
            // "\D0": the letters and digits after the marker letter are lowered.
            flush();
            // Backslash and marker letter are dropped and the lowered run is pushed on its own, so
            // cur keeps its shift: "A\D0+" gives "A", lowered "0", then "+" at A's height.
            const RunShift before = cur.shift;
            int k = i + 2;
            TextRun low{QString(), RunShift::Lowered};
            while (k < text.size() && isAsciiAlnum(text[k])) low.text += text[k++];
            if (!low.text.isEmpty()) runs.push_back(low);
            cur.shift = before;
            // The loop's increment moves i on to k.
            i = k - 1;
            continue;
        }
        cur.text += c;
    }
    flush();
    return runs;
}

QString plainText(const QString& text) {
    QString s;
    for (const TextRun& r : markedRuns(text)) s += r.text;
    return s;
}

double markedWidth(const QString& text, const QFont& font) {
    FontShelf fonts;
    return markedWidth(text, font, fonts);
}

double markedWidth(const QString& text, const QFont& font, FontShelf& fonts) {
    double w = 0;
    // Markers add no width; each run is measured in its own, possibly reduced, font.
    for (const TextRun& r : markedRuns(text))
        w += fonts.metrics(runFont(font, r.shift)).horizontalAdvance(r.text);
    return w;
}

FontShelf::Entry& FontShelf::entry(const QFont& f) {
    // Entries live in a deque, so references handed out by font() and metrics() stay valid as new
    // fonts are appended.
    const auto known = index_.constFind(f);
    if (known != index_.cend()) return entries_[*known];
    index_.insert(f, entries_.size());
    return entries_.emplace_back(Entry{f, QFontMetricsF(f), {}});
}

std::pair<double, double> FontShelf::inkBand(const QFont& f, QStringView text) {
    Entry& e = entry(f);
    // Starting inverted, an empty or inkless text returns top > bottom.
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (const QChar c : text) {
        auto known = e.bands.constFind(c.unicode());
        if (known == e.bands.cend()) {
            const QRectF r = e.metrics.tightBoundingRect(QString(c));
            // A blank glyph is stored as the inverted band (1, 0), which the check below skips.
            known = e.bands.insert(c.unicode(), r.isEmpty() ? std::pair<double, double>(1, 0)
                                                            : std::pair(r.top(), r.bottom()));
        }
        if (known->first > known->second) continue;
        top = std::min(top, known->first);
        bottom = std::max(bottom, known->second);
    }
    return {top, bottom};
}

namespace {

// How far a run of a text drawn in `font` is raised (negative) or lowered.
double runRise(const QFont& font, RunShift shift, FontShelf& fonts) {
    // The rise comes from the base font's ascent and descent, not the reduced run font's.
    return shift == RunShift::Raised    ? -fonts.metrics(font).ascent() * 0.45
           : shift == RunShift::Lowered ? fonts.metrics(font).descent() * 0.9
                                        : 0.0;
}

}  // namespace

std::pair<double, double> markedInkBand(const QString& text, const QFont& font, FontShelf& fonts) {
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (const TextRun& r : markedRuns(text)) {
        // The font is taken from the shelf so that inkBand finds the same cached entry.
        const QFont& f = fonts.font(runFont(font, r.shift));
        const auto [over, under] = fonts.inkBand(f, r.text);
        if (over > under) continue;
        const double dy = runRise(font, r.shift, fonts);
        top = std::min(top, over + dy);
        bottom = std::max(bottom, under + dy);
    }
    return {top, bottom};
}

void drawMarked(QPainter& p, QPointF baseline, const QString& text, const QFont& font) {
    FontShelf fonts;
    drawMarked(p, baseline, text, font, fonts);
}

void drawMarked(QPainter& p, QPointF baseline, const QString& text, const QFont& font,
                FontShelf& fonts) {
    const std::vector<TextRun> runs = markedRuns(text);
    double x = baseline.x();
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const TextRun& r = runs[k];
        const QFont& f = fonts.font(runFont(font, r.shift));
        p.setFont(f);
        // The run is raised or lowered from the shared baseline.
        p.drawText(QPointF(x, baseline.y() + runRise(font, r.shift, fonts)), r.text);
        // The next run starts where this one ends. The last is not measured:
        // nothing is drawn after it, and measuring a text shapes it anew.
        if (k + 1 < runs.size()) x += fonts.metrics(f).horizontalAdvance(r.text);
    }
    // The painter is left with the base font.
    p.setFont(fonts.font(font));
}

namespace {

// Draws with `draw` at `baseline`, condensed from `natural` to `width` when
// it is wider.
template <class Draw>
void drawCondensed(QPainter& p, QPointF baseline, double natural, double width, Draw draw) {
    if (natural <= width) {
        draw(baseline);
        return;
    }
    p.save();
    // Translating first makes the scale shrink toward the text's start. Width 90 for a natural 120
    // scales x by 0.75; a width under 1 counts as 1.
    p.translate(baseline);
    p.scale(std::max(width, 1.0) / natural, 1.0);
    draw(QPointF(0, 0));
    p.restore();
}

}  // namespace

void drawMarkedWithin(QPainter& p, QPointF baseline, const QString& text, const QFont& font,
                      double width) {
    // Measuring and drawing each build their own FontShelf.
    drawCondensed(p, baseline, markedWidth(text, font), width,
                  [&](QPointF at) { drawMarked(p, at, text, font); });
}

void drawTextWithin(QPainter& p, QPointF baseline, const QString& text, double width) {
    // The text is measured in the painter's current font, the one drawText uses.
    drawCondensed(p, baseline, QFontMetricsF(p.font()).horizontalAdvance(text), width,
                  [&](QPointF at) { p.drawText(at, text); });
}

}  // namespace zuv::ui::viewer
