// The report viewer fed a figure file (.pzk) of the work folder, "F.pzk":
// read, measured and drawn, alone and as the figure of a report. A damaged
// figure must be refused with a message naming the figure; one that is read
// must have a finite extent and take a finite room in the report.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <optional>

#include "fuzz_support.h"
#include "platform/runtime_error.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/pzk_figure.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"
#include "viewer_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zuv;
    using namespace zuv::ui::viewer;
    namespace fs = std::filesystem;
    fuzz::viewerApp();
    const fs::path folder = fuzz::scratch() / "viewer_figure";
    fs::create_directories(folder);
    const fs::path file = folder / "F.pzk";
    fuzz::writeFile(file, fuzz::asText(data, size));

    std::optional<PzkFigure> figure;
    try {
        figure = readPzk(file);
    } catch (const RuntimeError& e) { fuzz::expectNamed({e.what()}, "F.pzk"); }
    if (figure) {
        const QRectF b = figureBounds(*figure);
        // One side may be nothing (a figure of one level line); not both.
        if (!std::isfinite(b.width()) || !std::isfinite(b.height()) ||
            (b.width() <= 0 && b.height() <= 0))
            fuzz::viewerFault("a figure of no extent", figure->name);
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        drawFigure(p, *figure, QRectF(4, 4, 152, 112));
    }

    // The figure as a report shows it: one figure line.
    PdtDocument doc =
        parsePdt({"図", "2026/12/15", "$0                   F.pzk"}, folder / "K9.pdt");
    const ReportLayout layout(doc, folder, kPageLayoutWidth);
    fuzz::expectSoundLayout(layout);
    fuzz::paintItems(layout, 4);
    return 0;
}
