// A long report read and laid out by the viewer: the memory it takes grows
// with the report's size by a small factor, so that a report of a million
// lines does not cost the viewer (and the engineer its session) gigabytes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "data/report_file.h"
#include "design/calc_driver.h"
#include "design/calculated_sample.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;

const TemplateSet& shippedTemplates() {
    static const TemplateSet set = TemplateSet::load(fs::path(ZUV_RESOURCE_DIR) / "templates");
    return set;
}

// The private data of this process, in bytes (VmData: what RLIMIT_DATA
// limits).
std::size_t dataSegment() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmData:", 0) == 0) return std::stoul(line.substr(7)) * 1024;
    return 0;
}

// Whether reading `file` and laying it out for the page, in a child process
// whose data may grow by no more than `budget` bytes, fits (the child ends
// with 0) or runs out of memory.
bool laysOutWithin(const fs::path& file, std::size_t budget) {
    const pid_t child = ::fork();
    if (child == 0) {
        const std::size_t limit = dataSegment() + budget;
        const rlimit r{limit, limit};
        if (::setrlimit(RLIMIT_DATA, &r) != 0) ::_exit(3);
        try {
            const ReportLayout layout(readPdt(file), file.parent_path(), kPageLayoutWidth,
                                      &shippedTemplates());
            ::_exit(layout.items().size() > 1 ? 0 : 4);
        } catch (...) { ::_exit(1); }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A report of the member design (K4.pdt) of a sample, its pages written
// again and again after its title and date line through the report writer,
// as a caisson of many more members would have them: each "$1" block opens
// a page, so the repeated body is a report of that many more pages.
class LongReportTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        work_ = new zuv::test::TempDir;
        auto d = zuv::test::openSample("breakwater_h11.zuv", work_->path());
        const FixedClock clock(DateTime{2026, 12, 16, 2, 0, 0});
        ASSERT_TRUE(zuv::test::calculate(*d, clock.now()));
        const std::vector<std::string> lines = readTextLines(work_->path() / "K4.pdt");
        ASSERT_GT(lines.size(), 2u);
        fs::create_directory(work_->path() / "long");
        data::ReportFile out(work_->path() / "long", "K4.pdt", lines[0], clock);
        for (int copy = 0; copy < kCopies; ++copy)
            for (std::size_t i = 2; i < lines.size(); ++i) out.line(lines[i]);
        out.close();
        // Laid out once here: the templates and the fonts are loaded before
        // any child process takes its measure.
        ReportLayout warm(readPdt(work_->path() / "K4.pdt"), work_->path(), kPageLayoutWidth,
                          &shippedTemplates());
    }
    static void TearDownTestSuite() {
        delete work_;
        work_ = nullptr;
    }
    static fs::path report() { return work_->path() / "long" / "K4.pdt"; }
    static constexpr int kCopies = 48;
    static zuv::test::TempDir* work_;
};

zuv::test::TempDir* LongReportTest::work_ = nullptr;

TEST_F(LongReportTest, IsReadAndLaidOutInMemoryOfASmallMultipleOfItsSize) {
    const std::size_t bytes = fs::file_size(report());
    const std::size_t lines = countTextLines(report());
    ASSERT_GT(bytes, 4u << 20);  // a report of megabytes, not a sample's few hundred kilobytes
    // Most lines of the member design are field lines of about a dozen
    // bytes ("02  0.001040"; the reasoning below takes no fewer than 10).
    ASSERT_GE(bytes / lines, 10u);
    // Each field line is held once by the document (a code and a value,
    // short strings kept inside their objects: 64 bytes) and once by the
    // layout (a cell of two strings and five positions: 96 bytes; its value
    // in UTF-16 on the heap, a 16-byte header, two bytes a character and the
    // allocator's rounding: about 48 bytes); each block of about nine fields
    // adds an element and an item of some 260 bytes, about 30 a line. Some
    // 240 bytes a line, 20 times the line; 24 times the file leaves the
    // allocator a fifth more. (The raw bytes and the lines as strings, held
    // while the document is read, are fewer than the layout's cells and gone
    // before these are made.) Held twice at once (a copy of the document
    // kept by the layout beside the one it was made from, another 64 bytes
    // a line) and in vectors grown by doubling (up to twice the room of the
    // fields and cells of each block), the same lines take some 30 times
    // the file, more than the bound.
    const std::size_t budget = 24 * bytes;
    EXPECT_TRUE(laysOutWithin(report(), budget))
        << "a report of " << bytes << " bytes did not fit into " << budget << " bytes";
}

}  // namespace
}  // namespace zuv::ui::viewer
