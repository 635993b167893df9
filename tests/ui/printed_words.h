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
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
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
// `text` (its characters' advances, each measured once), both in ems, in the
// face the viewer prints figures and captions in.
struct FaceMeasure {
    QFontMetricsF metrics{sized(proportionalFont())};
    double line = (metrics.ascent() + metrics.descent()) / 1000;
    double ascent = metrics.ascent() / 1000;
    double advance(const QString& text) const {
        double sum = 0;
        for (const QChar c : text) sum += advance(c);
        return sum;
    }
    double advance(QChar c) const {
        double& known = advances_[c.unicode()];
        if (known < 0) known = metrics.horizontalAdvance(c) / 1000;
        return known;
    }
    // The ink of the glyph of `c` from its origin on the baseline, in ems,
    // y downward: "浮" from 0.836 over the baseline to 0.079 under it, "("
    // to 0.196 under it, the round digits 0.013 under it.
    QRectF ink(QChar c) const {
        auto [at, added] = inks_.try_emplace(c.unicode());
        if (added) {
            const QRectF r = metrics.tightBoundingRect(QString(c));
            at->second = QRectF(r.topLeft() / 1000, r.size() / 1000);
        }
        return at->second;
    }

  private:
    mutable std::vector<double> advances_ = std::vector<double>(0x10000, -1.0);
    mutable std::map<char16_t, QRectF> inks_;
    static QFont sized(QFont f) {
        f.setPixelSize(1000);
        return f;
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

// The words of each page, by page, of what pdftotext -bbox printed of a PDF.
inline std::vector<std::vector<PrintedWord>> printedWordsOf(const std::string& out) {
    const FaceMeasure face;
    std::vector<std::vector<PrintedWord>> pages;
    // pdftotext's lines: <page ...>, then <word xMin="..." yMin="..."
    // xMax="..." yMax="...">text</word> for each word of the page.
    const auto number = [&](std::size_t& at, const char* name) {
        at = out.find(name, at) + std::strlen(name);
        char* end = nullptr;
        const double v = std::strtod(out.c_str() + at, &end);
        at = std::size_t(end - out.c_str());
        return v;
    };
    for (std::size_t at = 0; (at = out.find('<', at)) != std::string::npos;) {
        if (out.compare(at, 6, "<page ") == 0) {
            pages.emplace_back();
            ++at;
            continue;
        }
        if (out.compare(at, 6, "<word ") != 0 || pages.empty()) {
            ++at;
            continue;
        }
        const double x0 = number(at, "xMin=\""), y0 = number(at, "yMin=\"");
        const double x1 = number(at, "xMax=\""), y1 = number(at, "yMax=\"");
        const std::size_t from = out.find('>', at) + 1, to = out.find("</word>", from);
        PrintedWord p;
        p.text = QString::fromUtf8(out.data() + from, qsizetype(to - from))
                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                     .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        p.box = QRectF(QPointF(x0, y0), QPointF(x1, y1));
        p.upright = runsUpright(p.text, p.box.width(), p.box.height(), face);
        p.em = (p.upright ? p.box.width() : p.box.height()) / face.line;
        p.ascent = face.ascent;
        pages.back().push_back(p);
        at = to;
    }
    return pages;
}

// The words of each page of `pdf`, by page.
inline std::vector<std::vector<PrintedWord>> printedWords(const std::filesystem::path& pdf) {
    return printedWordsOf(zuv::test::runCommand("pdftotext -enc UTF-8 -bbox " +
                                                zuv::test::quoted(pdf) + " - 2>/dev/null")
                              .output);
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
