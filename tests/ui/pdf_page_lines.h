// An exported PDF read line by line as its pages set it (pdftotext of
// poppler-utils, which scripts/install-deps.sh installs).
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace zuv::ui::test {

// `text` without its blanks and line ends: pdftotext breaks lines where the
// page does.
inline QString squeezed(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (!c.isSpace()) out += c;
    return out;
}

// The lines of each page of what pdftotext -layout printed of a PDF (a
// table's row is one line whatever order its texts are drawn in, a raised
// exponent a line of its own above), each without its blanks, those that
// hold nothing left out.
inline std::vector<QStringList> pageLinesOf(const std::string& out) {
    std::vector<QStringList> pages;
    for (const QString& page : QString::fromStdString(out).split(QChar('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QChar('\n')))
            if (const QString text = squeezed(line); !text.isEmpty()) lines.push_back(text);
        pages.push_back(lines);
    }
    // The text ends with a form feed after the last page.
    if (!pages.empty() && pages.back().isEmpty()) pages.pop_back();
    return pages;
}

// The lines of each page of `pdf` as the page sets them (pageLinesOf).
inline std::vector<QStringList> pageLines(const std::filesystem::path& pdf) {
    return pageLinesOf(zuv::test::runCommand("pdftotext -layout -enc UTF-8 " +
                                             zuv::test::quoted(pdf) + " - 2>/dev/null")
                           .output);
}

}  // namespace zuv::ui::test
