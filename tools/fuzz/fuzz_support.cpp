#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <type_traits>

#include "data/data_session.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "platform/prompt.h"

namespace zuv::fuzz {

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path path;
    Scratch() {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("zuv-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(path, ec);
        fs::create_directories(path);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

const fs::path& scratch() {
    static Scratch s;
    return s.path;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TwoFiles splitAtNul(std::string_view input) {
    const auto nul = input.find('\0');
    if (nul == std::string_view::npos) return {input, std::nullopt};
    return {input.substr(0, nul), input.substr(nul + 1)};
}

void writeTwoFiles(std::string_view input, const fs::path& first, const fs::path& second) {
    const TwoFiles files = splitAtNul(input);
    writeFile(first, files.first);
    std::error_code ec;
    if (files.second)
        writeFile(second, *files.second);
    else
        fs::remove(second, ec);
}

const data::DesignData& sampleModel() {
    static const std::unique_ptr<data::DesignData> model = [] {
        auto d = data::makeDesignData();
        ScriptedPrompt prompt;
        const fs::path file = fs::path(ZUV_SAMPLE_DIR) / "quay_wall.zuv";
        if (!data::Open_DataFile(*d, file, prompt)) {
            std::fprintf(stderr, "cannot open the sample %s\n", file.c_str());
            std::abort();
        }
        d->ProgramPath = ZUV_RESOURCE_DIR;
        d->AppPath = scratch();
        if (!data::Read_Khyo(*d, prompt) || !data::Read_NewTek(*d, d->TekkinKikaku, prompt)) {
            std::fprintf(stderr, "cannot read the shipped tables in %s\n", ZUV_RESOURCE_DIR);
            std::abort();
        }
        return d;
    }();
    return *model;
}

namespace {

// The group G of a model, const as the model is.
template <class G, class M>
auto& group(M& m) {
    if constexpr (std::is_const_v<M>)
        return static_cast<const G&>(m);
    else
        return static_cast<G&>(m);
}

// Calls f(part of a, part of b) for every part sameInputsAndResults compares.
template <class A, class B, class F>
void eachPart(A& a, B& b, F f) {
    using namespace data;
    f(group<ProgramState>(a), group<ProgramState>(b));
    f(group<DesignOptions>(a), group<DesignOptions>(b));
    f(group<OutputSettings>(a), group<OutputSettings>(b));
    f(group<UiSelections>(a), group<UiSelections>(b));
    f(group<InputData>(a), group<InputData>(b));
    f(group<RebarCells>(a), group<RebarCells>(b));
    f(group<RebarChecks>(a), group<RebarChecks>(b));
    f(group<LoadResults>(a), group<LoadResults>(b));
    f(a.HaikinMoment, b.HaikinMoment);
    f(a.HaikinMomentJoutai, b.HaikinMomentJoutai);
    f(group<WorkAreas>(a), group<WorkAreas>(b));
    f(group<ReferenceTables>(a), group<ReferenceTables>(b));
}

}  // namespace

bool sameInputsAndResults(const data::DesignData& a, const data::DesignData& b) {
    bool same = true;
    eachPart(a, b, [&](const auto& x, const auto& y) { same = same && x == y; });
    return same;
}

void expectUnchanged(const data::DesignData& before, const data::DesignData& after,
                     const char* reader) {
    if (!sameInputsAndResults(before, after)) changedOnRefusal(reader);
}

void restore(data::DesignData& work, const data::DesignData& from) {
    eachPart(work, from, [](auto& x, const auto& y) { x = y; });
}

void changedOnRefusal(const char* reader) {
    std::fprintf(stderr, "\n*** %s refused the input but changed the data in use\n", reader);
    std::abort();
}

}  // namespace zuv::fuzz
