// How often a calculation opens its moment check files.
//
// The opens are counted where the program makes them: this test program puts
// its own open() in front of the system's, counts the opens of a name that
// starts with a watched path (the file itself or a temporary file beside it),
// and passes each on unchanged.
#include <dlfcn.h>
#include <fcntl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdarg>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "design/calc_driver.h"
#include "moments/moment_check_file.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace {

std::atomic<bool> gWatching{false};
std::mutex gWatchedMutex;
std::vector<std::string> gWatched;
std::vector<int> gOpens;

using OpenFunction = int (*)(const char*, int, ...);

OpenFunction systemOpen() {
    static const auto f = reinterpret_cast<OpenFunction>(::dlsym(RTLD_NEXT, "open"));
    return f;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list ap;
        va_start(ap, flags);
        mode = static_cast<mode_t>(va_arg(ap, int));
        va_end(ap);
    }
    if (gWatching) {
        std::lock_guard lock(gWatchedMutex);
        const std::string_view p(path);
        for (std::size_t i = 0; i < gWatched.size(); ++i)
            if (p.starts_with(gWatched[i])) ++gOpens[i];
    }
    return systemOpen()(path, flags, mode);
}

namespace zuv::design {
namespace {

// A run of a sample writes each check file once, whole, whatever number of
// blocks it holds (a side wall, a partition, a room, a rebar location each
// add one): the file is opened once.
TEST(CheckFileOpens, ARunOpensEachCheckFileOnce) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    CalcFrontEnd fe;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    const FixedClock clock({2026, 12, 12, 9, 5, 0});
    const auto so = dir / moments::kChkMoSo;
    const auto te = dir / moments::kChkMoTe;
    {
        std::lock_guard lock(gWatchedMutex);
        gWatched = {so.string(), te.string()};
        gOpens = {0, 0};
    }
    gWatching = true;
    const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, clock);
    gWatching = false;
    ASSERT_EQ(r.status, CalcStatus::Calculated) << r.message;
    for (const auto& f : {so, te}) ASSERT_TRUE(std::filesystem::is_regular_file(f)) << f;
    std::lock_guard lock(gWatchedMutex);
    EXPECT_EQ(gOpens[0], 1) << so;
    EXPECT_EQ(gOpens[1], 1) << te;
}

}  // namespace
}  // namespace zuv::design
