// The report viewer's figure paint, the way a page repaint draws a figure:
//   large first   a figure of 300 texts 2000 to 3800 figure units high (and a
//                 frame of lines and arrows round them), read from its file
//                 and painted once: reading, measuring and drawing
//   large bounds  of which the measuring of its extent (the first figureBounds
//                 of a figure just read)
//   large repaint the same figure read before painted again
//   samples       every figure of the calculation of breakwater.zuv (read
//                 before) painted once each
// Each figure is painted into an image of the size of a figure on the
// viewer's page. Wall clock in ms, medians of RUNS runs (default 9).
// With PNG_DIR, each figure's painting is also saved there as a PNG (the
// large one as "large.png", a sample figure under its file name), so that
// the paintings of two builds can be compared byte for byte.
//
// usage: QT_QPA_PLATFORM=offscreen bench_view_figure [RUNS] [PNG_DIR]
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_args.h"
#include "bench_process/process_timing.h"
#include "data/figure_file.h"
#include "platform/runtime_error.h"
#include "ui/viewer/pzk_figure.h"

namespace fs = std::filesystem;

namespace {

using namespace zuv::ui::viewer;
using zuv::bench::Clock;
using zuv::bench::median;
using zuv::bench::msSince;

constexpr const char* kUsage =
    "usage: QT_QPA_PLATFORM=offscreen bench_view_figure [RUNS] [PNG_DIR]\n"
    "  times the report viewer's painting of a figure of 300 large texts (read\n"
    "  and painted, then painted again) and of the figures of breakwater.zuv;\n"
    "  PNG_DIR: also saves each figure's painting there as a PNG\n";

// The figure of many large texts, written as the calculation writes its
// figures: texts 2000 to 3800 units high across a frame of 30000 x 30000,
// some upright, some with an index or an exponent, some in kanji.
fs::path writeLargeFigure(const fs::path& folder) {
    zuv::data::FigureFile fig(folder, "K大文字.pzk", "大きな文字の図", 30);
    fig.Write_ZuQ(-1000, -1000, 31000, 31000);
    for (int i = 0; i <= 10; ++i) {
        fig.Write_ZuL(i * 3000, 0, i * 3000, 30000, zuv::data::kZuStyleAux2);
        fig.Write_ZuY(0, i * 3000, 2500, i * 3000, 600, 400, i % 2 + 1);
    }
    static const char* const kTexts[] = {"123.88", "Ｄ\\D0",   "σ$Uc$Z", "浮遊時", "2-D22",
                                         "ctc250", "Ｍ=18.78", "据付時", "q$S1$Z"};
    for (int i = 0; i < 300; ++i) {
        const double h = 2000 + (i * 37) % 1801;
        const int angle = i % 7 == 0 ? 90 : 0;
        fig.Write_ZuK((i * 1931) % 26000, 3000 + (i * 2713) % 27000,
                      zuv::data::ZuTextSize(h, h, angle), kTexts[i % 9]);
    }
    fig.Write_ZuClose();
    return folder / "K大文字.pzk";
}

// The size of a figure on the viewer's page.
QImage painted(const PzkFigure& f) {
    QImage image(1000, 640, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    drawFigure(p, f, QRectF(6, 6, 988, 628));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = zuv::bench::benchArguments(argc, argv, kUsage, 2);
    const int runs = args.empty() ? 9 : zuv::bench::runCount(args[0], argv[0], kUsage);
    const fs::path pngDir = args.size() > 1 ? fs::path(args[1]) : fs::path();
    QApplication app(argc, argv);

    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string tmpl = (base / "bench_view_figure.XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path work = tmpl;
    int status = 0;
    try {
        fs::copy_file(fs::path(ZUV_SAMPLE_DIR) / "breakwater.zuv", work / "breakwater.zuv");
        fs::copy_file(fs::path(ZUV_SAMPLE_DIR) / "breakwater.zud", work / "breakwater.zud");
        const fs::path calc = fs::canonical(fs::path(argv[0])).parent_path() / "zuv-calc";
        const auto t = zuv::bench::runProcess(
            {calc.string(), "--out", work.string(), (work / "breakwater.zuv").string()});
        if (t.status != 0)
            throw std::runtime_error("zuv-calc ended with " + std::to_string(t.status));
        // Written after the calculation, which clears the figures of an
        // earlier run out of its folder.
        const fs::path large = writeLargeFigure(work);
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(work))
            if (e.path().extension() == ".pzk" && e.path() != large) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::vector<PzkFigure> samples;
        for (const fs::path& f : files) samples.push_back(readPzk(f));

        if (!pngDir.empty()) {
            fs::create_directories(pngDir);
            painted(readPzk(large)).save(QString::fromStdString((pngDir / "large.png").string()));
            for (std::size_t i = 0; i < samples.size(); ++i)
                painted(samples[i])
                    .save(QString::fromStdString(
                        (pngDir / files[i].filename().replace_extension(".png")).string()));
        }

        std::vector<double> first, bounds, again, all;
        for (int r = 0; r < runs; ++r) {
            auto start = Clock::now();
            const PzkFigure f = readPzk(large);
            const auto measure = Clock::now();
            figureBounds(f);
            bounds.push_back(msSince(measure));
            painted(f);
            first.push_back(msSince(start));
            start = Clock::now();
            painted(f);
            again.push_back(msSince(start));
            start = Clock::now();
            for (const PzkFigure& s : samples) painted(s);
            all.push_back(msSince(start));
            std::printf(
                "run %d: large first %.1f (bounds %.1f), large repaint %.1f, samples %.1f ms\n",
                r + 1, first.back(), bounds.back(), again.back(), all.back());
        }
        std::printf(
            "median of %d runs: large (300 texts) first %.1f ms (bounds %.1f ms), repaint %.1f "
            "ms; %zu sample figures %.1f ms\n",
            runs, median(first), median(bounds), median(again), samples.size(), median(all));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_view_figure: %s\n", e.what());
        status = 1;
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return status;
}
