#include "exchange/kajuu_file.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exchange/csv_lines.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"

namespace zuv::exchange {

using data::DesignData;
using data::FootingRec;
using data::KajuuChiRec;
using data::SokuhekiKajuuRec;
using data::TeibanKajuuRec;
using namespace data::codes;

namespace {

constexpr int kWidth = 15;  // fields of every record but the notes
const char* const kWhat = "荷重ファイル";

// Wall labels by side-wall code (SokuhekiKbn 0 to 3).
constexpr std::array<const char*, 4> kWallLabel = {"法直(堤頭)", "法平(海側)", "法平(陸側)",
                                                   "法直(堤幹)"};

// The outer loads: wave pressures of groups 2 and 3, the rear wall's earth pressure.
constexpr std::array<const char*, 2> kWaveLabel = {"外(波圧１)", "外(波圧２)"};
const char* const kEarthLabel = "外(土圧)";
// The pull-out rows: partitions across and along the face line.
constexpr std::array<const char*, 2> kPartitionLabel = {"法直隔壁", "法平隔壁"};

// The groups of a side-wall load set, numbered from 1 in declaration order.
Array1<KajuuChiRec, 0, 3>& group(SokuhekiKajuuRec& r, int g) {
    switch (g) {
        case 1: return r.Group1;
        case 2: return r.Group2;
        case 3: return r.Group3;
        case 4: return r.Group4;
        case 5: return r.Group5;
        case 6: return r.Group6;
    }
    throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                       "側壁荷重のグループ " + std::to_string(g) + " はありません");
}
const Array1<KajuuChiRec, 0, 3>& group(const SokuhekiKajuuRec& r, int g) {
    return group(const_cast<SokuhekiKajuuRec&>(r), g);
}

// The inner loads of a wall: (state set, group) pairs in file order, under
// the heads 終局旧or波浪谷, 終局内部土圧, 使用ひび割れ, 使用圧縮, 地震動水圧.
constexpr std::array<std::array<int, 2>, 5> kInner = {{{1, 1}, {1, 6}, {2, 1}, {2, 6}, {3, 1}}};

// The rear wall's outer earth pressure: magnitudes of the outward loads,
// ultimate (top, bottom), serviceability, earthquake.
constexpr std::array<int, 6> kEarthSlots = {
    SekkeiKajuuTiIchi::DoatsuSoto,       SekkeiKajuuTiIchi::DoatsuSoto + 1,
    SekkeiKajuuTiIchi::DoatsuSotoSiyou,  SekkeiKajuuTiIchi::DoatsuSotoSiyou + 1,
    SekkeiKajuuTiIchi::DoatsuSotoJishin, SekkeiKajuuTiIchi::DoatsuSotoJishin + 1};

// Bottom-slab and footing rows: the row name and the TeibanKajuu records of
// its four triples (ultimate, crack width, compression, earthquake).
struct SlabRow {
    const char* name;
    std::array<int, 4> rec;
};
constexpr std::array<int, 4> slabRowRecords(int16_t bu) {
    using namespace data::JoutaiKbn;
    return {data::TeibanSekkeiKiroku(Syuukyoku, bu), data::TeibanSekkeiKiroku(Siyou, bu),
            data::TeibanSekkeiKiroku(SiyouAsshuku, bu), data::TeibanSekkeiKiroku(Jishin, bu)};
}
constexpr std::array<SlabRow, 4> kSlabRows = {
    {{"上向き1", slabRowRecords(data::SekkeiKajuuBu::Ue1)},
     {"上向き2", slabRowRecords(data::SekkeiKajuuBu::Ue2)},
     {"下向き1", slabRowRecords(data::SekkeiKajuuBu::Shita1)},
     {"下向き2", slabRowRecords(data::SekkeiKajuuBu::Shita2)}}};
static_assert(kSlabRows[0].rec == std::array<int, 4>{21, 25, 33, 29});
static_assert(kSlabRows[3].rec == std::array<int, 4>{24, 28, 36, 32});

constexpr std::array<const char*, 8> kRoomStandard = {"Ａ室", "Ｂ室", "Ｃ室", "Ｄ室",
                                                      "Ｅ室", "Ｆ室", "Ｇ室", "Ｈ室"};
constexpr std::array<const char*, 8> kRoomHead = {"１室", "２室", "３室", "４室",
                                                  "５室", "６室", "７室", "８室"};

const char* const kSlabHead[] = {"完成後－底版&ﾌｰﾁﾝｸﾞ－標準方向",
                                 "荷重向き",
                                 "終局海側",
                                 "終局陸側",
                                 "終局状態",
                                 "使用ひび割れ海側",
                                 "使用ひび割れ陸側",
                                 "使用ひび割れ状態",
                                 "使用圧縮海側",
                                 "使用圧縮陸側",
                                 "使用圧縮状態",
                                 "地震海側",
                                 "地震陸側",
                                 "地震状態"};

const char* const kNotes[] = {
    "※1 本ファイルを読み込むと計算結果を無視して、読み込んだ値を設計荷重とする",
    "※2 荷重以外の寸法、設計条件は既に入力されていること(底版反力の幅も入力済みであること)",
    "※3 内側、上向荷重はプラスで、外側、下向荷重はマイナスで入力すること(浮遊時のみ外側でもプラス)",
    "※4 完成後－側壁の外(波圧１，２)の入力値は防波堤のみ、外(土圧)－外側)の入力値は係船岸のみ有効",
    "※5 ※4以外に、条件の組み合わせによっては入力しても反映されない箇所があります",
    "※6 空白部分を編集しないこと"};

// One direction of the bottom slab: its load records, room count and footing.
struct SlabBlock {
    int rooms;
    const FootingRec* footing;
    const std::array<const char*, 8>* roomLabel;
};

SlabBlock standardBlock(const DesignData& d) {
    return {d.Shitsusuu(ShitsusuuIchi::Chokkaku), &d.FootingData(0), &kRoomStandard};
}
SlabBlock headBlock(const DesignData& d) {
    return {d.Shitsusuu(ShitsusuuIchi::Heiko), &d.FootingData(1), &kRoomHead};
}

// The positions written, seaward footing 0, rooms 1..n, landward footing n+1.
// The room count comes from the data and indexes the load segments 0..9.
std::vector<int> positions(const SlabBlock& b) {
    if (b.rooms < 1 || b.rooms > 8)
        throw RuntimeError(ErrorKind::BadData,
                           "室数 " + std::to_string(b.rooms) + " が 1～8 の範囲にありません");
    std::vector<int> out;
    for (int i = 0; i <= b.rooms + 1; ++i) {
        const bool present = (i >= 1 && i <= b.rooms) || (i == 0 && b.footing->Haba(0) >= 0.0001) ||
                             (i == b.rooms + 1 && b.footing->Haba(1) >= 0.0001);
        if (present) out.push_back(i);
    }
    return out;
}

std::string positionLabel(const SlabBlock& b, int i) {
    if (i == 0) return "海側フーチング";
    if (i == b.rooms + 1) return "陸側フーチング";
    return (*b.roomLabel)[i - 1];
}

// ---- writing -------------------------------------------------------------

void writeSlabBlock(RecordWriter& out, const SlabBlock& b,
                    const Array1<TeibanKajuuRec, 0, 36>& recs) {
    MarkedRecord head(out, kWidth);
    for (const char* h : kSlabHead) head.text(h);
    head.end();
    const std::vector<int> pos = positions(b);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i : pos) {
            for (int r = 2 * pass; r < 2 * pass + 2; ++r) {
                MarkedRecord row(out, kWidth);
                row.text(positionLabel(b, i)).text(kSlabRows[r].name);
                for (int k : kSlabRows[r].rec) {
                    const auto& seg = recs(k).Ten(i);
                    row.number(seg.Chi(0)).number(seg.Chi(1)).text(seg.Mei);
                }
                row.end();
            }
        }
    }
}

