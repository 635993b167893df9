// The room a label has for its text and the width its text takes there, as
// the label lays it out: for the checks that no caption or value is cut.
#pragma once

#include <QLabel>
#include <QTextDocument>
#include <cmath>

namespace zuv::ui::test {

// The rectangle a label draws its text in: its contents less its margin.
inline QRect textRoom(const QLabel& l) {
    const int m = l.margin();
    return l.contentsRect().adjusted(m, m, -m, -m);
}

// The width of a wrapping label's text laid out in its room: the widest of
// its lines, which is wider than the room where a word (a number, a sign and
// its digits) does not fit on a line of its own.
inline int wrappedTextWidth(const QLabel& l) {
    const QRect room = textRoom(l);
    if (l.textFormat() == Qt::RichText ||
        (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()))) {
        QTextDocument doc;
        doc.setDefaultFont(l.font());
        doc.setDocumentMargin(0);
        doc.setHtml(l.text());
        doc.setTextWidth(room.width());
        return int(std::ceil(doc.idealWidth()));
    }
    const int flags = int(Qt::TextWordWrap | Qt::TextExpandTabs) | int(l.alignment());
    return l.fontMetrics().boundingRect(room, flags, l.text()).width();
}

}  // namespace zuv::ui::test
