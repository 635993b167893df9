#include "exchange/moment_file.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/room_layout.h"
#include "exchange/csv_lines.h"
#include "platform/file_ops.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"

namespace zuv::exchange {

using data::DesignData;
using namespace data::codes;

namespace {

constexpr int kWidth = 15;
const char* const kWhat = "モーメントファイル";

// Moment lines of a member: Ⅰ, Ⅱ, Ⅲ, Ⅰ’, Ⅲ’.
constexpr int kI = 1, kII = 2, kIII = 3, kI2 = 4, kIII2 = 5;

// One member group of a file: the MY members (horizontal bars of a wall,
// normal-parallel bars of the slab) and the MX members, upper and lower.
struct MemberGroup {
    std::string label;
    int myUpper, myLower, mxUpper, mxLower;
};

// The layout of one of the two files, built from the data in use.
struct Layout {
    bool sideWalls;
    std::string title;
    std::vector<MemberGroup> groups;
    int lastPoint;               // points run from here down to 1
    int lastLine;                // moment lines of the absolute-value pass
    std::vector<int> locations;  // the locations the file covers
    // The locations of this member kind the member design of the data in use
    // arranges, which a half may name, and their ranges for messages.
    std::set<int> designed;
    std::string designedText;
    const char* question;
};

constexpr std::array<const char*, 3> kBlockName = {"許容", "限界終局", "限界使用"};

// Side walls in rebar-location order: the perpendicular wall's seaward part
// 1 to 4 and landward part 5 to 8, the front wall 9 to 12, the rear wall 17
// to 20; in each, horizontal inner and outer bars (MY), vertical inner and
// outer bars (MX). The wall names and the numbers are those of the current
// numbering, so an edited moment lands on the wall the file names.
Layout sideWallLayout(const DesignData& d) {
    if (d.Kouzou != KouzouKbn::Keisengan && d.Kouzou != KouzouKbn::Bouhatei)
        throw RuntimeError(ErrorKind::BadData,
                           "構造形式 " + std::to_string(d.Kouzou) + " が不正です");
    if (d.MomentBunkatsu != BunkatsuSuu::Six && d.MomentBunkatsu != BunkatsuSuu::Eight)
        throw RuntimeError(
            ErrorKind::BadData,
            "モーメント分割数 " + std::to_string(d.MomentBunkatsu) + " が 6 でも 8 でもありません");
    const bool quay = d.Kouzou == KouzouKbn::Keisengan;
    const std::string sea = quay ? "海側" : "港外側";
    const std::string land = quay ? "陸側" : "港内側";
    Layout l;
    l.sideWalls = true;
    l.title = "モーメントインポートファイル側壁";
    l.groups = {{"法線直角方向側壁" + sea, 1, 2, 3, 4},
                {"法線直角方向側壁" + land, 5, 6, 7, 8},
                {"法線平行方向側壁" + sea, 9, 10, 11, 12},
                {"法線平行方向側壁" + land, 17, 18, 19, 20}};
    l.lastPoint = d.MomentBunkatsu + 1;
    l.lastLine = kIII2;
    for (int m = 1; m <= 12; ++m) l.locations.push_back(m);
    for (int m = 17; m <= 20; ++m) l.locations.push_back(m);
    // A head caisson whose head side carries loads of its own splits its
    // walls into head-side and trunk-side parts (locations 13 to 16 and 21
    // to 32 besides); any other caisson has no bars there, and a moment
    // given to them would reach no member.
    l.designed.insert(l.locations.begin(), l.locations.end());
    if (data::Get_ShitsuType(d, data::TeitouHaatsu::Kouryo) > ShitsuTypeKbn::Fukusuu) {
        for (int m = 13; m <= 16; ++m) l.designed.insert(m);
        for (int m = 21; m <= 32; ++m) l.designed.insert(m);
        l.designedText = "側壁の配筋位置 1～32";
    } else {
        l.designedText = "このケーソンの側壁の配筋位置 1～12, 17～20";
    }
    l.question = "モーメントファイル(側壁)を読み込みますか？";
    return l;
}

// Bottom slab, one group per room across the face line: 51+4(j-1) and
// 52+4(j-1) the normal-perpendicular upper and lower bars (MX), 53+4(j-1)
// and 54+4(j-1) the normal-parallel ones (MY).
Layout slabLayout(const DesignData& d) {
    const int n = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    if (n < 1 || n > 8)
        throw RuntimeError(ErrorKind::BadData,
                           "法線直角方向室数 " + std::to_string(n) + " が 1～8 の範囲にありません");
    Layout l;
    l.sideWalls = false;
    l.title = "モーメントインポートファイル底版";
    for (int j = 1; j <= n; ++j) {
        const int base = 51 + 4 * (j - 1);
        l.groups.push_back({std::string(1, static_cast<char>('A' + j - 1)) + "室", base + 2,
                            base + 3, base, base + 1});
    }
    l.lastPoint = 5;
    l.lastLine = kIII;
    for (int m = HaikinIchi::TeibanFirst; m <= data::lastSlabLocation(n); ++m)
        l.locations.push_back(m);
    l.designed.insert(l.locations.begin(), l.locations.end());
    l.designedText = "底版の配筋位置 " + std::to_string(HaikinIchi::TeibanFirst) + "～" +
                     std::to_string(data::lastSlabLocation(n));
    l.question = "モーメントファイル(底版)を読み込みますか？";
    return l;
}

// ---- writing -------------------------------------------------------------

struct Writer {
    const DesignData& d;
    RecordWriter& out;
    int state;

