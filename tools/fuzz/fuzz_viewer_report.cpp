// The report viewer fed a report (.pdt) of the work folder: the input up to
// its first NUL byte is the report "K9.pdt", the rest (if any) the figure
// file the report refers to first, in the report's folder. The report is
// read, its outline and template gaps listed, laid out with the shipped
// templates for the screen and for pages, put on A4 pages and its first two
// pages painted. A damaged report must be shown with what could not be read
// said, naming the report; nothing may crash, hang or lay out an item of no
// height.
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"
#include "ui/viewer/template_check.h"
#include "viewer_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zuv;
    using namespace zuv::ui::viewer;
    namespace fs = std::filesystem;
    fuzz::viewerApp();
    const fs::path folder = fuzz::scratch() / "viewer_report";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    const fuzz::TwoFiles input = fuzz::splitAtNul(fuzz::asText(data, size));
    const fs::path file = folder / "K9.pdt";
    fuzz::writeFile(file, input.first);

    PdtDocument doc;
    try {
        doc = readPdt(file);
    } catch (const RuntimeError& e) {
        // Only a file that cannot be read at all is refused whole.
        fuzz::viewerFault("a report refused whole", e.what());
    }
    fuzz::expectNamed(doc.problems, "K9.pdt");
    const auto figures = referencedFigures(doc);
    if (input.second && !figures.empty() &&
        figures.front().find_first_of("/\\") == std::string::npos && figures.front() != "." &&
        figures.front() != "..")
        fuzz::writeFile(folder / figures.front(), *input.second);

    (void)outlineOf(doc);
    (void)templateGaps({doc}, fuzz::shippedTemplates());

    // On the screen: the first items painted as the view paints them.
    const ReportLayout screen(doc, folder, 760, &fuzz::shippedTemplates());
    fuzz::expectSoundLayout(screen);
    fuzz::paintItems(screen, 20);

    // An A4 page in layout units as exportPdf takes it: its printable area
    // (210 x 297 mm less margins of 15 and 12 mm across and 12 mm above and
    // below) 720 units wide, less the head and foot of a page.
    const double pageHeight = kPageLayoutWidth * (297 - 24) / (210 - 27);
    const double room = pageHeight - 26 - 20;
    const ReportLayout printed(doc, folder, kPageLayoutWidth, &fuzz::shippedTemplates());
    const auto pages = paginate(printed, room);
    QImage image(int(kPageLayoutWidth) / 2, int(pageHeight) / 2, QImage::Format_RGB32);
    for (int n = 0; n < int(pages.size()) && n < 2; ++n) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.scale(0.5, 0.5);
        paintPage(p, printed, pages[n], n + 1, int(pages.size()), pageHeight);
    }
    return 0;
}
