// The main window's calculation against zuv-calc, on every bundled sample:
//   window   the menu 配筋計算帳票作成 (the automatic arrangement) of a main
//            window that has opened the sample, from the click to the end of
//            the command: the store of the input pages, the input checks,
//            the calculation and its reports (every question answered Yes;
//            the fatigue summary of a limit-state breakwater closed at once)
//   zuv-calc the same calculation as a whole process, zuv-calc --out DIR
//   ratio    window / zuv-calc, pair by pair (the median, and the largest)
// Both write into a memory folder (under /dev/shm). The runs alternate, so
// that a change in the machine's load falls on both sides of a ratio. Wall
// clock in ms, medians. Target: the window within 1.3 times zuv-calc.
//
// usage: QT_QPA_PLATFORM=offscreen bench_window [RUNS]   (default 7 runs)
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_args.h"
#include "bench_process/process_timing.h"
#include "data/design_data.h"
#include "platform/clock.h"
#include "platform/large_block.h"
#include "platform/prompt.h"
#include "ui/main/desktop.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_store.h"

namespace fs = std::filesystem;

namespace {

using namespace zuv::ui::main;
using zuv::bench::Clock;
using zuv::bench::median;
using zuv::bench::msSince;

// The wall time of a process run to its end; a failed run ends the benchmark.
double runProcess(const std::vector<std::string>& args) {
    const zuv::bench::ProcessTime t = zuv::bench::runProcess(args);
    if (t.status != 0) {
        std::fprintf(stderr, "%s ended with %d\n", args.back().c_str(), t.status);
        std::exit(1);
    }
    return t.wall;
}

// A desktop whose open dialog answers with the sample; nothing else is used.
class BenchDesktop : public Desktop {
  public:
    QString file;
    std::optional<QString> openFileName(QWidget*, const FileFilter&, const QString&) override {
        return file;
    }
    std::optional<QString> saveFileName(QWidget*, const SaveDialogRequest&) override {
        return std::nullopt;
    }
    ProgramRun startAndWait(const QString&, const QStringList&, QWidget*) override {
        return {false, 0, QStringLiteral("not in a benchmark")};
    }
    bool openDocument(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
};

}  // namespace

const char* kUsage =
    "usage: QT_QPA_PLATFORM=offscreen bench_window [RUNS]\n"
    "  The main window's calculation from its menu against zuv-calc as a\n"
    "  process, on every bundled sample, RUNS times each (default 7); prints\n"
    "  the medians in ms and the ratios.\n";

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The heap as Zuv_V2 sets it up, so that the window measured here
    // takes its memory as the program does.
    zuv::keepHeapInLargePages(zuv::kProgramHeapRoom);
    QApplication app(argc, argv);
    // After the application has taken its own options (-platform, ...).
    const auto args = zuv::bench::benchArguments(argc, argv, kUsage, 1);
    const int runs = !args.empty() ? zuv::bench::runCount(args[0], argv[0], kUsage) : 7;
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path root = base / ("zuv_bench_window_" + std::to_string(::getpid()));
    fs::create_directories(root);
    const std::string calc = (program / "zuv-calc").string();

    std::vector<fs::path> samples;
    for (const auto& e : fs::directory_iterator(ZUV_SAMPLE_DIR))
        if (e.path().extension() == ".zuv") samples.push_back(e.path());
    std::sort(samples.begin(), samples.end());

    std::printf("the window's calculation against zuv-calc, %d runs each (ms, medians)\n", runs);
    std::printf("%-22s %9s %9s %8s %9s\n", "sample", "window", "zuv-calc", "ratio", "max ratio");
    for (const fs::path& sample : samples) {
        const fs::path work = root / sample.stem(), docs = root / "docs";
        fs::create_directories(work);
        fs::create_directories(docs);
        // The window opens a copy, as the engineer's own file.
        for (const char* ext : {".zuv", ".zud"})
            fs::copy_file(fs::path(sample).replace_extension(ext),
                          docs / fs::path(sample.stem()).replace_extension(ext),
                          fs::copy_options::overwrite_existing);
        zuv::ScriptedPrompt prompt;
        prompt.setFallback(zuv::PromptAnswer::Yes);
        BenchDesktop desktop;
        desktop.file = QString::fromStdString((docs / sample.filename()).string());
        SettingsStore settings(QString::fromStdString((root / "settings.conf").string()));
        zuv::SystemClock clock;
        auto d = zuv::data::makeDesignData();
        d->AppPath = work;
        d->ProgramPath = program;
        MainWindow window(*d, MainServices{prompt, desktop, settings, clock}, defaultMainParts());
        if (!window.Form_Load()) return 1;
        window.open_data_Click();

        std::vector<double> inWindow, process, ratio;
        for (int i = -1; i < runs; ++i) {  // run -1 warms the caches up
            // A limit-state breakwater ends with the fatigue summary, a
            // modal dialog: closed as soon as it is shown.
            bool calculating = true;
            std::function<void()> closeSummary = [&] {
                if (!calculating) return;
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
                QTimer::singleShot(1, closeSummary);
            };
            QTimer::singleShot(0, closeSummary);
            const auto t0 = Clock::now();
            window.mnuKeiChou_Click(1);
            const double w = msSince(t0);
            calculating = false;
            QApplication::processEvents();
            prompt.asked.clear();
            const double p = runProcess({calc, "--out", (root / "calc").string(), sample.string()});
            if (i < 0) continue;
            inWindow.push_back(w);
            process.push_back(p);
            ratio.push_back(w / p);
        }
        if (d->KeisanZumiFlag != 1) {
            std::fprintf(stderr, "%s: the window did not calculate\n", sample.c_str());
            return 1;
        }
        std::printf("%-22s %9.1f %9.1f %8.2f %9.2f\n", sample.filename().c_str(), median(inWindow),
                    median(process), median(ratio), *std::max_element(ratio.begin(), ratio.end()));
    }
    fs::remove_all(root);
    return 0;
}