    const auto& moment(int p, int line, int m) const {
        return d.HaikinMoment(p, line, m, state, 0);
    }
    const std::string& name(int p, int line, int m) const {
        return d.HaikinMomentJoutai(p, line, m, state, 0);
    }
    void cell(MarkedRecord& r, int p, int line, int m) const {
        r.optional(moment(p, line, m)).text(name(p, line, m));
    }
    void main(int p, int a, int b) const {
        MarkedRecord r(out, kWidth);
        r.integer(p);
        cell(r, p, kIII, a);
        cell(r, p, kII, a);
        cell(r, p, kI, a);
        r.integer(p);
        cell(r, p, kI, b);
        cell(r, p, kII, b);
        cell(r, p, kIII, b);
        r.end();
    }
    // Ⅲ’ under the Ⅲ head and Ⅰ’ under the Ⅰ head of the MY half.
    void primed(int p, int a) const {
        MarkedRecord r(out, kWidth);
        r.integer(p);
        cell(r, p, kIII2, a);
        r.empty(2);
        cell(r, p, kI2, a);
        r.end();
    }
    void member(const char* tier, const char* myPlace, int my, const char* mxPlace, int mx) const {
        MarkedRecord(out, kWidth)
            .text(tier)
            .integer(my)
            .text(myPlace)
            .integer(1)
            .empty(3)
            .text(tier)
            .integer(mx)
            .text(mxPlace)
            .integer(1)
            .end();
    }
    void group(const Layout& l, const MemberGroup& g) const {
        MarkedRecord(out, kWidth).text(g.label).end();
        MarkedRecord(out, kWidth)
            .empty()
            .text("部材番号")
            .text("箇所")
            .text("有効(1)無効(0)")
            .empty(4)
            .text("部材番号")
            .text("箇所")
            .text("有効(1)無効(0)")
            .end();
        member("上段(+)", "法平上側", g.myUpper, "法直上側", g.mxUpper);
        member("下段(-)", "法平下側", g.myLower, "法直下側", g.mxLower);
        MarkedRecord(out, kWidth)
            .text("MY")
            .text("M値")
            .text("属性")
            .text("M値")
            .text("属性")
            .text("M値")
            .text("属性")
            .text("MX")
            .text("M値")
            .text("属性")
            .text("M値")
            .text("属性")
            .text("M値")
            .text("属性")
            .end();
        MarkedRecord(out, kWidth)
            .empty()
            .text("Ⅲ")
            .empty()
            .text("Ⅱ")
            .empty()
            .text("Ⅰ")
            .empty()
            .empty()
            .text("Ⅰ")
            .empty()
            .text("Ⅱ")
            .empty()
            .text("Ⅲ")
            .empty()
            .end();
        for (int p = l.lastPoint; p >= 1; --p) {
            const bool primes = l.sideWalls && p != 1;
            if (primes) primed(p, g.myUpper);
            main(p, g.myUpper, g.mxUpper);
            main(p, g.myLower, g.mxLower);
            if (primes) primed(p, g.myLower);
        }
    }
};

void writeFile(const DesignData& d, const std::filesystem::path& path, int method,
               const Layout& l) {
    if (method != 0 && method != 1)
        throw RuntimeError(ErrorKind::BadData, "設計法 " + std::to_string(method) + " が不正です");
    RecordWriter out(path, Durability::Replaceable);
    MarkedRecord(out, kWidth).text(l.title).text("Ver").integer(kMomentFileVersion).end();
    out.writeInt(method);
    out.endRecord();
    for (int i = 0; i <= method; ++i) {
        out.writeString(kBlockName[method == 0 ? 0 : 1 + i]);
        out.endRecord();
        const Writer w{d, out, i + 1};
        for (const auto& g : l.groups) w.group(l, g);
    }
    out.close();
}

// ---- reading -------------------------------------------------------------

using MomentCells = data::StateCellArray<data::OptionalNumber>;
using NameCells = data::StateCellArray<std::string>;

struct Reader {
    CsvLines& in;
    const Layout& l;
    int state;
    MomentCells& moment;
    NameCells& name;
    std::set<int>& touched;
    std::set<int>& named;  // the locations of the block's valid halves so far