// ---- reading -------------------------------------------------------------

void readSlabBlock(CsvLines& in, const SlabBlock& b, Array1<TeibanKajuuRec, 0, 36>& recs) {
    in.skipLine();  // column head
    std::vector<int> pos;
    try {
        pos = positions(b);
    } catch (const RuntimeError& e) { in.fail(e.what()); }
    for (int pass = 0; pass < 2; ++pass) {
        for (int i : pos) {
            for (int r = 2 * pass; r < 2 * pass + 2; ++r) {
                const auto f = in.record(kWidth);
                // The file carries no room count: its rows must be those of the
                // rooms and footings of the data in use.
                const std::string label = positionLabel(b, i);
                if (f[0] != label || f[1] != kSlabRows[r].name)
                    in.fail("\"" + label + "\" の \"" + kSlabRows[r].name + "\" の行のはずが \"" +
                            f[0] + "\" の \"" + f[1] +
                            "\" の行です (室数とフーチングが現在のデータと合いません)");
                for (int t = 0; t < 4; ++t) {
                    auto& seg = recs(kSlabRows[r].rec[t]).Ten(i);
                    seg.Chi(0) = in.number(f[2 + 3 * t]);
                    seg.Chi(1) = in.number(f[3 + 3 * t]);
                    // The state's name goes on to the member forces and is
                    // written with the slab moments (MoTei.csv), whose texts
                    // stand in double quotes: a name holding one could not be
                    // written, and every run would stop there, naming that
                    // file instead of this one.
                    const std::string& name = f[4 + 3 * t];
                    if (name.find('"') != std::string::npos)
                        in.fail(std::string(kSlabHead[4 + 3 * t]) + " \"" + name +
                                "\" は二重引用符を含むため読み込めません");
                    seg.Mei = name;
                }
            }
        }
    }
}

