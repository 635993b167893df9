#include "ui/viewer/marked_text.h"

#include <QFontMetricsF>
#include <algorithm>

namespace zuv::ui::viewer {

namespace {

bool isAsciiAlnum(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

QFont runFont(const QFont& font, RunShift shift) {
    if (shift == RunShift::Normal) return font;
    QFont f = font;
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
    auto flush = [&] {
        if (!cur.text.isEmpty()) runs.push_back(cur);
        cur.text.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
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
            const RunShift before = cur.shift;
            int k = i + 2;
            TextRun low{QString(), RunShift::Lowered};
            while (k < text.size() && isAsciiAlnum(text[k])) low.text += text[k++];
            if (!low.text.isEmpty()) runs.push_back(low);
            cur.shift = before;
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
    for (const TextRun& r : markedRuns(text))
        w += fonts.metrics(runFont(font, r.shift)).horizontalAdvance(r.text);
    return w;
}

const FontShelf::Entry& FontShelf::entry(const QFont& f) {
    const auto known = index_.constFind(f);
    if (known != index_.cend()) return entries_[*known];
    index_.insert(f, entries_.size());
    return entries_.emplace_back(Entry{f, QFontMetricsF(f)});
}

namespace {

// The runs of a marked text as drawMarked sets them from x along its
// baseline: `run` is told each with its font, the x it starts at and how far
// it is raised (negative) or lowered.
template <class Run>
void setRuns(const QString& text, const QFont& font, FontShelf& fonts, double x, Run run) {
    const std::vector<TextRun> runs = markedRuns(text);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const TextRun& r = runs[k];
        const QFont& f = fonts.font(runFont(font, r.shift));
        const double dy = r.shift == RunShift::Raised    ? -fonts.metrics(font).ascent() * 0.45
                          : r.shift == RunShift::Lowered ? fonts.metrics(font).descent() * 0.9
                                                         : 0.0;
        run(r, f, x, dy);
        // The next run starts where this one ends. The last is not measured:
        // nothing is set after it, and measuring a text shapes it anew.
        if (k + 1 < runs.size()) x += fonts.metrics(f).horizontalAdvance(r.text);
    }
}

}  // namespace

QRectF markedInk(const QString& text, const QFont& font, FontShelf& fonts) {
    QRectF ink;
    setRuns(text, font, fonts, 0.0, [&](const TextRun& r, const QFont& f, double x, double dy) {
        const QRectF glyphs = fonts.metrics(f).tightBoundingRect(r.text).translated(x, dy);
        if (!glyphs.isEmpty()) ink = ink.isEmpty() ? glyphs : ink.united(glyphs);
    });
    return ink;
}

void drawMarked(QPainter& p, QPointF baseline, const QString& text, const QFont& font) {
    FontShelf fonts;
    drawMarked(p, baseline, text, font, fonts);
}

void drawMarked(QPainter& p, QPointF baseline, const QString& text, const QFont& font,
                FontShelf& fonts) {
    setRuns(text, font, fonts, baseline.x(),
            [&](const TextRun& r, const QFont& f, double x, double dy) {
                p.setFont(f);
                p.drawText(QPointF(x, baseline.y() + dy), r.text);
            });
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
    p.translate(baseline);
    p.scale(std::max(width, 1.0) / natural, 1.0);
    draw(QPointF(0, 0));
    p.restore();
}

}  // namespace

void drawMarkedWithin(QPainter& p, QPointF baseline, const QString& text, const QFont& font,
                      double width) {
    drawCondensed(p, baseline, markedWidth(text, font), width,
                  [&](QPointF at) { drawMarked(p, at, text, font); });
}

void drawTextWithin(QPainter& p, QPointF baseline, const QString& text, double width) {
    drawCondensed(p, baseline, QFontMetricsF(p.font()).horizontalAdvance(text), width,
                  [&](QPointF at) { p.drawText(at, text); });
}

}  // namespace zuv::ui::viewer