    struct Half {
        int location;
        bool valid;
    };

    int integerField(const std::string& f, const char* what) const {
        const double v = in.number(f);
        if (v != std::floor(v) || std::fabs(v) > 32767)
            in.fail(std::string(what) + " \"" + f + "\" が整数ではありません");
        return static_cast<int>(v);
    }

    // The location number of a member, range-checked before it indexes the
    // moments: it must be a location of this file's member kind that the
    // member design of the data in use arranges, named once in the block.
    Half half(const std::vector<std::string>& f, int locField, int flagField) const {
        Half h{0, in.number(f[flagField]) == 1.0};
        const int m = integerField(f[locField], "部材番号");
        if (h.valid) {
            if (!l.designed.count(m))
                in.fail("部材番号 " + std::to_string(m) + " は" + l.designedText + " にありません");
            if (!named.insert(m).second)
                in.fail("部材番号 " + std::to_string(m) +
                        " がこのブロックの有効な部材に二度あります "
                        "(一つの配筋位置に二つの値は読み込めません)");
            h.location = m;
            touched.insert(m);
        }
        return h;
    }

    void checkPoint(const std::string& f, int p) const {
        if (integerField(f, "格子点番号") != p)
            in.fail("格子点 " + std::to_string(p) + " の行のはずが \"" + f +
                    "\" です (分割数が現在のデータと合いません)");
    }

    void take(const std::vector<std::string>& f, int field, const Half& h, int p, int line) const {
        const auto v = in.optionalNumber(f[field]);
        if (!h.valid) return;
        moment(p, line, h.location, state, 0) = v;
        name(p, line, h.location, state, 0) = f[field + 1];
    }

    void main(int p, const Half& a, const Half& b) const {
        const auto f = in.record(kWidth);
        checkPoint(f[0], p);
        checkPoint(f[7], p);
        take(f, 1, a, p, kIII);
        take(f, 3, a, p, kII);
        take(f, 5, a, p, kI);
        take(f, 8, b, p, kI);
        take(f, 10, b, p, kII);
        take(f, 12, b, p, kIII);
    }
    void primed(int p, const Half& a) const {
        const auto f = in.record(kWidth);
        checkPoint(f[0], p);
        // Nothing stands under the Ⅱ head (there is no Ⅱ’ line) nor under
        // the MX heads (the vertical bars have no primed lines).
        in.expectEmpty(f, 3, 4);
        in.expectEmpty(f, 7, kWidth - 2);
        take(f, 1, a, p, kIII2);
        take(f, 5, a, p, kI2);
    }