// The rows are read by their place in the file, so a row moved or swapped
// in a spreadsheet would give its loads to another wall or member: each row
// must carry the labels the writer gave the row of that place.
void expectRow(const CsvLines& in, const std::vector<std::string>& f, const std::string& label,
               const std::string& load = {}) {
    if (f[0] == label && (load.empty() || f[1] == load)) return;
    if (load.empty()) in.fail("\"" + label + "\" の行のはずが \"" + f[0] + "\" の行です");
    in.fail("\"" + label + "\" の \"" + load + "\" の行のはずが \"" + f[0] + "\" の \"" + f[1] +
            "\" の行です");
}

// The first record: the file's version, or a message why it is no design-load file.
int versionOf(CsvLines& in) {
    const auto f = in.record(kWidth);
    if (f[0] != "荷重ファイルの仕様" || f[1] != "Ver")
        in.fail("荷重ファイルの見出し \"荷重ファイルの仕様\",\"Ver\" がありません");
    const double v = in.number(f[2]);
    if (v != std::floor(v) || v < 0 || v > 32767) in.fail("版番号 \"" + f[2] + "\" が不正です");
    return static_cast<int>(v);
}

const char* const kOldFileMessage =
    "以前のシステムで作成した荷重ファイルは読み込めません！再計算をしてください！";

// Reads the whole file into `loads` (a copy of the data's loads).
void readLoads(CsvLines& in, const DesignData& d, data::LoadResults& loads) {
    if (versionOf(in) < kKajuuFileOldestVersion) in.fail(kOldFileMessage);
    in.skipLine();  // column head of the single values

    // A field the writer leaves empty is read by nothing (note ※6): a load
    // typed there, under a head of another row kind, would be dropped.
    constexpr int kLast = kWidth - 2;
    auto f = in.record(kWidth);
    expectRow(in, f, "浮遊時－側壁");
    in.expectEmpty(f, 3, kLast);
    loads.SokuhekiKajuu(1).Goukei.Shita = in.number(f[1]);
    loads.SokuhekiKajuu(2).Goukei.Shita = in.number(f[2]);
    for (const auto& [label, slot] :
         {std::pair{"浮遊時－底版", SekkeiKajuuTiIchi::FuyuuTeiban},
          std::pair{"据付時－隔壁", SekkeiKajuuTiIchi::SuetsukeKakuheki}}) {
        // The ultimate value and the serviceability value in the slot after it.
        f = in.record(kWidth);
        expectRow(in, f, label);
        in.expectEmpty(f, 3, kLast);
        loads.SekkeiKajuuTi(slot) = in.number(f[1]);
        loads.SekkeiKajuuTi(slot + 1) = in.number(f[2]);
    }

    in.skipLine();  // column head of the side walls
    for (int w = 0; w <= 3; ++w) {
        f = in.record(kWidth);
        expectRow(in, f, kWallLabel[w], "内");
        in.expectEmpty(f, 12, kLast);
        for (std::size_t k = 0; k < kInner.size(); ++k) {
            auto& c = group(loads.SokuhekiKajuu(kInner[k][0]), kInner[k][1])(w);
            c.Ue = in.number(f[2 + 2 * k]);
            c.Shita = in.number(f[3 + 2 * k]);
        }
    }
    for (int w = 0; w <= 2; ++w) {
        for (int g = 2; g <= 3; ++g) {
            f = in.record(kWidth);
            expectRow(in, f, kWallLabel[w], kWaveLabel[g - 2]);
            // No wave pressure stands under the heads of the inner earth
            // pressure, the compression check or the earthquake.
            in.expectEmpty(f, 4, 5);
            in.expectEmpty(f, 8, kLast);
            auto& u = group(loads.SokuhekiKajuu(1), g)(w);
            auto& s = group(loads.SokuhekiKajuu(2), g)(w);
            u.Ue = in.number(f[2]);
            u.Shita = in.number(f[3]);
            s.Ue = in.number(f[6]);
            s.Shita = in.number(f[7]);
        }
    }
    f = in.record(kWidth);
    expectRow(in, f, kWallLabel[SokuhekiKbn::Kouheki], kEarthLabel);
    in.expectEmpty(f, 8, kLast);
    for (std::size_t k = 0; k < kEarthSlots.size(); ++k)
        loads.SekkeiKajuuTi(kEarthSlots[k]) = in.number(f[2 + k]);

    readSlabBlock(in, standardBlock(d), loads.TeibanKajuu);
    readSlabBlock(in, headBlock(d), loads.TeibanKajuuTei);

    in.skipLine();  // pull-out head
    for (int e = 1; e <= 3; e += 2) {
        f = in.record(kWidth);
        expectRow(in, f, kPartitionLabel[e / 2]);
        in.expectEmpty(f, 3, kLast);
        loads.NukedashiKajuu(e).Td = in.number(f[1]);
        loads.NukedashiKajuu(e + 1).Td = in.number(f[2]);
    }
}

