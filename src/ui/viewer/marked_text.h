// The markup inside report field values and figure texts: "$U" raises the
// text up to "$Z" (an exponent), "$S" lowers it up to "$Z" (an index), and a
// backslash followed by a letter lowers the letters and digits that follow
// it ("Ｄ\D0" is D with the index 0). The viewer draws the runs at their
// heights; the markers themselves are not shown.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <deque>
#include <utility>
#include <vector>

namespace zuv::ui::viewer {

enum class RunShift { Normal, Raised, Lowered };

struct TextRun {
    QString text;
    RunShift shift = RunShift::Normal;
};

// The proportional face of the reports (Noto Sans CJK JP), its glyphs
// those of its character map: the shaping that puts other glyphs in their
// place (the digits' alternates) is left out, so that each glyph of a PDF
// maps back to its character and its text reads as the page shows it.
QFont proportionalFont();

std::vector<TextRun> markedRuns(const QString& text);
// The text without its markers.
QString plainText(const QString& text);

// The fonts of many texts drawn or measured one after another (the texts of
// a figure): each distinct font is made and measured once, and a font asked
// for again is the one made first, which keeps what the font system found
// for it.
class FontShelf {
  public:
    const QFont& font(const QFont& f) { return entry(f).font; }
    const QFontMetricsF& metrics(const QFont& f) { return entry(f).metrics; }
    // The band the glyphs of `text` cover over and under the baseline in
    // `f` (their ink's top and bottom, y downward), each glyph measured
    // once; an empty band (top > bottom) where none shows.
    std::pair<double, double> inkBand(const QFont& f, QStringView text);

  private:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
        QHash<char16_t, std::pair<double, double>> bands;
    };
    Entry& entry(const QFont& f);
    QHash<QFont, std::size_t> index_;
    std::deque<Entry> entries_;
};

// Width of the marked text in `font`.
double markedWidth(const QString& text, const QFont& font);
// The same with the fonts of its runs taken from `fonts`.
double markedWidth(const QString& text, const QFont& font, FontShelf& fonts);
// The band the glyphs of the marked text drawn in `font` cover over and
// under its baseline, y downward (its ink's top and bottom: "浮" from 0.84
// of the font's size over the baseline to 0.08 under it, "(" to 0.2 under
// it, a raised run higher); top > bottom where nothing shows. The fonts of
// its runs and their glyphs' bands are taken from `fonts`.
std::pair<double, double> markedInkBand(const QString& text, const QFont& font, FontShelf& fonts);
// Draws the marked text with its baseline starting at `baseline`.
void drawMarked(QPainter& p, QPointF baseline, const QString& text, const QFont& font);
// The same with the fonts of its runs taken from `fonts`.
void drawMarked(QPainter& p, QPointF baseline, const QString& text, const QFont& font,
                FontShelf& fonts);
// Draws the marked text as drawMarked does where it is no wider than
// `width`; a wider text is condensed (drawn narrower, as printed forms
// letter a long name into its box) to `width`, so that it neither runs over
// what stands beside it nor loses a character.
void drawMarkedWithin(QPainter& p, QPointF baseline, const QString& text, const QFont& font,
                      double width);
// The same for a text without markup, in the painter's font.
void drawTextWithin(QPainter& p, QPointF baseline, const QString& text, double width);

}  // namespace zuv::ui::viewer
