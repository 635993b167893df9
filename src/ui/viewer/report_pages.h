// The reports put on pages, for printing and for PDF export: each report
// starts a new page; every page carries the report's file name and title and
// its page number; items go onto the page whole, and a figure taller than a
// page is drawn smaller to fit one.
#pragma once

#include <QPagedPaintDevice>
#include <filesystem>
#include <string>
#include <vector>

namespace zuv::ui::viewer {

// The width of the reports' layout on a page, in layout units.
inline constexpr double kPageLayoutWidth = 720;

struct PagesSummary {
    std::vector<int> pagesPerReport;  // in the order of the reports
    int pages() const;
};

// Draws the reports onto `device` (a QPrinter or a QPdfWriter). A report
// that cannot be read is RuntimeError naming it.
PagesSummary paintReports(const std::vector<std::filesystem::path>& reports,
                          const std::filesystem::path& figureFolder, QPagedPaintDevice& device);

// Writes the reports as one PDF file (A4 portrait). The file appears only
// when it was written whole; a failure is RuntimeError(FileError) naming it.
PagesSummary exportPdf(const std::vector<std::filesystem::path>& reports,
                       const std::filesystem::path& figureFolder,
                       const std::filesystem::path& pdfFile);

}  // namespace zuv::ui::viewer