// Outward loads act as magnitudes whatever sign the file gives them (the
// file asks for them negative; a positive entry means the same load).
// The rear wall's earth pressure then goes where the side-wall summary of
// the design-load report put it, since that summary has already run: the
// moment calculation reads group 4 of the rear wall, not the slots.
void applySigns(const DesignData& d, data::LoadResults& loads, int16_t& jishinKajuuAri) {
    for (int set = 1; set <= 2; ++set)
        for (int g = 2; g <= 3; ++g)
            for (int w = 0; w <= 3; ++w) {
                auto& c = group(loads.SokuhekiKajuu(set), g)(w);
                c.Ue = std::fabs(c.Ue);
                c.Shita = std::fabs(c.Shita);
            }
    auto& ti = loads.SekkeiKajuuTi;
    for (int slot : kEarthSlots) ti(slot) = std::fabs(ti(slot));

    const bool h19 = d.Kijun2007Sw == KijunKbn::H19 && d.SekkeiHouhou == SekkeiHouhouKbn::Genkai;
    if (h19) return;  // the H19 side walls carry no earth-pressure load case
    auto earth = [&](int set, int top) {
        auto& c = loads.SokuhekiKajuu(set).Group4(2);
        c.Ue = ti(top);
        c.Shita = ti(top + 1);
    };
    using SekkeiKajuuTiIchi::DoatsuSotoJishin;
    using SekkeiKajuuTiIchi::DoatsuUchiJishin;
    earth(1, SekkeiKajuuTiIchi::DoatsuSoto);
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Genkai) earth(2, SekkeiKajuuTiIchi::DoatsuSotoSiyou);
    // The earthquake state counts as the side-wall summary counts it: a
    // seismic inner load on the head-side (perpendicular) wall, the front
    // wall or the rear wall, or a seismic earth pressure on the rear wall.
    const auto& quake = loads.SokuhekiKajuu(3);
    auto carries = [](const KajuuChiRec& g) { return g.Ue > 1e-5 || g.Shita > 1e-5; };
    const bool rear = carries(quake.Group1(2)) || std::fabs(ti(DoatsuUchiJishin)) > 1e-5 ||
                      std::fabs(ti(DoatsuUchiJishin + 1)) > 1e-5 || ti(DoatsuSotoJishin) > 1e-5 ||
                      ti(DoatsuSotoJishin + 1) > 1e-5;
    // Without a seismic load on the rear wall the earthquake set carries no
    // earth pressure, as the summary leaves it; the calculated one must not
    // stay when the file takes it away. Likewise a file without any seismic
    // load leaves the earthquake state uncounted.
    if (rear) {
        earth(3, DoatsuSotoJishin);
    } else {
        auto& c = loads.SokuhekiKajuu(3).Group4(2);
        c.Ue = 0;
        c.Shita = 0;
    }
    jishinKajuuAri = rear || carries(quake.Group1(0)) || carries(quake.Group1(1)) ? 1 : 0;
}

}  // namespace

