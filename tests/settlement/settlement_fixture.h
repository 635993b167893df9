// Small hand-over files and data models for the settlement tests.
#pragma once

#include <string>
#include <vector>

#include "data/codes.h"
#include "data/number_text.h"
#include "platform/cp932.h"
#include "settlement/settlement.h"
#include "support/temp_dir.h"

namespace zuv::settlement::test {

// Joins UTF-8 lines with CR LF and stores them in code page 932.
inline void writeCp932Lines(const std::filesystem::path& p, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    zuv::test::writeBytes(p, toCp932(text));
}

// The head of a version-2 hand-over file as the main program writes it.
struct HandOverValues {
    int rooms1 = 1, rooms2 = 1;
    double s1 = 9.0, s2 = 11.0, s3 = 0, s4 = 0;
    double top = 10.0, bottom = 0.0;
    double zen = 0.5, kou = 0.5, soku = 0.5;
    double partition = 0.4, slab = 1.0, lid = 0.2, haunch = 0.0;
    int footingKbn = 0;
    double fHaba = 0, fNekone = 0, fSaki = 0, fHanchi = 0;
    int marume = 2;
    double sa = 196, ca = 9, ta = 0.45;
};

inline std::vector<std::string> handOverLines(const HandOverValues& v, int version = 2) {
    // Six decimals at most, trailing zeros dropped, with a decimal point
    // under any locale the test runs in.
    auto n = [](double x) {
        std::string s = zuv::data::formatFixed(x, 6);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    std::vector<std::string> l = {std::to_string(version) + ",\"ファイルバージョン\"",
                                  "1,\"1:係船岸、2:防波堤\"",
                                  std::to_string(v.rooms1) + ",\"法線平行方向室数\"",
                                  std::to_string(v.rooms2) + ",\"法線直角方向室数\"",
                                  n(v.s1) + ",\"端室法線平行方向内のり(m)\"",
                                  n(v.s2) + ",\"端室法線直角方向内のり(m)\"",
                                  n(v.s3) + ",\"中央室法線平行方向内のり(m)\"",
                                  n(v.s4) + ",\"中央室法線直角方向内のり(m)\"",
                                  n(v.top) + ",\"ケーソン天端(m)\"",
                                  n(v.bottom) + ",\"ケーソン下端(m)\""};
    if (version >= 2) {
        l.push_back(n(v.zen) + ",\"前壁厚(m)\"");
        l.push_back(n(v.kou) + ",\"後壁厚(m)\"");
        l.push_back(n(v.soku) + ",\"側壁厚(m)\"");
    } else {
        l.push_back(n(v.zen) + ",\"壁厚(m)\"");
    }
    std::vector<std::string> rest = {
        n(v.partition) + ",\"隔壁厚(m)\"",
        n(v.slab) + ",\"底版厚(m)\"",
        n(v.lid) + ",\"ふた厚(m)\"",
        n(v.haunch) + ",\"ハンチ(m)\"",
        std::to_string(v.footingKbn) + ",\"フーチングタイプ\"",
        n(v.fHaba) + ",\"フーチング幅(m)\"",
        n(v.fNekone) + ",\"フーチング付根高(m)\"",
        n(v.fSaki) + ",\"フーチング先端高(m)\"",
        n(v.fHanchi) + ",\"フーチングハンチ(m)\"",
        "\"かぶり(m)\"",
        "\"側壁外側\",\"側壁内側\",\"底版下側\",\"底版上側\",\"フーチング下側\",\"フーチング上側\"",
        ".07,.05,.07,.05,.07,.05",
        "1,\"鉄筋ピッチ(1:25cm,2:30cm,3:20cm)\"",
        "6,\"モーメント分割数(6or8)\"",
        "1,\"底版の鉄筋の配筋順(1:法線直角方向鉄筋が外側、2:法線平行方向鉄筋が外側)\"",
        std::to_string(v.marume) + ",\"丸め方法(1:五捨五入、2:四捨五入)\"",
        n(v.sa) + "," + n(v.ca) + "," + n(v.ta) +
            ",\"許容応力度－ケーソン本体用(不等沈下初回計算時の初期値に使用する)(kN/mm)\"",
        "\"配筋データ開始\""};
    l.insert(l.end(), rest.begin(), rest.end());
    return l;
}

// DataPath.Dat and A.FTR in `folder`; returns the hand-over path.
inline std::filesystem::path writeHandOver(const std::filesystem::path& folder,
                                           const HandOverValues& v, int version = 2) {
    auto ftr = folder / "A.FTR";
    writeCp932Lines(ftr, handOverLines(v, version));
    writeCp932Lines(folder / "DataPath.Dat", {"\"" + ftr.string() + "\""});
    return ftr;
}

// Fills columns 1..3 of the grid with the given layers.
struct Layer {
    double H, Ac, As;
};
inline void setLayers(FormState& form, const std::vector<Layer>& layers) {
    form.txtDN = std::to_string(layers.size());
    form.FLG_V.setRows(static_cast<int>(layers.size()) + 1);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        int r = static_cast<int>(i) + 1;
        form.FLG_V.setText(r, 1, plainNumber(layers[i].H));
        form.FLG_V.setText(r, 2, plainNumber(layers[i].Ac));
        form.FLG_V.setText(r, 3, plainNumber(layers[i].As));
    }
}

// One room each way, checked across direction 2: slab 10.0 x 1.0, side walls
// 0.5, H = 10.0 m (Z_t = 25.25, Z_c = 62.72 m3, worked out in the
// full-section tests); outputs go to `folder`.
inline SettlementData oneRoomCaisson(const std::filesystem::path& folder) {
    using namespace zuv::data::codes;
    SettlementData d;
    d.AppFolder = folder;
    d.MarumeHouhou = 2;
    d.Shitsusuu(ShitsusuuIchi::Heiko) = d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    d.Sunpou(SunpouIchi::HashiHeiko) = 9.0;
    d.Sunpou(SunpouIchi::HashiChokkaku) = 11.0;
    d.Sunpou(SunpouIchi::Teiban) = 1.0;
    d.HekiAtsu = {0.5, 0.5, 0.5};
    d.ZenKou = 10.0;
    d.KentouNagasa(1) = 10.0;
    d.KentouNagasa(2) = 12.0;
    d.KatamochiSpan(1) = 3.33;
    d.KatamochiSpan(2) = 4.0;
    return d;
}

}  // namespace zuv::settlement::test
