// A help document written in Markdown printed to a PDF of A4 pages: each
// chapter (a second-level heading) on a new page, tables ruled, pictures
// scaled into the page width, the page number at the foot of every page.
#pragma once

#include <filesystem>

namespace zuv::help_docs {

// Writes `markdown` (UTF-8) as the PDF `pdf`, through a temporary file that
// replaces `pdf` only when whole. Pictures are looked for relative to
// `pictureBase`. Throws RuntimeError naming the file when the Markdown cannot
// be read, a picture it refers to is missing, or the PDF cannot be written.
void writeMarkdownPdf(const std::filesystem::path& markdown,
                      const std::filesystem::path& pictureBase, const std::filesystem::path& pdf);

}  // namespace zuv::help_docs