void Write_KajuuFile(const DesignData& d, const std::filesystem::path& path) {
    RecordWriter out(path, Durability::Replaceable);
    MarkedRecord(out, kWidth)
        .text("荷重ファイルの仕様")
        .text("Ver")
        .integer(kKajuuFileVersion)
        .end();
    MarkedRecord(out, kWidth).empty().text("終局").text("使用").end();

    const auto& sk = d.SokuhekiKajuu;
    MarkedRecord(out, kWidth)
        .text("浮遊時－側壁")
        .number(sk(1).Goukei.Shita)
        .number(sk(2).Goukei.Shita)
        .end();
    MarkedRecord(out, kWidth)
        .text("浮遊時－底版")
        .number(d.SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeiban))
        .number(d.SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeibanSiyou))
        .end();
    MarkedRecord(out, kWidth)
        .text("据付時－隔壁")
        .number(d.SekkeiKajuuTi(SekkeiKajuuTiIchi::SuetsukeKakuheki))
        .number(d.SekkeiKajuuTi(SekkeiKajuuTiIchi::SuetsukeKakuhekiSiyou))
        .end();

    MarkedRecord(out, kWidth)
        .text("完成後－側壁")
        .text("荷重向き")
        .text("終局旧or波浪谷上")
        .text("終局旧or波浪谷下")
        .text("終局内部土圧上")
        .text("終局内部土圧下")
        .text("使用ひび割れ上")
        .text("使用ひび割れ下")
        .text("使用圧縮上")
        .text("使用圧縮下")
        .text("地震動水圧上")
        .text("地震動水圧下")
        .end();
    for (int w = 0; w <= 3; ++w) {
        MarkedRecord r(out, kWidth);
        r.text(kWallLabel[w]).text("内");
        for (const auto& [set, g] : kInner) {
            const auto& c = group(sk(set), g)(w);
            r.number(c.Ue).number(c.Shita);
        }
        r.end();
    }
    for (int w = 0; w <= 2; ++w) {
        for (int g = 2; g <= 3; ++g) {
            const auto& u = group(sk(1), g)(w);
            const auto& s = group(sk(2), g)(w);
            MarkedRecord(out, kWidth)
                .text(kWallLabel[w])
                .text(kWaveLabel[g - 2])
                .number(-u.Ue)
                .number(-u.Shita)
                .empty(2)
                .number(-s.Ue)
                .number(-s.Shita)
                .end();
        }
    }
    {
        MarkedRecord r(out, kWidth);
        r.text(kWallLabel[SokuhekiKbn::Kouheki]).text(kEarthLabel);
        for (int slot : kEarthSlots) r.number(-d.SekkeiKajuuTi(slot));
        r.end();
    }

    writeSlabBlock(out, standardBlock(d), d.TeibanKajuu);
    // Always written, whether or not the caisson is a breakwater head.
    writeSlabBlock(out, headBlock(d), d.TeibanKajuuTei);

    MarkedRecord(out, kWidth)
        .text("隔壁の抜出力(kN/m)")
        .text("側壁と隔壁")
        .text("底版と隔壁")
        .end();
    for (int e = 1; e <= 3; e += 2)
        MarkedRecord(out, kWidth)
            .text(kPartitionLabel[e / 2])
            .number(d.NukedashiKajuu(e).Td)
            .number(d.NukedashiKajuu(e + 1).Td)
            .end();
    for (const char* note : kNotes) out.writeRawLine(note);
    out.close();
}

int Read_KajuuFile(DesignData& d, const std::filesystem::path& path, KajuuFileYomi mode,
                   Prompt& prompt) {
    if (mode == KajuuFileYomi::Kakunin) {
        try {
            CsvLines in(path, kWhat);
            if (versionOf(in) >= kKajuuFileOldestVersion) return 0;
            prompt.message(PromptIcon::Exclamation, "", kOldFileMessage);
        } catch (const RuntimeError& e) { prompt.message(PromptIcon::Exclamation, "", e.what()); }
        return 1;
    }

    CsvLines in(path, kWhat);
    auto copy = std::make_unique<data::LoadResults>(d);
    int16_t jishinKajuuAri = d.JishinKajuuAri;
    readLoads(in, d, *copy);
    applySigns(d, *copy, jishinKajuuAri);
    static_cast<data::LoadResults&>(d) = std::move(*copy);
    d.JishinKajuuAri = jishinKajuuAri;
    return 0;
}

}  // namespace zuv::exchange
