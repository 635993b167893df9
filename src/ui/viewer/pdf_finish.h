// The last step of the PDF export, on the file Qt's PDF writer made: its text
// made searchable and copyable as the pages show it, its contents pages put
// first, and the bookmarks (the outline) and page labels a reader navigates by.
//
// Qt's writer maps each glyph back to the lowest code point the font gives
// it: the glyph of 用 is also that of the Kangxi radical ⽤ (U+2F64), so the
// text read from the file holds radicals where the pages show kanji, and a
// blank reads as a tab. The mapping of every font is rewritten with the code
// point the reports use (the unified ideograph, the blank).
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

namespace zuv::ui::viewer {

// An entry of the outline: `page` counts from 0 over the pages as Qt's
// writer made them (before the contents pages are moved), `top` is the
// height of the entry's place below the top of its page in points.
struct PdfBookmark {
    std::string title;
    int page = 0;
    double top = 0;
    std::vector<PdfBookmark> children;
};

struct PdfFinish {
    std::vector<PdfBookmark> outline;
    // The last `contentsPages` pages (the contents, drawn once every page
    // number was known) are moved to the front and labelled "目次1", "目次2",
    // …; the pages after them are labelled 1, 2, … as their footers number
    // them.
    int contentsPages = 0;
};

// The finished file. A file that cannot be read back is RuntimeError(FileError).
QByteArray finishPdf(const QByteArray& pdf, const PdfFinish& finish);

// The code point a reader should take for `code`, mapped from a glyph of the
// reports' fonts: where the glyph is also that of a character the reports
// can hold (code page 932), that character (the unified ideograph of a
// radical, the middle dot of the hyphenation point), a blank for a control
// character, `code` itself otherwise.
char32_t readableCodePoint(char32_t code);

}  // namespace zuv::ui::viewer
