// Writes room-layout variants of caisson data files, for comparing the
// outputs of two builds (tools/compare_outputs.sh BEFORE AFTER OUTDIR): each
// data file given is read with the data-file reader and written again with
// one to three rooms across the face line and one to three along it; a
// breakwater also as a head caisson (堤頭函), as a head caisson whose
// head-side wall has a design wave height of its own (three quarters of the
// front wall's, so that its walls split into head and trunk sides), and as a
// head caisson whose head-direction slab check is omitted. A variant is named
// after its file, the rooms across and along, and "t" (trunk), "h" (head),
// "hw" (head, own wave height) or "hs" (head, head-direction slab omitted):
// breakwater_h11-1x3h.zuv is the head caisson of one room across and three
// along. Its companion is written beside it. With --as-is each file is only
// read and written again, under its own name (a case of another source made
// a test file by the system's own writer).
//
// usage: zuv-make-layouts [--as-is] OUTDIR FILE.zuv...
// What it may replace in OUTDIR (never a data file it reads): test_data_folder.h.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "platform/prompt.h"
#include "test_data_folder.h"

using namespace zuv::data::codes;

namespace fs = std::filesystem;

namespace {

// The data file read, or null with the cause said (a file missing, a
// folder, a file the reader refuses).
std::unique_ptr<zuv::data::DesignData> readSource(const fs::path& source) {
    auto d = zuv::data::makeDesignData();
    zuv::ScriptedPrompt prompt;
    try {
        if (zuv::data::Open_DataFile(*d, source, prompt)) return d;
        std::cerr << "zuv-make-layouts: " << source.string() << ": not read\n";
    } catch (const std::exception& e) {
        std::cerr << "zuv-make-layouts: " << source.string() << ": not read: " << e.what() << "\n";
    }
    return nullptr;
}

// Writes the variants of each data file of `sources` (or, `asIs`, each file
// again under its own name) into `out`, adding their names to `written`.
void writeLayouts(std::vector<std::pair<fs::path, std::unique_ptr<zuv::data::DesignData>>>& sources,
                  bool asIs, const fs::path& out, std::vector<std::string>& written) {
    auto write = [&](zuv::data::DesignData& d, const std::string& name) {
        const fs::path file = out / name;
        d.DataFileName = file;
        d.DataFileBase = fs::path(file).replace_extension();
        zuv::data::Write_DataFile(d, {});
        written.push_back(name);
    };
    for (auto& [source, d] : sources) {
        if (asIs) {
            write(*d, source.filename().string());
            continue;
        }
        struct Kind {
            const char* suffix;
            int16_t teitou, shouryaku;
            bool ownWaveHeight;
        };
        const auto trunkWaveHeights = d->SekkeiHakou;
        const bool breakwater = d->Kouzou != KouzouKbn::Keisengan;
        for (const Kind k :
             {Kind{"t", TeitouKbn::Hyoujun, 0, false}, Kind{"h", TeitouKbn::Teitou, 0, false},
              Kind{"hw", TeitouKbn::Teitou, 0, true},
              Kind{"hs", TeitouKbn::Teitou, TeitouTeibanShouryaku::Shouryaku, false}}) {
            if (!breakwater && k.teitou != TeitouKbn::Hyoujun) continue;
            d->SekkeiHakou = trunkWaveHeights;
            if (k.ownWaveHeight)
                for (int s = 0; s <= 1; ++s) d->SekkeiHakou(s, 0) = 0.75 * d->SekkeiHakou(s, 1);
            for (int across = 1; across <= 3; ++across)
                for (int along = 1; along <= 3; ++along) {
                    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(across);
                    d->Shitsusuu(ShitsusuuIchi::Heiko) = static_cast<int16_t>(along);
                    d->Teitou = k.teitou;
                    d->TeitouTeibanShouryakuSw = k.shouryaku;
                    write(*d, source.stem().string() + "-" + std::to_string(across) + "x" +
                                  std::to_string(along) + k.suffix + ".zuv");
                }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: zuv-make-layouts [--as-is] OUTDIR FILE.zuv...\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage
                  << "\nWrites room-layout variants of each data file into OUTDIR, made when\n"
                  << "missing (with --as-is each file only read and written again under its\n"
                  << "own name), each with its companion.\n"
                  << zuv::test_data::kReplaceRuleHelp
                  << "\nexit status: 0 written; 1 a data file cannot be read, OUTDIR cannot be\n"
                     "a folder to write into, a file there is not to be replaced, or a file\n"
                     "cannot be written (named on standard error; nothing is written); 2 bad\n"
                     "command line.\n";
        return 0;
    }
    const bool asIs = argc > 1 && std::string(argv[1]) == "--as-is";
    const int first = asIs ? 2 : 1;
    // An option it does not know is no folder to write into ("--help").
    const bool option = argc > first && argv[first][0] == '-';
    if (argc < first + 2 || option) {
        std::cerr << usage;
        return 2;
    }
    if (argv[first][0] == '\0') {
        std::cerr << "zuv-make-layouts: OUTDIR is empty: it names no folder to write into\n"
                  << usage;
        return 2;
    }
    const std::vector<fs::path> inputs(argv + first + 1, argv + argc);
    zuv::test_data::TestDataFolder out("zuv-make-layouts", argv[first], inputs);
    if (const std::string why = out.problem(); !why.empty()) {
        std::cerr << "zuv-make-layouts: " << why << "\n";
        return 1;
    }
    // Every file is read before the folder is made, so that a name mistyped
    // leaves nothing behind.
    std::vector<std::pair<fs::path, std::unique_ptr<zuv::data::DesignData>>> sources;
    for (const fs::path& input : inputs) {
        auto d = readSource(input);
        if (!d) return 1;
        sources.emplace_back(input, std::move(d));
    }
    std::vector<std::string> written;
    try {
        writeLayouts(sources, asIs, out.stage(), written);
        out.publish();
    } catch (const std::exception& e) {
        std::cerr << "zuv-make-layouts: " << e.what() << "\n";
        return 1;
    }
    for (const std::string& name : written)
        std::cout << "wrote " << (fs::path(argv[first]) / name).string() << "\n";
    return 0;
}
