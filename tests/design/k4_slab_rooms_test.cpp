// The bottom-slab rooms printed in the member design report K4.pdt and in its
// stress check file (Chk_SyousaKyoN.csv, Chk_SyousaGenN.csv), for every room
// layout of one to three rooms across the face line and one to three along
// it, both design methods, a trunk and a head caisson, and a head caisson
// whose head-direction slab check is omitted (whose report has no
// head-direction rooms). The standard direction
// has the rooms across the face line, Ａ室, Ｂ室, Ｃ室; a head caisson's head
// direction (堤幹方向 / 堤頭方向) has those along it, １室, ２室, ３室, each
// with its four bar layers: a head direction of more rooms than across lists
// every one of them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "data/codes.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

enum class Caisson { Trunk, Head, HeadSlabOmitted };

struct SlabRoomsCase {
    const char* sample;
    const char* checkFile;
    Caisson caisson;
    int across, along;
};

void PrintTo(const SlabRoomsCase& c, std::ostream* os) {
    const char* const kinds[] = {"trunk", "head", "head, head-direction slab omitted"};
    *os << c.sample << " " << c.across << " across x " << c.along << " along, "
        << kinds[static_cast<int>(c.caisson)];
}

// The slab locations a file names, in their order, each once: the text
// from "底版" of every line that names a slab room's bar layer (the report's
// "00    " field and "$N2 " index lines, the check file's label lines).
std::vector<std::string> slabLayersNamed(const std::filesystem::path& file) {
    std::vector<std::string> named;
    for (const std::string& line : readTextLines(file)) {
        std::string text = line;
        for (const char* lead : {"00    ", "$N2 "})
            if (text.rfind(lead, 0) == 0) text = text.substr(std::string(lead).size());
        if (text.rfind("底版", 0) != 0 || text.find("室－法線") == std::string::npos) continue;
        if (named.empty() || named.back() != text) {
            bool seen = false;
            for (const std::string& n : named) seen = seen || n == text;
            if (!seen) named.push_back(text);
        }
    }
    return named;
}

// The rooms and layers the caisson has, worked out from its layout: across
// the face line rooms Ａ to Ｃ with the perpendicular layers first, then for
// a head caisson the rooms １ to ３ along it with the parallel layers first.
std::vector<std::string> slabLayersOf(const SlabRoomsCase& c) {
    const char* const letters[] = {"Ａ", "Ｂ", "Ｃ"};
    const char* const digits[] = {"１", "２", "３"};
    const char* const perpendicularFirst[] = {"法線直角方向上側鉄筋", "法線直角方向下側鉄筋",
                                              "法線平行方向上側鉄筋", "法線平行方向下側鉄筋"};
    const char* const parallelFirst[] = {"法線平行方向上側鉄筋", "法線平行方向下側鉄筋",
                                         "法線直角方向上側鉄筋", "法線直角方向下側鉄筋"};
    std::vector<std::string> v;
    for (int room = 0; room < c.across; ++room)
        for (const char* layer : perpendicularFirst)
            v.push_back(std::string("底版") + letters[room] + "室－" + layer);
    if (c.caisson == Caisson::Head)
        for (int room = 0; room < c.along; ++room)
            for (const char* layer : parallelFirst)
                v.push_back(std::string("底版") + digits[room] + "室－" + layer);
    return v;
}

class K4SlabRooms : public ::testing::TestWithParam<SlabRoomsCase> {};

TEST_P(K4SlabRooms, EveryRoomOfBothDirectionsIsPrinted) {
    const SlabRoomsCase& c = GetParam();
    zuv::test::TempDir dir;
    auto d = zuv::test::calculatedSample(c.sample, dir.path(), [&](data::DesignData& m) {
        m.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(c.across);
        m.Shitsusuu(data::ShitsusuuIchi::Heiko) = static_cast<int16_t>(c.along);
        m.Teitou = c.caisson == Caisson::Trunk ? data::TeitouKbn::Hyoujun : data::TeitouKbn::Teitou;
        m.TeitouTeibanShouryakuSw = c.caisson == Caisson::HeadSlabOmitted
                                        ? data::TeitouTeibanShouryaku::Shouryaku
                                        : int16_t{0};
    });
    ASSERT_TRUE(d);
    const std::vector<std::string> expected = slabLayersOf(c);
    EXPECT_EQ(slabLayersNamed(dir / "K4.pdt"), expected);
    EXPECT_EQ(slabLayersNamed(dir / c.checkFile), expected);
}

std::vector<SlabRoomsCase> slabRoomsCases() {
    std::vector<SlabRoomsCase> v;
    // The allowable-stress breakwater and the limit-state breakwater head
    // (whose head direction carries loads of its own).
    const struct {
        const char* sample;
        const char* checkFile;
    } methods[] = {{"breakwater_h11.zuv", "Chk_SyousaKyoN.csv"},
                   {"breakwater_head.zuv", "Chk_SyousaGenN.csv"}};
    for (const auto& m : methods)
        for (Caisson caisson : {Caisson::Trunk, Caisson::Head, Caisson::HeadSlabOmitted})
            for (int across = 1; across <= 3; ++across)
                for (int along = 1; along <= 3; ++along)
                    v.push_back({m.sample, m.checkFile, caisson, across, along});
    return v;
}

INSTANTIATE_TEST_SUITE_P(, K4SlabRooms, ::testing::ValuesIn(slabRoomsCases()));

}  // namespace
}  // namespace zuv::design
