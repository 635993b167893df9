// The words of an exported PDF as a reader finds them on the page: each word
// with the box pdftotext -bbox gives it (poppler-utils), the way it runs and
// the band its glyphs take. Two words whose glyphs cover each other print
// over each other; a word's line box (the font's ascent and descent) is
// taller than its glyphs, and the line boxes of lines set one em apart
// overlap where their glyphs do not.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "ui/viewer/marked_text.h"

namespace zuv::ui::viewer::test {

struct PrintedWord {
    QString text;
    QRectF box;            // points, y downward: the advance along, the line across
    bool upright = false;  // runs up or down the page
    double em = 0;         // the printed font size, points
    double ascent = 0;     // the font's ascent, in ems
    // The height of its line as pdftotext boxes it (the font's ascent and
    // descent): across its run.
    double lineHeight() const { return upright ? box.width() : box.height(); }
    // The band the glyphs take: the word's advance along its run, across it
    // the em over its baseline (the box a figure's writer gives a text), for
    // a word that reads across or up the page.
    QRectF glyphs() const {
        const double over = (ascent - 1) * em;
        return upright ? QRectF(box.left() + over, box.top(), em, box.height())
                       : QRectF(box.left(), box.top() + over, box.width(), em);
    }
};

// The height of the font's line (ascent and descent) and the advance of
// `text`, both in ems, in the face the viewer prints figures and captions in.
struct FaceMeasure {
    QFont font = proportionalFont();
    double line = 0, ascent = 0;
    FaceMeasure() {
        font.setPixelSize(1000);
        const QFontMetricsF m(font);
        line = (m.ascent() + m.descent()) / 1000;
        ascent = m.ascent() / 1000;
    }
    double advance(const QString& text) const {
        return QFontMetricsF(font).horizontalAdvance(text) / 1000;
    }
};

// The way a word of box `w` by `h` points runs: across the page its box is
// its advance wide and a line high, up the page the other way round. A word
// is printed at its natural advance or condensed (a text drawn taller than
// written keeps its written length): the reading whose advance comes nearer
// its natural one, not wider than it, is the way it runs.
inline bool runsUpright(const QString& text, double w, double h, const FaceMeasure& face) {
    const double natural = face.advance(text);
    if (natural <= 0) return h > w;
    auto misfit = [&](double along, double across) {
        const double ratio = along / (natural * across / face.line);
        return ratio > 1.08 ? 4 * std::log(ratio) : std::fabs(std::log(ratio));
    };
    return misfit(h, w) < misfit(w, h);
}

// The words of each page of `pdf`, by page.
inline std::vector<std::vector<PrintedWord>> printedWords(const std::filesystem::path& pdf) {
    const std::string out = zuv::test::runCommand("pdftotext -enc UTF-8 -bbox " +
                                                  zuv::test::quoted(pdf) + " - 2>/dev/null")
                                .output;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">"
        "(.*?)</word>"));
    const FaceMeasure face;
    std::vector<std::vector<PrintedWord>> pages;
    const QString all = QString::fromStdString(out);
    for (qsizetype at = all.indexOf(QStringLiteral("<page ")); at >= 0;) {
        const qsizetype next = all.indexOf(QStringLiteral("<page "), at + 1);
        const QString page = all.mid(at, next < 0 ? -1 : next - at);
        std::vector<PrintedWord>& words = pages.emplace_back();
        for (auto m = word.globalMatch(page); m.hasNext();) {
            const auto w = m.next();
            PrintedWord p;
            p.text = w.captured(5)
                         .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                         .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                         .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                         .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                         .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            p.box = QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                           QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
            p.upright = runsUpright(p.text, p.box.width(), p.box.height(), face);
            p.em = (p.upright ? p.box.width() : p.box.height()) / face.line;
            p.ascent = face.ascent;
            words.push_back(p);
        }
        at = next;
    }
    return pages;
}

// Two words of a page that print over each other: their glyphs share more
// than `slack` points each way.
struct WordsOver {
    const PrintedWord* a;
    const PrintedWord* b;
};

// The pairs of words of `page` that print over each other. A word printed
// smaller than four fifths of the other beside it is a mark of it (the
// lowered 0 of D₀, the raised 2 of m²), set by its text into its line.
inline std::vector<WordsOver> wordsOverEachOther(const std::vector<PrintedWord>& page,
                                                 double slack = 0.1) {
    std::vector<const PrintedWord*> byLeft;
    for (const PrintedWord& w : page) byLeft.push_back(&w);
    std::sort(byLeft.begin(), byLeft.end(), [](const PrintedWord* a, const PrintedWord* b) {
        return a->glyphs().left() < b->glyphs().left();
    });
    std::vector<WordsOver> over;
    for (std::size_t i = 0; i < byLeft.size(); ++i) {
        const QRectF a = byLeft[i]->glyphs();
        for (std::size_t j = i + 1; j < byLeft.size(); ++j) {
            const QRectF b = byLeft[j]->glyphs();
            if (b.left() >= a.right() - slack) break;
            if (std::min(byLeft[i]->em, byLeft[j]->em) <
                0.8 * std::max(byLeft[i]->em, byLeft[j]->em))
                continue;
            const double x = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
            const double y = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            if (x > slack && y > slack) over.push_back({byLeft[i], byLeft[j]});
        }
    }
    return over;
}

}  // namespace zuv::ui::viewer::test
