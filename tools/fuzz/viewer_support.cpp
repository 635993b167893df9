#include "viewer_support.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Qt's font database keeps the font patterns fontconfig gives it for the
// life of the process, which the leak check at the end of a fuzzing run would
// take for leaks of the viewer; it reports the viewer's own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace zuv::fuzz {

namespace viewer = ui::viewer;

void viewerApp() {
    static std::unique_ptr<QGuiApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zuv-fuzz-viewer";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

const viewer::TemplateSet& shippedTemplates() {
    static const viewer::TemplateSet set =
        viewer::TemplateSet::load(std::filesystem::path(ZUV_RESOURCE_DIR) / "templates");
    return set;
}

void viewerFault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "\n*** the report viewer: %s: %s\n", what, detail.c_str());
    std::abort();
}

void expectNamed(const std::vector<std::string>& messages, const std::string& fileName) {
    for (const std::string& m : messages)
        if (m.find(fileName) == std::string::npos) viewerFault("a message without the file", m);
}

void expectSoundLayout(const viewer::ReportLayout& layout) {
    double y = 0;
    for (const viewer::LayoutItem& item : layout.items()) {
        if (!std::isfinite(item.height) || item.height < 0)
            viewerFault("an item of no height", std::to_string(item.height));
        if (item.y != y) viewerFault("an item out of its place", std::to_string(item.y));
        y += item.height;
    }
    if (!std::isfinite(layout.height())) viewerFault("a report of no height", "");
}

void paintItems(const viewer::ReportLayout& layout, int maxItems) {
    QImage image(int(layout.width()) + 20, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    int painted = 0;
    for (const viewer::LayoutItem& item : layout.items()) {
        if (painted++ >= maxItems) break;
        // Each item at the top of the image: what it draws is the same
        // wherever it stands.
        layout.paintItem(p, item, QPointF(10, 10));
    }
}

}  // namespace zuv::fuzz