    void group() const {
        in.skipLine();  // label
        in.skipLine();  // head
        auto f = in.record(kWidth);
        in.expectEmpty(f, 4, 6);
        in.expectEmpty(f, 11, kWidth - 2);
        const Half myUpper = half(f, 1, 3), mxUpper = half(f, 8, 10);
        f = in.record(kWidth);
        in.expectEmpty(f, 4, 6);
        in.expectEmpty(f, 11, kWidth - 2);
        const Half myLower = half(f, 1, 3), mxLower = half(f, 8, 10);
        in.skipLine();  // MY / MX column head
        in.skipLine();  // Ⅲ Ⅱ Ⅰ line head
        for (int p = l.lastPoint; p >= 1; --p) {
            const bool primes = l.sideWalls && p != 1;
            if (primes) primed(p, myUpper);
            main(p, myUpper, mxUpper);
            main(p, myLower, mxLower);
            if (primes) primed(p, myLower);
        }
    }
};

// The folder a moment file is looked for in.
std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
}

bool readFound(DesignData& d, const std::optional<std::filesystem::path>& found, Prompt& prompt,
               const Layout& l) {
    if (!found) return false;
    if (prompt.ask({PromptIcon::Exclamation, PromptButtons::OkCancel, "", l.question, 1}) !=
        PromptAnswer::Ok)
        return false;

    CsvLines in(*found, kWhat);
    auto f = in.record(kWidth);
    if (f[0] != l.title || f[1] != "Ver")
        in.fail("見出し \"" + l.title + "\",\"Ver\" がありません");
    const double version = in.number(f[2]);
    if (version < kMomentFileVersion) {
        prompt.message(PromptIcon::Exclamation, "",
                       "以前のシステムで作成したモーメントファイルは読み込めません");
        return false;
    }
    if (version > kMomentFileVersion) {
        prompt.message(PromptIcon::Exclamation, "",
                       "新しいシステムで作成したモーメントファイルは読み込めません");
        return false;
    }
    f = in.fields();
    const double method = in.number(f[0]);
    if (method != 0.0 && method != 1.0)
        in.fail("設計法 \"" + f[0] + "\" が 0 でも 1 でもありません");
    // Moments of one method are no design moments of the other.
    if (static_cast<int>(method) != d.SekkeiHouhou) {
        prompt.message(PromptIcon::Exclamation, "",
                       "モーメントファイル " + found->string() +
                           " は現在のデータと設計法が異なるため読み込めません");
        return false;
    }

    // Copies on the heap: the cell arrays are large.
    auto momentCopy = std::make_unique<MomentCells>(d.HaikinMoment);
    auto nameCopy = std::make_unique<NameCells>(d.HaikinMomentJoutai);
    MomentCells& moment = *momentCopy;
    NameCells& name = *nameCopy;
    // The members of a file come from the data in use, not from the file: a
    // file of more rooms than the data would leave its last rooms unread and
    // give the others' moments to a caisson they were not computed for, so
    // each block must begin where its name stands and the file end after the
    // last member group.
    const char* const mismatch = l.sideWalls ? " (部材の数が現在のデータと合いません)"
                                             : " (法線直角方向室数が現在のデータと合いません)";
    for (int i = 0; i <= static_cast<int>(method); ++i) {
        const int state = i + 1;
        const std::string block = kBlockName[method == 0.0 ? 0 : 1 + i];
        f = in.fields();
        if (f[0] != block)
            in.fail("\"" + block + "\" の行のはずが \"" + f[0] + "\" です" + mismatch);
        std::set<int> touched(l.locations.begin(), l.locations.end());
        std::set<int> named;
        const Reader r{in, l, state, moment, name, touched, named};
        for (std::size_t g = 0; g < l.groups.size(); ++g) r.group();
        // Every moment of the file's locations in this state is a magnitude;
        // an unset one becomes 0.
        for (int m : touched) {
            for (int p = 1; p <= l.lastPoint; ++p)
                for (int line = 1; line <= l.lastLine; ++line) {
                    auto& v = moment(p, line, m, state, 0);
                    v = std::fabs(v.value_or(0.0));
                }
            if (l.sideWalls) {
                moment(1, kI2, m, state, 0) = *moment(1, kI, m, state, 0);
                moment(1, kIII2, m, state, 0) = *moment(1, kIII, m, state, 0);
            }
        }
    }
    // A spreadsheet may leave empty lines or empty cells after the last row.
    while (!in.atEnd()) {
        if (in.atBlankLine()) {
            in.skipBlankLine();
            continue;
        }
        f = in.fields();
        for (const auto& field : f)
            if (!field.empty())
                in.fail("最後の部材の後に \"" + field + "\" の行があります" + mismatch);
    }
    d.HaikinMoment = std::move(moment);
    d.HaikinMomentJoutai = std::move(name);
    return true;
}

}  // namespace

void Write_MomentFileSokuheki(const DesignData& d, const std::filesystem::path& path, int method) {
    writeFile(d, path, method, sideWallLayout(d));
}

void Write_MomentFileTeiban(const DesignData& d, const std::filesystem::path& path, int method) {
    writeFile(d, path, method, slabLayout(d));
}

bool Read_MomentFileSokuheki(DesignData& d, const std::filesystem::path& path, Prompt& prompt) {
    return readFound(d, findCaseInsensitive(folderOf(path), path.filename().string()), prompt,
                     sideWallLayout(d));
}

bool Read_MomentFileTeiban(DesignData& d, const std::filesystem::path& path, Prompt& prompt) {
    return readFound(d, findCaseInsensitive(folderOf(path), path.filename().string()), prompt,
                     slabLayout(d));
}

void Read_MomentFiles(DesignData& d, const std::string& base, Prompt& prompt) {
    const std::filesystem::path soku = base + kMoSokuCsv;
    const std::filesystem::path tei = base + kMoTeiCsv;
    const std::filesystem::path folder = folderOf(soku);
    const std::string names[] = {soku.filename().string(), tei.filename().string()};
    std::vector<std::optional<std::filesystem::path>> found =
        findEachCaseInsensitive(folder, names);
    readFound(d, found[0], prompt, sideWallLayout(d));
    // While the question about the side-wall file is open the engineer may
    // copy, edit or remove the bottom-slab file: a prompt that waits for a
    // person has the folder looked at anew after it.
    if (found[0] && prompt.waitsForPerson()) found[1] = findCaseInsensitive(folder, names[1]);
    readFound(d, found[1], prompt, slabLayout(d));
}

}  // namespace zuv::exchange
