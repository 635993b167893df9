// One calculation, two front ends: the same data file calculated through the
// main window's menu (配筋計算帳票作成) and by zuv-calc writes the same files,
// byte for byte, the date line of each report aside. The data files are the
// bundled samples and small files written by the program's own writers, each
// carrying a value that the data file does not hold but the calculation
// derives (load and moment decimals, bar tables of the series, an older file
// version, bars chosen and edited before a corrected arrangement), or taking
// a design method, standard or plate model that no sample takes; the
// rule-based arrangement is compared as well.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "data/calc_prep.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "data_file_support.h"
#include "design/calc_driver.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "exchange/csv_lines.h"
#include "input_binding_fixture.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "support/program_run.h"
#include "support/sample_data.h"
#include "ui/dialogs/shear_reinforcement_dialog.h"
#include "ui/rebar/bar_editor_dialog.h"
#include "ui/rebar/rebar_services.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;
using data::DesignData;

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The date line of a report: year, month, day, hour, minute and second in
// fields of four, ten blanks, the report's file name.
bool isDateLine(const std::string& line) {
    if (line.size() < 35 || line.compare(24, 10, std::string(10, ' ')) != 0) return false;
    return std::all_of(line.begin(), line.begin() + 24,
                       [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

std::string readable(const std::string& cp932) {
    try {
        std::string t = fromCp932(cp932);
        if (!t.empty() && t.back() == '\r') t.pop_back();
        return t;
    } catch (...) { return cp932; }
}

// "" when the two folders hold the same files with the same bytes (date
// lines aside); otherwise the first file that differs and its first
// differing line.
std::string firstDifferentOutput(const fs::path& window, const fs::path& headless) {
    auto names = [](const fs::path& dir) {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) n.insert(e.path().filename().string());
        return n;
    };
    const auto a = names(window), b = names(headless);
    for (const auto& n : a)
        if (!b.count(n)) return n + ": written by the window only";
    for (const auto& n : b)
        if (!a.count(n)) return n + ": written by zuv-calc only";
    for (const auto& n : a) {
        const std::string x = zuv::test::fileBytes(window / n),
                          y = zuv::test::fileBytes(headless / n);
        if (x == y) continue;
        const auto lx = linesOf(x), ly = linesOf(y);
        for (std::size_t i = 0; i < std::max(lx.size(), ly.size()); ++i) {
            const std::string u = i < lx.size() ? lx[i] : "(end of file)";
            const std::string v = i < ly.size() ? ly[i] : "(end of file)";
            if (u == v || (isDateLine(u) && isDateLine(v))) continue;
            return n + " line " + std::to_string(i + 1) + ": window \"" + readable(u) +
                   "\" / zuv-calc \"" + readable(v) + "\"";
        }
    }
    return "";
}

using zuv::test::ProgramRun;
using zuv::test::quoted;
using zuv::test::zuvCalc;

// Runs a calculation command of the menu; a limit-state breakwater's fatigue
// summary is closed as the engineer closes it.
void calculateByMenu(QAction* item) {
    QTimer closer;  // ends with the calculation: no tick outlives it
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    closer.start();
    item->trigger();
    closer.stop();
}

// A data file to calculate: a bundled sample, changed by `edit` and written
// by the program's writer (or, with `version`, by the writer of that older
// version), calculated automatically or, with `corrected`, with the bars it
// carries.
struct DataCase {
    std::string name;
    std::string sample;
    std::function<void(DesignData&)> edit;
    int version = 0;         // 0: the current version
    bool corrected = false;  // 修正配筋 with the file's bars
    int status = 0;          // zuv-calc's exit status
    bool rules = false;      // 自動配筋ルール付加 (zuv-calc --rules)
};

void keep(DesignData&) {}

// Whether two models hold the same group of items.
template <class Group>
bool sameGroup(const DesignData& a, const DesignData& b) {
    return static_cast<const Group&>(a) == static_cast<const Group&>(b);
}

// A failing case is named by its data file.
void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

// The shipped tables, for a calculation in the test's own process.
void readTables(DesignData& d, Prompt& prompt) {
    d.ProgramPath = ZUV_RESOURCE_DIR;
    ASSERT_TRUE(data::Read_Khyo(d, prompt));
    ASSERT_TRUE(data::Read_NewTek(d, d.TekkinKikaku, prompt));
}

// The bars of `d` chosen by an automatic arrangement, its outputs put in a
// folder of their own beside the data file.
void chooseBarsAutomatically(DesignData& d) {
    const fs::path scratch = d.DataFileName.parent_path() / "first_run";
    fs::create_directories(scratch);
    d.AppPath = scratch;
    ScriptedPrompt yes;
    readTables(d, yes);
    design::CalcFrontEnd headless;
    const FixedClock clock({2026, 12, 13, 1, 0, 0});
    ASSERT_EQ(design::RunCalculation(d, design::CalcKind::Automatic, headless, yes, clock).status,
              design::CalcStatus::Calculated);
}

// Bars chosen automatically, then D7, a size the bar table lacks, saved at
// the seaward footing's lower face and at cells of a wall, the slab and a
// partition: the checks of those cells are not made (--- in the reports,
// exit status 6).
void sevensAtFourCells(DesignData& d) {
    ASSERT_NO_FATAL_FAILURE(chooseBarsAutomatically(d));
    const std::array<data::RebarCell, 4> cells = {
        data::RebarCell{2, 1, data::HaikinIchi::Footing, 0}, data::RebarCell{1, 2, 11, 0},
        data::RebarCell{3, 1, 51, 0}, data::RebarCell{1, 1, 43, 0}};
    for (const data::RebarCell& c : cells) {
        d.HaikinKei(c.p, c.l, c.loc, 0) = 7;
        d.HaikinKei2(c.p, c.l, c.loc, 0) = 0;
    }
    d.HaikinHenshuuFlag = 1;
}

const DataCase kCases[] = {
    {"quay_wall", "quay_wall", keep},
    {"breakwater", "breakwater", keep},
    {"breakwater_head", "breakwater_head", keep},
    {"breakwater_h11", "breakwater_h11", keep},
    // Three decimals of loads: every load is rounded to 0.001 and printed so.
    {"quay_wall_load_decimals_3", "quay_wall",
     [](DesignData& d) { d.KetaKajuu = data::KetaKbn::Three; }},
    // Three decimals of moments.
    {"breakwater_moment_decimals_3", "breakwater",
     [](DesignData& d) { d.KetaMoment = data::KetaKbn::Three; }},
    // The TCVN series with footing stirrups of the JIS series (D13).
    {"quay_wall_tcvn_d13_stirrups", "quay_wall",
     [](DesignData& d) {
         d.TekkinKikaku = data::TekkinKikakuKbn::TCVN;
         for (int side = 1; side <= 2; ++side) d.SendanHokyou(side) = {13, 250.0, 2.0, 135.0, 0, 0};
     }},
    // A file of version 20 (before the check points and the later options).
    {"breakwater_h11_version_20", "breakwater_h11",
     [](DesignData& d) { d.Sunpou(data::SunpouIchi::HekiAtsuKyuu) = d.HekiAtsu.Sokuheki; }, 20},
    // Bars chosen by an automatic arrangement, some edited, then verified
    // as they stand.
    {"breakwater_corrected_edited_bars", "breakwater",
     [](DesignData& d) {
         ASSERT_NO_FATAL_FAILURE(chooseBarsAutomatically(d));
         // The engineer enlarges the main bars of the first grid points of
         // the first locations by one size.
         int edited = 0;
         for (int loc = 1; loc <= 82 && edited < 6; ++loc)
             for (int p = 1; p <= 2; ++p) {
                 int16_t& kei = d.HaikinKei(p, 1, loc, 0);
                 for (int i = 0; i + 1 < d.TekkinKeiSuu; ++i)
                     if (d.TekkinKei(i) == kei) {
                         kei = d.TekkinKei(i + 1);
                         ++edited;
                         break;
                     }
             }
         ASSERT_GT(edited, 0);
         d.HaikinHenshuuFlag = 1;
     },
     0, true},
    // Bars the bar table lacks, kept by the corrected arrangement, in both
    // methods.
    {"breakwater_bars_without_area", "breakwater", sevensAtFourCells, 0, true, 6},
    {"breakwater_h11_bars_without_area", "breakwater_h11", sevensAtFourCells, 0, true, 6},
    // Waves 1.8 times as strong, so that the fatigue check goes on rank by
    // rank (some members are judged OUT: exit status 6), with rank 2 of no
    // width but its cycles, which opening the file deletes, and rank 3 with
    // a width too small to count.
    {"breakwater_ranks_without_width", "breakwater",
     [](DesignData& d) {
         namespace Col = data::NamiHirouTiIchi;
         zuv::test::strengthenFatigueWaves(d, 1.8);
         data::NamiHirouRec& rec = d.NamiHirou(0);
         rec.Ti(2, Col::HanryokuHaba) = 0.0;
         rec.Ti(3, Col::HanryokuHaba) = 1e-8;
     },
     0, false, 6},
    // Switches outside the values of their check boxes and buttons: the
    // edition 9, a tide level 50, the trapezoidal uplift 5, a wall with
    // dynamic water pressure -1, the fatigue load source 0.
    {"breakwater_head_switches_outside_their_boxes", "breakwater_head",
     [](DesignData& d) {
         d.Kijun2007Sw = 9;
         d.KentouChoui(3, 0) = 50;
         d.YouatsuDaikeiSw = 5;
         d.DousuiatsuKentouSw(1) = -1;
         d.HirouGairyokuSw = 0;
     }},
    // Entered values held with more decimals than their boxes take (a data
    // file may hold them; the reports print them as held), and footing
    // stirrups at 135 degrees, which cross no crack. Some checks of this
    // caisson fail (exit status 6).
    {"breakwater_values_held_with_more_decimals", "breakwater",
     [](DesignData& d) {
         d.EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
         for (int i = 0; i <= 5; ++i) d.Enka.C0(i) = 2.3456;
         d.Enka.Clim = 1.205;
         d.Enka.Gcl = 1.305;
         d.Enka.Dk = 0.855;
         d.Enka.Nensuu = 50.25;
         d.KihonJouken.TaniJuuryou(1) = 24.525;
         for (int side = 1; side <= 2; ++side) d.SendanHokyou(side) = {13, 250.0, 2.0, 135.0, 0, 0};
     },
     0, false, 6},
    // The allowable-stress method on a quay wall, with six plate divisions
    // and the four-edge plates of the side walls computed: branches of the
    // chain and of the plate tables that no sample takes. The seaward
    // footing then needs shear reinforcement that the sample does not
    // place (exit status 6).
    {"quay_wall_allowable_stress_six_divisions", "quay_wall",
     [](DesignData& d) {
         d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
         d.MomentBunkatsu = data::BunkatsuSuu::Six;
         d.ShihenKeisan = data::ShihenKeisanKbn::KeisanShihen;
     },
     0, false, 6},
    // The limit-state method by the H11 standard on a breakwater with a
    // footing on the seaward side only.
    {"breakwater_h11_standard_seaward_footing", "breakwater",
     [](DesignData& d) {
         d.Kijun2007Sw = data::KijunKbn::H11;
         d.FootingData(0).Kbn = data::FootingKbn::Umigawa;
         d.ShihenKeisan = data::ShihenKeisanKbn::HokanShihen;
     }},
    // A haunch mask with a bit beyond the twenty locations of its check
    // boxes: the mask is not 0, so the member design prints the block of the
    // effective thickness that takes the haunch into account.
    {"quay_wall_haunch_mask_beyond_its_boxes", "quay_wall",
     [](DesignData& d) { d.HanchiKouryoMask = int32_t(1) << 20; }},
    // Bottom-slab figures whose rows, end values and titles move clear of
    // each other: a thick front wall, and a large reaction, each with the
    // larger text size.
    {"breakwater_thick_front_wall_larger_text", "breakwater",
     [](DesignData& d) {
         d.HekiAtsu.Zenpeki = 1.0;
         d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii;
     }},
    {"breakwater_large_reaction_larger_text", "breakwater",
     [](DesignData& d) {
         d.HanryokuData(1, 0).Dai = 1250;
         d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii;
     }},
    // Stirrups in both footings, whose shear the concrete carries under the
    // waves of the fatigue check.
    {"breakwater_footing_stirrups", "breakwater",
     [](DesignData& d) {
         for (int side = 1; side <= 2; ++side) d.SendanHokyou(side) = {13, 250.0, 4.0, 90.0, 0, 0};
     }},
    // The allowable-stress method with a double pitch left on a footing cell
    // by an earlier edit, which the automatic arrangement drops.
    {"breakwater_allowable_stress_footing_double_pitch", "breakwater",
     [](DesignData& d) {
         d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
         d.HaikinFlag(2, 1, 0, 0) = data::kBaiPitchBit;
     },
     0, false, 6},
    // A footing on the landward side only, and none at all with the entered
    // footing left in the file: the side values the calculation reads are
    // derived from the entered ones by the kind, in the window's store and
    // in the preparation alike.
    {"quay_wall_landward_footing_only", "quay_wall",
     [](DesignData& d) { d.FootingData(0).Kbn = data::FootingKbn::Rikugawa; }},
    {"breakwater_footing_switched_off", "breakwater",
     [](DesignData& d) { d.FootingData(0).Kbn = data::FootingKbn::Nashi; }},
    // A quay wall marked as a breakwater-head caisson: its page selects the
    // standard caisson, as the preparation takes it.
    {"quay_wall_marked_as_head_caisson", "quay_wall",
     [](DesignData& d) { d.Teitou = data::TeitouKbn::Teitou; }},
    // Head side laid out by pattern B with the head-direction slab check
    // omitted; the same caisson by the allowable-stress method.
    {"breakwater_head_pattern_b_without_head_slab", "breakwater_head",
     [](DesignData& d) {
         d.TeitouPattern = d.TeitouPattern == data::TeitouPatternKbn::A ? data::TeitouPatternKbn::B
                                                                        : data::TeitouPatternKbn::A;
         d.TeitouTeibanShouryakuSw = data::TeitouTeibanShouryaku::Shouryaku;
     }},
    {"breakwater_head_allowable_stress", "breakwater_head",
     [](DesignData& d) { d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou; }, 0, false, 6},
    // The other rounding method, and the pitch sets 15/30/60 and 10/20/40
    // (the standard pitch is derived from the set).
    {"breakwater_other_rounding_method", "breakwater",
     [](DesignData& d) {
         d.MarumeHouhou = d.MarumeHouhou == data::MarumeHouhouEven ? data::MarumeHouhouUp
                                                                   : data::MarumeHouhouEven;
     }},
    {"quay_wall_pitch_set_30", "quay_wall",
     [](DesignData& d) { d.TekkinPitchCode = data::PitchKbn::P30; }},
    {"breakwater_head_pitch_set_20", "breakwater_head",
     [](DesignData& d) { d.TekkinPitchCode = data::PitchKbn::P20; }},
    // An added room self-weight and the uplift range, inner water and
    // landward surcharge switched the other way.
    {"quay_wall_added_room_weight_and_switches", "quay_wall",
     [](DesignData& d) {
         d.TsuikaJijuuShitsu(0) = 2;  // B室
         d.TsuikaJijuu(0) = 7.5;
         d.YouatsuHani = d.YouatsuHani == data::YouatsuHaniKbn::Shitsu
                             ? data::YouatsuHaniKbn::Zentai
                             : data::YouatsuHaniKbn::Shitsu;
         d.NaibuSuiatsuSw = d.NaibuSuiatsuSw == data::NaibuSuiatsuKbn::LWL
                                ? data::NaibuSuiatsuKbn::RWL
                                : data::NaibuSuiatsuKbn::LWL;
         d.RikugawaSaikaSw = d.RikugawaSaikaSw == data::RikugawaSaikaKbn::Nyuuryoku
                                 ? data::RikugawaSaikaKbn::Mushi
                                 : data::RikugawaSaikaKbn::Nyuuryoku;
     }},
    // Values with more decimals than their boxes, labels and grid cells
    // show (a file not written by this program): the window shows them as
    // held and keeps them unedited, so it calculates with the numbers
    // zuv-calc reads.
    {"quay_wall_values_with_more_decimals", "quay_wall",
     [](DesignData& d) {
         d.Hyoukou(data::HyoukouIchi::Joutan) += 0.0004;
         d.HekiAtsu.Zenpeki += 0.0004;
         d.Sunpou(data::SunpouIchi::KaburiSotoSokuheki) += 0.0004;
         d.KihonJouken.TaniJuuryou(1) += 0.003;
         d.KihonJouken.SekisaiKajuu(1) += 0.0004;
         d.HanryokuData(1, 0).Dai += 0.0004;
         d.HanryokuData(2, 0).Haba += 0.0004;
         for (int j = 1; j <= 10; ++j)
             for (int c = 1; c <= 2; ++c) d.DoatsuBunpu(c).Atsu(j) += 0.0004;
         d.SekkeiShindo += 0.0004;
         d.Fck += 0.04;
         d.AnzenKeisuuK.JojiTeiban_Jijuu += 0.04;
         d.BuzaiKeisuu.Mage += 0.004;
     }},
    {"breakwater_values_with_more_decimals", "breakwater",
     [](DesignData& d) {
         for (int c = 1; c <= 8; ++c)
             for (int j = 1; j <= 10; ++j) d.HaatsuBunpu(c, 0).Atsu(j) += 0.0004;
         d.Youatsu(1, 0) += 0.0004;
         d.SekkeiHakou(0, 1) += 0.0004;
         d.NamiHirou(0).Choui += 0.0004;
         d.NamiHirou(0).Ti(1, 14) += 0.0004;  // rank 1, pressure of point 1 (a box)
         d.NamiHirou(0).Ti(2, 14) += 0.0004;  // rank 2, the same (a grid cell)
         d.AnzenKeisuuB.NamiTeiban_Jijuu += 0.05;
         d.EpsSokuheki(0) += 0.000001;
     }},
    // Surcharges held with more decimals than their boxes show (the room,
    // footing and side-wall surcharges of the 上載荷重詳細 dialog, the page's
    // 積載荷重 boxes and the added room weight), among them values a box
    // shows in another form than its pattern: a negative zero, a value
    // below the pattern's last decimal, a half at the fourth decimal, a
    // value of fifteen significant digits. The room surcharge of 12.345
    // kN/m2 would be 12.35 in the load unit of two decimals. The window
    // stores its pages unedited as the data held them, so both front ends
    // calculate with the values held.
    {"quay_wall_surcharges_held_with_more_decimals", "quay_wall",
     [](DesignData& d) {
         namespace FC = data::FootingSekisaiCase;
         for (int i = 0; i <= 7; ++i) {
             d.JousaiTeibanJoji(i) = 12.345;
             d.JousaiTeibanJishin(i) = 6.0005;
         }
         d.JousaiSokuhekiJoji(0) = 1.2346;
         d.JousaiSokuhekiJoji(1) = 1e-7;
         d.JousaiSokuhekiJishin(0) = -0.0;
         d.JousaiSokuhekiJishin(1) = 3.14159265358979;
         for (int j = 1; j <= 4; ++j) {
             d.FootingSekisai(j, FC::FootingJoji, 0) = 12.345;
             d.FootingSekisai(j, FC::FootingJishin, 0) = 0.00049999;
             d.FootingSekisai(j, FC::HWL, 0) = 2.4445;
         }
         d.KihonJouken.SekisaiKajuu(1) = 12.345;
         d.KihonJouken.SekisaiKajuu(2) = 1e-7;
         // Fifteen significant digits within the bound of a load (5000 kN/m2).
         d.KihonJouken.SekisaiKajuu(3) = 1234.56789012345;
         d.TsuikaJijuuShitsu(0) = 2;  // B室
         d.TsuikaJijuu(0) = 7.12345;
     }},
    // The rule-based arrangement: the automatic one, the office's rules on
    // its bars, then the corrected one, on both design methods.
    {"breakwater_h11_rules", "breakwater_h11", keep, 0, false, 0, true},
    {"breakwater_head_rules", "breakwater_head", keep, 0, false, 0, true},
    // The ground of the dynamic water pressure above the slab mid-plane: the
    // partition pull-out reads the earthquake load at the ground, where it is
    // largest, and the combined-load figure marks that point.
    {"quay_wall_ground_above_the_slab", "quay_wall",
     [](DesignData& d) { d.DousuiatsuJibanTaka = -14.0; }},
    // Larger fatigue material factors bring fatigue lives below 2x10^6
    // cycles, so the equivalent-cycle tables are written, each rank counted
    // by its own life; the second rank has no waves and adds none. Some
    // members fail the fatigue check (exit status 6).
    {"breakwater_head_fatigue_lives_below_two_million", "breakwater_head",
     [](DesignData& d) {
         d.ZairyouKeisuu.GcHirou = 3.0;
         d.ZairyouKeisuu.GsHirou = 2.0;
         d.NamiHirou(0).Ti(2, 0) = 0.0;
     },
     0, false, 6},
    // Every option of the design-condition pages that the quay-wall sample
    // leaves at its first choice taken the other way (wall and slab load
    // conversions, the pull-out, the shear model, the covers of the
    // serviceability check, the nominal bar size, a friction mat and the
    // threshold of the near-limit mark), and the same on a breakwater with
    // the wave choices of the H19 detail dialog, an entered k2 and the
    // fatigue options of the page.
    {"quay_wall_other_options", "quay_wall",
     [](DesignData& d) {
         d.SokuhekiKanzan = data::SokuhekiKanzanKbn::Betsu;
         d.SokuhekiSayouHaba = data::SayouHabaKbn::Betsu;
         d.HaatsuMinusShori = data::HaatsuMinusKbn::Sankaku;
         d.FutaJuuryouSw = data::FutaJuuryouKbn::Kuuchuu;
         d.LambdaKeisuu = data::LambdaKeisuuKbn::Hokan;
         d.FutsuriaiHoseiSw = data::FutsuriaiHoseiKbn::Uchi;
         d.FutsuriaiHoseiSw2 = data::FutsuriaiHosei2Kbn::Okikae;
         d.TotsuShoriTeiban = data::TotsuShoriKbn::Idou;
         d.TotsuShoriFooting = data::TotsuShoriKbn::Tsuujou;
         d.TeibanHaikinJun = data::TeibanHaikinJunKbn::HeikoSoto;
         d.GouseiKajuuKanzan = data::GouseiKanzanKbn::Touhen;
         d.MatSeisuiatsuSw = data::MatSeisuiatsuKbn::MatHiku;
         d.Sunpou(data::SunpouIchi::Mat) = 0.3;
         d.LySaiyou = data::LySaiyouKbn::Chiisai;
         d.FootingSendanDanmen = data::SendanDanmenKbn::Shihousho;
         d.NukedashiKajuuSw = data::NukedashiKajuuKbn::Saidai;
         d.NukedashiHani = data::NukedashiHaniKbn::Zentai;
         d.NukedashiHaba = data::NukedashiHabaKbn::Heikin;
         d.GuukakuHaatsuKouryo = data::GuukakuHaatsuKbn::Shinai;
         d.SendanModel = data::SendanKbn::Bou;
         d.SiyouKaburiSw = data::SiyouKaburiKbn::Saishou;
         d.KomeMarkHyouji = data::KomeMarkKbn::HiShou;
         d.TekkinKeiSaiyou = 2;
         d.SokuhekiKajuuSaiyou = data::KajuuSaiyouKbn::KataMax;
         d.TeibanKajuuSaiyou = data::KajuuSaiyouKbn::IchiMax;
         d.SikiiTi = 0.9;
     }},
    {"breakwater_other_options_and_wave_choices", "breakwater",
     [](DesignData& d) {
         d.SokuhekiKanzan = data::SokuhekiKanzanKbn::Touhen;
         d.SokuhekiSayouHaba = data::SayouHabaKbn::Tenba;
         d.HaatsuMinusShori = data::HaatsuMinusKbn::Sankaku;
         d.LambdaKeisuu = data::LambdaKeisuuKbn::Hokan;
         d.TotsuShoriTeiban = data::TotsuShoriKbn::Mushi;
         d.TeibanHaikinJun = data::TeibanHaikinJunKbn::HeikoSoto;
         d.ShihenKeisan = data::ShihenKeisanKbn::Sanpen;
         d.GuukakuHaatsuKouryo = data::GuukakuHaatsuKbn::Shinai;
         d.SendanModel = data::SendanKbn::Deep2017;
         d.HirouKoubanSw = data::HirouKoubanKbn::SigmaPKeep;
         d.HirouKeiSaiyou = 3;  // the main bar's size
         d.ZenmenHakou = data::HakouKbn::H13Half;
         d.ZenmenHakouHirou = data::HakouKbn::HmaxThird;
         d.FutsuriaiHosei2007 = data::FutsuriaiHosei2007Kbn::HaTei;
         d.K2NyuuryokuSw = data::K2Kbn::Nyuuryoku;
         d.K2Ti = 0.85;
         d.KomeMarkHyouji = data::KomeMarkKbn::Nashi;
         d.TeibanZenShutsuryoku = 1;
         d.YokoZuMuki = 1;
     }},
    // The fatigue loads taken from the serviceability design loads instead
    // of the wave table.
    {"breakwater_fatigue_from_service_loads", "breakwater",
     [](DesignData& d) { d.HirouGairyokuSw = data::HirouGairyokuKbn::Siyou; }},
    // Other room counts: one room across the face line (no partition in
    // that direction) and eight along it; a head caisson of three rooms
    // each way and one of one room each way.
    {"breakwater_one_room_across_eight_along", "breakwater",
     [](DesignData& d) {
         d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
         d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 8;
     }},
    // A breakwater checked at a storm tide whose calm reaction ends 0.051 m
    // inside the seaward footing's tip while the wave's reaction ends 6.55 m
    // short of the seaward edge: the footing's design load is its factored
    // line converted once.
    {"breakwater_calm_reaction_ending_inside_the_footing", "breakwater",
     [](DesignData& d) {
         d.KihonJouken.NiniChouiName = "高潮時潮位";
         d.KentouChoui(1, 0) = 0;
         d.KentouChoui(2, 0) = 0;
         d.HanryokuData(19, 0) = {450.0, 100.0, 19.949, 1};
         d.HanryokuData(3, 0) = {700.0, 0.0, 13.45, 1};
     }},
    // A head caisson whose calm reaction (case 19) and wave crest's reaction
    // (case 3) both end inside room B, each with a value where it ends: the
    // room's design load is its factored real line converted once, and K2
    // prints the derivation beside the figure.
    {"breakwater_head_both_reactions_ending_in_room_b", "breakwater_head",
     [](DesignData& d) {
         d.TotsuShoriTeiban = data::TotsuShoriKbn::Idou;
         d.HanryokuData(19, 0) = {319.65, 119.85, 13.7, 1};
         d.HanryokuData(3, 0) = {300.0, 40.0, 10.4, 1};
     }},
    // An allowable-stress head caisson of one room across and three along:
    // its head-direction slab rooms reach beyond the rooms across, and its
    // head-direction wave cases have no reaction (they print their own
    // permanent loads).
    {"breakwater_h11_head_one_room_across_three_along", "breakwater_h11",
     [](DesignData& d) {
         d.Teitou = data::TeitouKbn::Teitou;
         d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
         d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 3;
     }},
    {"breakwater_head_three_rooms_each_way", "breakwater_head",
     [](DesignData& d) {
         d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 3;
         d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 3;
     }},
    {"breakwater_head_one_room_each_way", "breakwater_head",
     [](DesignData& d) {
         d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
         d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
     }},
    // A limit-state quay wall by the H11 standard with the chloride check.
    {"quay_wall_h11_standard_with_chloride", "quay_wall",
     [](DesignData& d) {
         d.Kijun2007Sw = data::KijunKbn::H11;
         d.EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
     }},
    // Six plate divisions on a limit-state breakwater: the fatigue check
    // points beyond the seventh grid point are taken at the seventh.
    {"breakwater_six_divisions", "breakwater",
     [](DesignData& d) { d.MomentBunkatsu = data::BunkatsuSuu::Six; }},
    // The TCVN series on a head caisson with the pitch set 12.5/25/50; on
    // the allowable-stress breakwater with half-to-even rounding and three
    // decimals of loads and moments. The ten TCVN sizes under the upper
    // limit of the head caisson leave some cells without bars that satisfy
    // them (exit status 6).
    {"breakwater_head_tcvn_pitch_set_25", "breakwater_head",
     [](DesignData& d) {
         d.TekkinKikaku = data::TekkinKikakuKbn::TCVN;
         d.TekkinPitchCode = data::PitchKbn::P25;
     },
     0, false, 6},
    {"breakwater_h11_tcvn_half_to_even_three_decimals", "breakwater_h11",
     [](DesignData& d) {
         d.TekkinKikaku = data::TekkinKikakuKbn::TCVN;
         d.MarumeHouhou = data::MarumeHouhouEven;
         d.KetaKajuu = data::KetaKbn::Three;
         d.KetaMoment = data::KetaKbn::Three;
     }},
    // The allowable-stress quay wall with half-to-even rounding, the calm
    // state checked, the placing load and the symmetric arrangement the
    // other way, the earth pressure behind switched, and surcharges on the
    // slab, the side walls and the rooms (its seaward footing lacks shear
    // reinforcement: exit status 6).
    {"quay_wall_allowable_stress_half_to_even_with_surcharges", "quay_wall",
     [](DesignData& d) {
         d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
         d.MarumeHouhou = data::MarumeHouhouEven;
         d.SeionKentouSw = data::SeionKentouKbn::Suru;
         d.SuetsukeKajuuSw = 2;
         d.TaishouHaikinSw = d.TaishouHaikinSw == 1 ? 2 : 1;
         d.HaimenDoatsuSw = d.HaimenDoatsuSw == 1 ? 0 : 1;
         for (int i = 0; i <= 7; ++i) d.JousaiTeibanJoji(i) = 5 + i;
         d.JousaiSokuhekiJoji(0) = 3;
         d.KihonJouken.SekisaiKajuu(1) = 15;
     },
     0, false, 6},
    // The rear wall of a quay wall by the H11 standard, in both methods: the
    // inside and outside totals print the totals their factors multiply.
    {"quay_wall_h11_rear_wall", "quay_wall",
     [](DesignData& d) { d.Kijun2007Sw = data::KijunKbn::H11; }},
    {"quay_wall_h11_rear_wall_allowable_stress", "quay_wall",
     [](DesignData& d) {
         d.Kijun2007Sw = data::KijunKbn::H11;
         d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
     },
     0, false, 6},  // the seaward footing lacks shear reinforcement
    // Waves 1.8 times as strong with footing stirrups: the cumulative
    // damage tables of bending and shear, each rank's cycles converted to
    // the largest wave's life printed above them.
    {"breakwater_cumulative_damage_with_stirrups", "breakwater",
     [](DesignData& d) {
         zuv::test::strengthenFatigueWaves(d, 1.8);
         d.SendanModel = data::SendanKbn::Bou;
         for (int side = 1; side <= 2; ++side)
             d.SendanHokyou(side) = {13, 250.0, 4.0, 90.0, 0.0, 506.8};
     },
     0, false, 6},  // some members are judged OUT
    // A named arbitrary tide level checked on a breakwater, with its room
    // surcharge.
    {"breakwater_named_tide_level", "breakwater",
     [](DesignData& d) {
         d.KihonJouken.NiniChouiName = "朔望平均満潮位";
         d.Hyoukou(data::HyoukouIchi::NiniChoui) = d.Hyoukou(data::HyoukouIchi::HWL) - 0.3;
         d.KentouChoui(3, 0) = 1;
         d.KentouChoui(7, 0) = 1;
         d.KihonJouken.SekisaiKajuu(3) = 5;
     }},
};

class OneCalculation : public InputBindingTest, public ::testing::WithParamInterface<DataCase> {
  protected:
    // The data file of the case in the documents folder.
    fs::path dataFile() {
        const DataCase& c = GetParam();
        const fs::path file = sample(c.sample, c.name);
        auto m = data::makeDesignData();
        ScriptedPrompt quiet;
        EXPECT_TRUE(data::Open_DataFile(*m, file, quiet));
        c.edit(*m);
        if (c.version > 0) {
            data::testing::writeTextFile(file, data::testing::oldDataFileText(*m, c.version));
            data::testing::writeTextFile(fs::path(file).replace_extension(".zud"),
                                         data::testing::oldCompanionText(*m, c.version));
        } else {
            data::Write_DataFile(*m, {});
        }
        return file;
    }

    // The window's calculation of the case through its menu.
    void calculateInTheWindow(const fs::path& file, const DataCase& c) {
        ASSERT_TRUE(open());
        openByMenu(file);
        QAction* item = c.rules ? window->menuItem("mnuKeiChou2")
                                : window->menuItem("mnuKeiChou", c.corrected ? 2 : 1);
        ASSERT_TRUE(item->isEnabled());
        calculateByMenu(item);
        EXPECT_EQ(window->data().KeisanZumiFlag, 1) << prompt.asked.back().text;
    }
};

TEST_P(OneCalculation, TheWindowAndZuvCalcWriteTheSameFiles) {
    const DataCase& c = GetParam();
    const fs::path file = dataFile();
    const fs::path headless = tmp / "zuv-calc";
    const std::string mode = c.corrected ? "--corrected " : c.rules ? "--rules " : "";
    const ProgramRun run = zuvCalc(mode + "--out " + quoted(headless) + " " + quoted(file));
    ASSERT_EQ(run.status, c.status) << run.output;
    calculateInTheWindow(file, c);
    EXPECT_EQ(firstDifferentOutput(work, headless), "");
}

INSTANTIATE_TEST_SUITE_P(DataFiles, OneCalculation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The pages looked at before the calculation: every tab of every input page
// set shown, in the order of the menu or the other way round, then the
// calculation by the menu. Showing a page fits its controls to the caisson
// (a wave-pressure case the caisson has not gives way to one it has, the
// fatigue tabs of the head direction are enabled or not); none of that is
// an input, so both orders write what zuv-calc writes for the data file.
struct VisitCase {
    std::string name;
    std::string sample;
    std::function<void(DesignData&)> edit;
    bool backwards;  // the last page set and tab first
    int status = 0;
};

void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.name; }

const VisitCase kVisitCases[] = {
    {"breakwater_head_in_menu_order", "breakwater_head", keep, false},
    {"breakwater_head_backwards", "breakwater_head", keep, true},
    {"breakwater_in_menu_order", "breakwater", keep, false},
    {"breakwater_backwards", "breakwater", keep, true},
    {"quay_wall_allowable_stress_backwards", "quay_wall",
     [](DesignData& d) { d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou; }, true, 6},
};

class OneCalculationAfterThePages : public InputBindingTest,
                                    public ::testing::WithParamInterface<VisitCase> {
  protected:
    // Shows every tab of the page sets of the menu, each after the other.
    void visitEveryPage(bool backwards) {
        std::vector<std::pair<const char*, int>> sets = {
            {"ST1", 1}, {"ST2", 2}, {"ST3", 3}, {"ST4", 5}, {"ST6", 6}};
        if (backwards) std::reverse(sets.begin(), sets.end());
        for (const auto& [name, menuIndex] : sets) {
            QAction* item = window->menuItem("mnuInput", menuIndex);
            if (!item->isEnabled()) continue;
            item->trigger();
            QApplication::processEvents();
            QTabWidget* tabs = pageSet(name);
            ASSERT_NE(tabs, nullptr);
            std::vector<int> order;
            for (int k = 0; k < tabs->count(); ++k) order.push_back(k);
            if (backwards) std::reverse(order.begin(), order.end());
            for (int k : order) {
                if (!tabs->isTabEnabled(k)) continue;
                tabs->setCurrentIndex(k);
                QApplication::processEvents();
            }
        }
    }
};

TEST_P(OneCalculationAfterThePages, WriteWhatZuvCalcWritesForTheDataFile) {
    const VisitCase& c = GetParam();
    const fs::path file = sample(c.sample, c.name);
    {
        auto m = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
        c.edit(*m);
        data::Write_DataFile(*m, {});
    }
    const fs::path headless = tmp / "zuv-calc";
    const ProgramRun run = zuvCalc("--out " + quoted(headless) + " " + quoted(file));
    ASSERT_EQ(run.status, c.status) << run.output;
    ASSERT_TRUE(open());
    openByMenu(file);
    ASSERT_EQ(window->data().DataFileName, file);
    visitEveryPage(c.backwards);
    calculateByMenu(window->menuItem("mnuKeiChou", 1));
    ASSERT_EQ(window->data().KeisanZumiFlag, 1) << prompt.asked.back().text;
    EXPECT_EQ(firstDifferentOutput(work, headless), "");
}

INSTANTIATE_TEST_SUITE_P(Orders, OneCalculationAfterThePages, ::testing::ValuesIn(kVisitCases),
                         [](const auto& info) { return info.param.name; });

// The moment files beside the data file (<data file>MoSoku.csv and
// <data file>MoTei.csv), offered after the member forces, are read alike by
// the window's calculation and by zuv-calc: the engineer copies the files a
// run wrote beside the data file and raises one moment, and both front ends
// write the same files, which differ from those of the run without them.
class OneCalculationWithMomentFiles : public InputBindingTest {};

TEST_F(OneCalculationWithMomentFiles, TheWindowAndZuvCalcTakeTheSameEditedMoments) {
    const fs::path file = sample("breakwater", "breakwater_moments");
    const fs::path first = tmp / "first";
    ASSERT_EQ(zuvCalc("--out " + quoted(first) + " " + quoted(file)).status, 0);
    // Line 11 of the side-wall file is the first wall's main upper row of
    // point 9 in the ultimate block; its field 2 is the moment of line Ⅲ of
    // location 1 (horizontal inner bars), raised to 150 kN·m/m.
    auto lines = readTextLines(first / "MoSoku.csv");
    ASSERT_GT(lines.size(), 10u);
    auto fields = exchange::splitRecordLine(lines[10]);
    ASSERT_EQ(fields.at(0), "9");
    ASSERT_LT(std::stod(fields.at(1)), 150.0);
    const std::string old = fields[1];
    const std::size_t at = lines[10].find("9," + old + ",");
    ASSERT_EQ(at, 0u);
    lines[10].replace(0, old.size() + 3, "9,150,");
    std::string bytes;
    for (const auto& l : lines) bytes += toCp932(l) + "\r\n";
    zuv::test::writeBytes(docs / "breakwater_momentsMoSoku.csv", bytes);
    fs::copy_file(first / "MoTei.csv", docs / "breakwater_momentsMoTei.csv");

    const fs::path headless = tmp / "zuv-calc";
    const ProgramRun run = zuvCalc("--out " + quoted(headless) + " " + quoted(file));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("モーメントファイル(側壁)を読み込みますか？"), std::string::npos);
    EXPECT_NE(zuv::test::fileBytes(first / "K4.pdt"), zuv::test::fileBytes(headless / "K4.pdt"));

    ASSERT_TRUE(open());
    openByMenu(file);
    const std::size_t asked = prompt.asked.size();
    calculateByMenu(window->menuItem("mnuKeiChou", 1));
    EXPECT_EQ(window->data().KeisanZumiFlag, 1);
    const auto texts = textsFrom(asked);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "モーメントファイル(側壁)を読み込みますか？"),
              texts.end());
    EXPECT_EQ(firstDifferentOutput(work, headless), "");
}

// The same through the controls: the engineer changes switches, a box and a
// detail dialog on the pages, saves, and calculates in the window; zuv-calc
// on the saved file writes the same files. A value that a control's handler
// sets without the data file holding it, or that only the window derives
// from the controls, would tell the two apart.
class OneCalculationByTheControls : public InputBindingTest {
  protected:
    // Opens a bundled sample, copied into the documents folder, in the window.
    fs::path openSample(const std::string& name) {
        const fs::path file = sample(name, name + "_edited");
        EXPECT_TRUE(open());
        openByMenu(file);
        EXPECT_EQ(window->data().DataFileName, file);
        return file;
    }

    // Clicks the page button `button`, which opens a detail dialog, selects
    // the option `option` there and closes the dialog with its OK.
    void chooseInDialog(const std::string& button, const QString& option) {
        QPushButton* b = as<QPushButton>(button);
        ASSERT_TRUE(bringUp(b));
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* o = dialog->findChild<QRadioButton*>(option);
            ASSERT_NE(o, nullptr) << option.toStdString();
            o->setChecked(true);
            dialog->findChild<QPushButton*>("cmdOK")->click();
            chosen = true;
        });
        b->click();
        ASSERT_TRUE(chosen);
    }

    // Types `value` into box (name, index) and leaves it.
    void retype(const std::string& name, int index, const QString& value) {
        QLineEdit* b = box(name, index);
        ASSERT_TRUE(bringUp(b));
        b->selectAll();
        type(b, value);
        leave();
    }

    // Saves by the menu; then zuv-calc on the saved file and the window's
    // calculation write the same files.
    void saveAndCalculateBothWays(const fs::path& file, int status) {
        const std::size_t asked = prompt.asked.size();
        window->menuItem("save_data")->trigger();
        ASSERT_EQ(prompt.asked.size(), asked) << prompt.asked.back().text;
        // The window calculates with the data its saved file gives back:
        // every input the file holds, and the bars.
        {
            auto m = data::makeDesignData();
            ScriptedPrompt quiet;
            ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
            const DesignData& w = window->data();
            EXPECT_TRUE(sameGroup<data::DesignOptions>(w, *m));
            EXPECT_TRUE(sameGroup<data::OutputSettings>(w, *m));
            EXPECT_TRUE(sameGroup<data::InputData>(w, *m));
            EXPECT_TRUE(sameGroup<data::RebarCells>(w, *m));
        }
        const fs::path headless = tmp / "zuv-calc";
        const ProgramRun run = zuvCalc("--out " + quoted(headless) + " " + quoted(file));
        ASSERT_EQ(run.status, status) << run.output;
        calculateByMenu(window->menuItem("mnuKeiChou", 1));
        EXPECT_EQ(window->data().KeisanZumiFlag, 1);
        EXPECT_EQ(firstDifferentOutput(work, headless), "");
    }
};

TEST_F(OneCalculationByTheControls, TheAllowableStressMethodChosenOnAQuayWallAndALevelRetyped) {
    const fs::path file = openSample("quay_wall");
    const double lwl = window->data().Hyoukou(data::HyoukouIchi::LWL);
    select("OS", 0);
    retype("TH1", 13, QString::number(lwl + 0.35, 'f', 3));
    saveAndCalculateBothWays(file, 6);
    const DesignData& d = window->data();
    EXPECT_EQ(d.SekkeiHouhou, data::SekkeiHouhouKbn::Kyoyou);
    EXPECT_NEAR(d.Hyoukou(data::HyoukouIchi::LWL), lwl + 0.35, 1e-9);
}

TEST_F(OneCalculationByTheControls, TheH11StandardAndAFootingOnOneSideChosenOnABreakwater) {
    const fs::path file = openSample("breakwater");
    QCheckBox* h19 = as<QCheckBox>("ChkK2007");
    ASSERT_TRUE(bringUp(h19));
    h19->setChecked(false);
    QComboBox* footing = as<QComboBox>("Cbo_F");
    ASSERT_TRUE(bringUp(footing));
    footing->setCurrentIndex(2);  // 港外側(海側)のみ
    select("ChkYoDai");
    saveAndCalculateBothWays(file, 0);
    const DesignData& d = window->data();
    EXPECT_EQ(d.Kijun2007Sw, data::KijunKbn::H11);
    EXPECT_EQ(d.FootingData(0).Kbn, data::FootingKbn::Umigawa);
    EXPECT_EQ(d.YouatsuDaikeiSw, 1);
}

TEST_F(OneCalculationByTheControls, AnotherWaveOptionChosenInTheH19DetailDialogOfAHeadCaisson) {
    const fs::path file = openSample("breakwater_head");
    const int before = window->data().ZenmenHakou;
    chooseInDialog("cmd2007", before == 0 ? "OHD(1)" : "OHD(0)");
    saveAndCalculateBothWays(file, 0);
    EXPECT_EQ(window->data().ZenmenHakou, before == 0 ? 1 : 0);
}

// An entry of the fatigue page rounded to its unit is held as the decimal
// number it is: 19.99 m typed as the crest reaction width of the largest
// wave is the 19.99 the saved file holds, not 1999 x 0.01 (a hair above it),
// with which the window drew the bottom-slab figure of the fatigue loads a
// pixel wider than zuv-calc from the saved file.
TEST_F(OneCalculationByTheControls, TheCrestReactionWidthOfTheLargestWaveRetyped) {
    const fs::path file = openSample("breakwater");
    retype("T反幅", 25, "19.99");  // 最大波高, 底版反力 波の山 作用幅
    saveAndCalculateBothWays(file, 0);
    EXPECT_EQ(window->data().NamiHirou(0).Ti(1, data::NamiHirouTiIchi::HanryokuHaba), 19.99);
}

// A limit-state breakwater whose fatigue wave table holds no largest wave
// is refused alike by the window's calculation and by zuv-calc, in the same
// words: it was calculated, its bottom slab judged OUT under a wave crest
// without bottom reaction and the window showed that in its fatigue summary.
// Two ways to it: a data file written without any wave-height rank, and the
// bundled breakwater whose crest reaction width of the largest wave the
// engineer clears on the fatigue page and calculates without saving (the
// page is judged as the run stores it; the file keeps its waves).
class OneRefusal : public OneCalculationByTheControls {
  protected:
    // The window's calculation through its menu, recording the titles of
    // the dialogs it shows (the fatigue summary among them) as the engineer
    // closes them; the boxes shown meanwhile.
    std::vector<std::string> calculateInTheWindow(std::vector<QString>& dialogs) {
        const std::size_t asked = prompt.asked.size();
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                dialogs.push_back(w->windowTitle());
                w->close();
            }
        });
        closer.start();
        window->menuItem("mnuKeiChou", 1)->trigger();
        closer.stop();
        return textsFrom(asked);
    }

    // The window refuses with the box zuv-calc printed (its lines joined by
    // line ends): nothing calculated, no fatigue summary, no report.
    void expectRefusedAsZuvCalc(const std::vector<std::string>& texts,
                                const std::vector<QString>& dialogs, const ProgramRun& run) {
        EXPECT_EQ(run.status, 3) << run.output;
        const auto refusal = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
            return t.rfind("入力データエラー\r疲労限界の「最大波高」タブに波高ランクがありません",
                           0) == 0;
        });
        ASSERT_NE(refusal, texts.end());
        std::string printed = *refusal;
        std::replace(printed.begin(), printed.end(), '\r', '\n');
        EXPECT_NE(run.output.find("[入力項目チェック] " + printed), std::string::npos)
            << run.output;
        EXPECT_EQ(prompt.asked.back().title, "入力項目チェック");
        EXPECT_TRUE(dialogs.empty()) << dialogs.front().toStdString();
        EXPECT_EQ(window->data().KeisanZumiFlag, 0);
        EXPECT_FALSE(fs::exists(work / "K5.pdt"));
        EXPECT_FALSE(fs::exists(work / "ChkSheet.pdt"));
    }
};

TEST_F(OneRefusal, ADataFileWithoutFatigueWaveRanks) {
    const fs::path file = sample("breakwater", "breakwater_without_ranks");
    {
        auto m = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
        for (int r = 1; r <= 15; ++r) data::DeleteWaveRank(m->NamiHirou(0), r);
        data::Write_DataFile(*m, {});
    }
    const ProgramRun run = zuvCalc("--out " + quoted(tmp / "zuv-calc") + " " + quoted(file));
    ASSERT_TRUE(open());
    openByMenu(file);
    std::vector<QString> dialogs;
    const auto texts = calculateInTheWindow(dialogs);
    expectRefusedAsZuvCalc(texts, dialogs, run);
}

TEST_F(OneRefusal, TheLargestWavesCrestReactionClearedOnThePage) {
    const fs::path file = openSample("breakwater");
    const std::string saved = zuv::test::fileBytes(file);
    retype("T反幅", 25, "0");  // 最大波高, 底版反力 波の山 作用幅
    // The same data saved elsewhere, for zuv-calc.
    auto m = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
    m->NamiHirou(0).Ti(1, data::NamiHirouTiIchi::HanryokuHaba) = 0.0;
    m->DataFileName = tmp / "cleared.zuv";
    m->DataFileBase = tmp / "cleared";
    data::Write_DataFile(*m, {});
    const ProgramRun run =
        zuvCalc("--out " + quoted(tmp / "zuv-calc") + " " + quoted(tmp / "cleared.zuv"));
    prompt.push(PromptAnswer::No);  // 保存せず計算実行
    std::vector<QString> dialogs;
    const auto texts = calculateInTheWindow(dialogs);
    expectRefusedAsZuvCalc(texts, dialogs, run);
    EXPECT_EQ(zuv::test::fileBytes(file), saved);
}

// Every box of a detail dialog given a value of its own through the window's
// button, OK, a save, and the calculation both ways.
class OneCalculationByTheDialogs : public OneCalculationByTheControls {
  protected:
    // Clicks the page button `button`; once its dialog is up, `edit` sets
    // its controls, and its OK button `ok` closes it.
    void editInDialog(const std::string& button, const char* ok,
                      const std::function<void(QDialog&)>& edit) {
        QPushButton* b = as<QPushButton>(button);
        ASSERT_TRUE(bringUp(b)) << button;
        bool edited = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << button;
            edit(*dialog);
            dialog->findChild<QPushButton*>(QString::fromUtf8(ok))->click();
            edited = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
        });
        b->click();
        ASSERT_TRUE(edited) << button;
    }
    static void set(QDialog& dialog, const char* box, const char* text) {
        auto* b = dialog.findChild<QLineEdit*>(QString::fromUtf8(box));
        ASSERT_NE(b, nullptr) << box;
        b->setText(QString::fromUtf8(text));
    }
};

TEST_F(OneCalculationByTheDialogs, SurchargesEnteredInTheirDialogOnAQuayWall) {
    const fs::path file = openSample("quay_wall");
    editInDialog("CmdJyousai", "cmd_ok", [](QDialog& f) {
        const char* sj[] = {"3.5", "4.25", "1.125", "2"};
        for (int k = 0; k <= 3; ++k) set(f, ("TxtSJ(" + std::to_string(k) + ")").c_str(), sj[k]);
        for (int k = 0; k <= 15; ++k)
            set(f, ("TxtTJ(" + std::to_string(k) + ")").c_str(),
                std::to_string(1 + k * 0.5).c_str());
        for (int k = 0; k <= 7; ++k)
            set(f, ("TxtFJ(" + std::to_string(k) + ")").c_str(), std::to_string(2 + k).c_str());
    });
    saveAndCalculateBothWays(file, 0);
    EXPECT_DOUBLE_EQ(window->data().JousaiSokuhekiJishin(0), 1.125);
}

TEST_F(OneCalculationByTheDialogs, ChlorideSettingsAndK2EnteredOnABreakwater) {
    const fs::path file = openSample("breakwater");
    editInDialog("cmd2002", "cmdOK", [](QDialog& f) {
        set(f, "txt_I(0)", "1.5");
        set(f, "txt_I(1)", "1.1");
        const char* c0[] = {"12", "1", "8.5", "2.25", "9.75", "3"};
        for (int k = 0; k <= 5; ++k) set(f, ("txtC0(" + std::to_string(k) + ")").c_str(), c0[k]);
        set(f, "txt_I(3)", "75");
        set(f, "txt_I(4)", "0.15");
        set(f, "txt_I(5)", "180");
        f.findChild<QRadioButton*>("OK2(1)")->setChecked(true);
        set(f, "txtK2", "0.875");
    });
    saveAndCalculateBothWays(file, 6);
    EXPECT_DOUBLE_EQ(window->data().K2Ti, 0.875);
}

TEST_F(OneCalculationByTheDialogs, CoversAndTheDynamicPressureLimitOutOfTheFrameOnAQuayWall) {
    const fs::path file = openSample("quay_wall");
    editInDialog("cmp枠外オプション", "cmd_ok", [](QDialog& f) {
        f.findChild<QCheckBox*>("Chk有効かぶり入力値Sw")->setChecked(true);
        const char* faces[] = {"TxtPlusY側壁外側", "TxtPlusY側壁内側", "TxtPlusY底板下側",
                               "TxtPlusY底板上側"};
        const char* v[] = {"1.5", "2.5", "0.5", "1.8", "1.2", "2.2", "0.8", "2.8"};
        for (int r = 0; r <= 3; ++r)
            for (int k = 0; k <= 1; ++k)
                set(f, (std::string(faces[r]) + "(" + std::to_string(k) + ")").c_str(),
                    v[2 * r + k]);
        f.findChild<QRadioButton*>("O自動(2)")->setChecked(true);
        f.findChild<QRadioButton*>("ODojogenSw(1)")->setChecked(true);
        set(f, "TxtgDoJogenHM", "1.25");
    });
    saveAndCalculateBothWays(file, 0);
    EXPECT_DOUBLE_EQ(window->data().KaburiKasanTeibanUe(1), 2.8);
}

// The entered limit elevation of the dynamic water pressure, rounded to
// 0.001 m, is the decimal number the saved file holds: 3.296, not 3296 x
// 0.001 (a hair above it).
TEST_F(OneCalculationByTheDialogs, ALimitOfTheDynamicPressureHeldAsTheFileHoldsIt) {
    const fs::path file = openSample("quay_wall");
    editInDialog("cmp枠外オプション", "cmd_ok", [](QDialog& f) {
        f.findChild<QRadioButton*>("ODojogenSw(1)")->setChecked(true);
        set(f, "TxtgDoJogenHM", "3.296");
    });
    saveAndCalculateBothWays(file, 0);
    EXPECT_EQ(window->data().DousuiatsuJougen, 3.296);
}

TEST_F(OneCalculationByTheDialogs, OtherFatigueCheckPointsOnABreakwater) {
    const fs::path file = openSample("breakwater");
    editInDialog("cmd検討点", "cmdOK", [](QDialog& f) {
        for (int i = 0; i <= 7; ++i) {
            auto* k = f.findChild<QComboBox*>(QString("cmbK(%1)").arg(i));
            auto* j = f.findChild<QComboBox*>(QString("cmbJ(%1)").arg(i));
            ASSERT_NE(k, nullptr);
            ASSERT_NE(j, nullptr);
            k->setCurrentIndex((i + 1) % 3);
            j->setCurrentIndex((i + 2) % j->count());
        }
    });
    saveAndCalculateBothWays(file, 0);
    EXPECT_EQ(window->data().KentouTenK(1, 1, 1), 2);
}

// The bar editor and the corrected arrangement, one calculation: after the
// window's automatic arrangement the engineer opens check points of every
// member from the rebar-edit page, changes bars with the mouse (a cell, a
// row, a moment line, all cells, double pitch, a second bar, the footing's
// shear reinforcement), presses OK, saves and runs 修正配筋 in the window;
// zuv-calc --corrected on the saved file writes the same files.

using rebar::BarEditorDialog;

// What the engineer does in one opening of the editor.
struct EditorScript {
    int button;  // cmd_TS of the rebar-edit page
    std::function<void(BarEditorDialog&, DesignData&)> run;
};

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
void doubleClick(QWidget* w) {
    click(w);
    QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}
QPushButton* editorButton(BarEditorDialog& e, const char* name, int index = kNoIndex) {
    return e.controls().as<QPushButton>(name, index);
}

// Chooses the main bar of list position `main`, the second bar of list
// position `second` (none when below 0) and double pitch.
void chooseBars(BarEditorDialog& e, int main, int second, bool doublePitch) {
    click(editorButton(e, "opt_1", main));
    if (second >= 0) click(editorButton(e, "chk_1", second));
    if (doublePitch) e.controls().as<QCheckBox>("Chk倍")->click();
}

void pressOk(BarEditorDialog& e) { click(editorButton(e, "cmd_ok")); }

// Form3 answered by the engineer: spacing `spacing` mm, then OK.
void setStirrupSpacing(BarEditorDialog& e, int button, const QString& spacing) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* form3 =
            qobject_cast<dialogs::ShearReinforcementDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form3, nullptr);
        form3->box("Tせ", 0)->setText(spacing);
        form3->okClicked();
        answered = true;
    });
    click(editorButton(e, "Cmd補", button));
    EXPECT_TRUE(answered);
}

struct EditedSample {
    std::string name;
    std::string sample;
    std::vector<EditorScript> scripts;
    // The sample's data changed and written by the program's writer first.
    std::function<void(DesignData&)> edit = keep;
};

void PrintTo(const EditedSample& c, std::ostream* os) { *os << c.name; }

// The bar list positions of the editor: the lower and the upper limit.
int lowest(const DesignData& d) { return d.TekkinKagen; }
int highest(const DesignData& d) { return d.TekkinJougen; }

// A horizontal wall layer: one cell with a pair, then the row of point 1
// at double pitch.
EditorScript wallCellAndRow(int button) {
    return {button, [](BarEditorDialog& e, DesignData& d) {
                chooseBars(e, highest(d), lowest(d), false);
                doubleClick(e.label("lbl_1", 10 * 1 + 2));  // Ⅱ, point 3
                chooseBars(e, highest(d) - 1, -1, true);
                doubleClick(e.label("lbl_3", 0));  // point 1, every moment line
                pressOk(e);
            }};
}

// A vertical wall layer or a partition: moment line Ⅰ with a pair at double pitch.
EditorScript wholeLine(int button) {
    return {button, [](BarEditorDialog& e, DesignData& d) {
                chooseBars(e, highest(d) - 1, lowest(d) + 1, true);
                doubleClick(e.label("lbl_2", 0));
                pressOk(e);
            }};
}

// A slab layer: every cell.
EditorScript allCells(int button) {
    return {button, [](BarEditorDialog& e, DesignData& d) {
                chooseBars(e, highest(d), -1, false);
                doubleClick(e.label("lbl_2", 60));
                pressOk(e);
            }};
}

// The footing: the lower bars of the seaward side, and its stirrups at 150 mm.
EditorScript footing() {
    return {0, [](BarEditorDialog& e, DesignData& d) {
                const bool genkai = d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
                chooseBars(e, highest(d), lowest(d), false);
                doubleClick(e.label(genkai ? "lbl_5" : "lbl_4", 1));
                setStirrupSpacing(e, genkai ? 0 : 2, "150");
                pressOk(e);
            }};
}

// Changes that Cancel takes back.
EditorScript cancelled(int button) {
    return {button, [](BarEditorDialog& e, DesignData& d) {
                chooseBars(e, highest(d), lowest(d), true);
                doubleClick(e.label("lbl_2", 60));
                click(editorButton(e, "Command2"));
            }};
}

std::vector<EditorScript> everyMember() {
    return {wallCellAndRow(1), wholeLine(4), cancelled(2), wholeLine(44),
            wholeLine(45),     allCells(51), allCells(96), footing()};
}

const EditedSample kEditedSamples[] = {
    {"quay_wall", "quay_wall", everyMember()},
    {"breakwater", "breakwater", everyMember()},
    {"breakwater_head", "breakwater_head", everyMember()},
    {"breakwater_h11", "breakwater_h11", everyMember()},
    // The allowable-stress method on a quay wall (its seaward footing then
    // lacks shear reinforcement, which the stirrups edited here may give).
    {"quay_wall_allowable_stress", "quay_wall", everyMember(),
     [](DesignData& d) { d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou; }},
    // The limit-state method by the H11 standard with a seaward footing only.
    {"breakwater_h11_standard_seaward_footing", "breakwater", everyMember(),
     [](DesignData& d) {
         d.Kijun2007Sw = data::KijunKbn::H11;
         d.FootingData(0).Kbn = data::FootingKbn::Umigawa;
     }},
};

// The bars of every cell: diameters, flags and areas.
struct BarState {
    std::vector<double> values;
    explicit BarState(const DesignData& d) {
        for (int set = 0; set <= 1; ++set)
            for (int loc = 0; loc <= 82; ++loc)
                for (int l = 1; l <= 5; ++l)
                    for (int p = 1; p <= 9; ++p) {
                        values.push_back(d.HaikinKei(p, l, loc, set));
                        values.push_back(d.HaikinKei2(p, l, loc, set));
                        values.push_back(d.HaikinFlag(p, l, loc, set));
                        values.push_back(d.TekkinAs(p, l, loc, set));
                    }
        for (int side = 1; side <= 2; ++side) {
            values.push_back(d.SendanHokyou(side).Kei);
            values.push_back(d.SendanHokyou(side).Kankaku);
        }
    }
    // The same bars; an area read back from the file is the nearest double
    // of its decimals, which the rounded value in memory need not be.
    bool operator==(const BarState& o) const {
        return std::equal(values.begin(), values.end(), o.values.begin(), o.values.end(),
                          [](double a, double b) { return std::fabs(a - b) < 1e-9; });
    }
};

class BarEditorOneCalculation : public InputBindingTest,
                                public ::testing::WithParamInterface<EditedSample> {
  protected:
    void SetUp() override {
        InputBindingTest::SetUp();
        auto r = std::make_unique<rebar::RebarPageServices>();
        services = r.get();
        // The editor is shown and worked by the script of the check point;
        // other modal dialogs (the fatigue summary) are looked at only.
        services->runModal = [this](QDialog& dlg) {
            auto* e = dynamic_cast<BarEditorDialog*>(&dlg);
            if (!e || !script) return;
            e->show();
            QApplication::processEvents();
            script(*e, window->data());
            ++scriptsRun;
        };
        rebarServices = std::move(r);
    }

    // The sample with the case's changes saved as `file`, opened and
    // calculated (自動配筋) by the menu, and the rebar-edit page shown.
    bool openCalculatedOnTheRebarPage(const EditedSample& c, const fs::path& file) {
        {
            auto m = data::makeDesignData();
            ScriptedPrompt quiet;
            if (!data::Open_DataFile(*m, file, quiet)) {
                ADD_FAILURE() << file << " cannot be read";
                return false;
            }
            c.edit(*m);
            data::Write_DataFile(*m, {});
        }
        if (!open()) {
            ADD_FAILURE() << "the main window did not open";
            return false;
        }
        openByMenu(file);
        calculateByMenu(window->menuItem("mnuKeiChou", 1));
        if (window->data().KeisanZumiFlag != 1) {
            ADD_FAILURE() << file << " was not calculated in the window";
            return false;
        }
        window->menuItem("mnuHEdit")->trigger();
        return true;
    }

    // Opens the check point of `s` on the rebar-edit page and works it.
    void edit(const EditorScript& s) {
        script = s.run;
        services->page()->cmd_TS(s.button)->click();
        script = nullptr;
    }

    rebar::RebarPageServices* services = nullptr;
    std::function<void(BarEditorDialog&, DesignData&)> script;
    int scriptsRun = 0;
};

TEST_P(BarEditorOneCalculation, TheWindowAndZuvCalcWriteTheSameFilesWithTheEditedBars) {
    const EditedSample& c = GetParam();
    const fs::path file = sample(c.sample, c.name + "_edited_bars");
    ASSERT_TRUE(openCalculatedOnTheRebarPage(c, file));
    DesignData& d = window->data();

    int opened = 0;
    for (const EditorScript& s : c.scripts) {
        if (!design::rules::checkPointEnabled(d, s.button)) continue;
        const BarState before(d);
        const int16_t flag = d.HaikinHenshuuFlag;
        edit(s);
        ++opened;
        if (s.button == 2) {
            // Cancel: the model as it was, the edit flag untouched.
            EXPECT_TRUE(BarState(d) == before);
            EXPECT_EQ(d.HaikinHenshuuFlag, flag);
        } else {
            EXPECT_FALSE(BarState(d) == before) << s.button;
            EXPECT_EQ(d.HaikinHenshuuFlag, 1);
        }
    }
    EXPECT_EQ(scriptsRun, opened);
    // The vertical outer bars of every wall part, one size below the upper
    // limit, through the apply-to-all row of the page.
    {
        const BarState before(d);
        QComboBox* shu = services->page()->CmbShu(3);
        ASSERT_GE(shu->count(), 2);
        shu->setCurrentIndex(shu->count() - 2);
        services->page()->controls().as<QPushButton>("Cmd反映", 3)->click();
        EXPECT_FALSE(BarState(d) == before);
    }
    EXPECT_TRUE(enabled("mnuKeiChou", 2));
    const BarState edited(d);

    // Closing with edited bars is asked about; Cancel keeps the window.
    const std::size_t asked = prompt.asked.size();
    prompt.push(PromptAnswer::Cancel);
    window->close();
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().text, "データが変更されています、保存しますか？");
    EXPECT_TRUE(window->isVisible());

    window->menuItem("save_data")->trigger();
    const fs::path headless = tmp / "zuv-calc";
    const ProgramRun run = zuvCalc("--corrected --out " + quoted(headless) + " " + quoted(file));
    ASSERT_TRUE(run.status == 0 || run.status == 6) << run.output;
    calculateByMenu(window->menuItem("mnuKeiChou", 2));
    ASSERT_EQ(d.KeisanZumiFlag, 1) << prompt.asked.back().text;
    EXPECT_EQ(firstDifferentOutput(work, headless), "");

    // The saved file holds the edited bars.
    auto reread = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*reread, file, quiet));
    EXPECT_TRUE(BarState(*reread) == edited);

    // Opened again in the window, the file's bars are those the editor
    // shows after 修正配筋: the cell of the first wall layer holds its pair.
    openByMenu(file);
    ASSERT_TRUE(enabled("mnuKeiChou", 2));
    calculateByMenu(window->menuItem("mnuKeiChou", 2));
    ASSERT_EQ(d.KeisanZumiFlag, 1);
    EXPECT_TRUE(BarState(d) == edited);
    window->menuItem("mnuHEdit")->trigger();
    QString shown;
    script = [&shown](BarEditorDialog& e, DesignData&) {
        shown = e.label("lbl_1", 10 * 1 + 2)->text();
        click(editorButton(e, "Command2"));
    };
    services->page()->cmd_TS(1)->click();
    const DesignData& b = window->data();
    EXPECT_TRUE(
        shown.endsWith(QString("D%1-D%2").arg(b.TekkinKei(highest(b))).arg(b.TekkinKei(lowest(b)))))
        << shown.toStdString();
}

// Every check point of the sample opened from the page, its cells clicked
// and changed (the footing's with its stirrups too), then cancelled: the
// data model is what it was, but for what the page hands the editor and the
// backups the editor takes on opening.
TEST_P(BarEditorOneCalculation, CancelLeavesTheDataModelAsItWas) {
    const EditedSample& c = GetParam();
    const fs::path file = sample(c.sample, c.name + "_cancelled");
    ASSERT_TRUE(openCalculatedOnTheRebarPage(c, file));
    DesignData& d = window->data();
    const bool genkai = d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
    for (int button : {0, 1, 4, 44, 45, 51, 96}) {
        if (!design::rules::checkPointEnabled(d, button)) continue;
        const auto before = std::make_unique<DesignData>(d);
        edit({button, [genkai](BarEditorDialog& e, DesignData& dd) {
                  if (dd.KentouTenNo == 0) {
                      const char* cells = genkai ? "lbl_5" : "lbl_4";
                      click(e.label(cells, 0));
                      chooseBars(e, highest(dd), lowest(dd), true);
                      doubleClick(e.label(cells, 1));
                      setStirrupSpacing(e, genkai ? 0 : 2, "100");
                  } else {
                      click(e.label("lbl_1", 0));
                      click(e.label("lbl_1", 11));
                      chooseBars(e, highest(dd), lowest(dd), true);
                      doubleClick(e.label("lbl_2", 60));
                      doubleClick(e.label("lbl_1", 1));
                  }
                  click(editorButton(e, "Command2"));
              }});
        // What the page hands over and the editor keeps for Cancel.
        for (DesignData* m : {&d, before.get()}) {
            m->KentouTenNo = m->KentouMen = m->KentouSpan = m->KentouBunkatsu = 0;
            m->BaiPitchMode = 0;
            m->HaikinFlagBak = {};
            m->SendanHokyouBackup = {};
        }
        EXPECT_TRUE(d == *before) << button;
    }
    EXPECT_GT(scriptsRun, 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, BarEditorOneCalculation, ::testing::ValuesIn(kEditedSamples),
                         [](const auto& info) { return info.param.name; });

// One calculation after another in the same window: a caisson calculated
// after other data writes what zuv-calc writes for its data file alone. The
// breakwater's calculation names its slab cases (山HWL:波の山H.W.L時 ...) and
// the allowable-stress quay wall's names its states (常時:常時, 地震時:地震時);
// a limit-state quay wall names none, so the governing states listed under
// the bottom slab's moment summary (状態表示) must stay empty rather than
// repeat the names of the calculation before.
struct SessionCase {
    std::string name;
    std::string before;  // the sample calculated first, changed by `editBefore`
    std::function<void(DesignData&)> editBefore;
    std::string after;  // the sample calculated next, changed by `editAfter`
    std::function<void(DesignData&)> editAfter;
};

void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

void showGoverningStates(DesignData& d) { d.JoutaiHyoujiSw = data::JoutaiHyoujiKbn::Suru; }

const SessionCase kSessionCases[] = {
    {"limit_state_quay_wall_after_a_breakwater", "breakwater", showGoverningStates, "quay_wall",
     showGoverningStates},
    {"limit_state_quay_wall_after_an_allowable_stress_one", "quay_wall",
     [](DesignData& d) {
         showGoverningStates(d);
         d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
     },
     "quay_wall", showGoverningStates},
    {"allowable_stress_quay_wall_after_a_breakwater", "breakwater", showGoverningStates,
     "quay_wall",
     [](DesignData& d) {
         showGoverningStates(d);
         d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
         d.SeionKentouSw = data::SeionKentouKbn::Suru;
     }},
    {"fewer_rooms_after_more", "breakwater", [](DesignData&) {}, "quay_wall",
     [](DesignData& d) {
         d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 3;
         d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 2;
     }},
    // One room each way after a caisson with partition walls: with no
    // partition there is no pull-out of one, and the partition rows of the
    // design-load file (Pattern.csv) hold no force, not the forces of the
    // partitions of the calculation before.
    {"one_room_each_way_after_partition_walls", "quay_wall", [](DesignData&) {}, "breakwater",
     [](DesignData& d) {
         d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
         d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
     }},
    // The pull-out checked at L/2 above the slab centre line: the acting
    // length L that the pull-out section of a run leaves in its work record
    // must not reach the dynamic-water-pressure derivation of the next run's
    // side walls (the window's work areas would otherwise hold it).
    {"pullout_at_half_the_acting_length_after_a_run", "quay_wall", [](DesignData&) {}, "quay_wall",
     [](DesignData& d) { d.NukedashiIchi = data::NukedashiIchiKbn::Hanbun; }},
};

class OneCalculationAfterAnother : public InputBindingTest,
                                   public ::testing::WithParamInterface<SessionCase> {
  protected:
    fs::path written(const std::string& base, const std::string& as,
                     const std::function<void(DesignData&)>& edit) {
        const fs::path file = sample(base, as);
        auto m = data::makeDesignData();
        ScriptedPrompt quiet;
        EXPECT_TRUE(data::Open_DataFile(*m, file, quiet));
        edit(*m);
        data::Write_DataFile(*m, {});
        return file;
    }
};

TEST_P(OneCalculationAfterAnother, WritesWhatZuvCalcWritesForTheDataFileAlone) {
    const SessionCase& c = GetParam();
    const fs::path first = written(c.before, "first", c.editBefore);
    const fs::path file = written(c.after, "second", c.editAfter);
    const fs::path headless = tmp / "zuv-calc";
    const ProgramRun run = zuvCalc("--out " + quoted(headless) + " " + quoted(file));
    ASSERT_TRUE(run.status == 0 || run.status == 6) << run.output;
    ASSERT_TRUE(open());
    openByMenu(first);
    calculateByMenu(window->menuItem("mnuKeiChou", 1));
    ASSERT_EQ(window->data().KeisanZumiFlag, 1);
    openByMenu(file);
    ASSERT_EQ(window->data().DataFileName, file);
    calculateByMenu(window->menuItem("mnuKeiChou", 1));
    ASSERT_EQ(window->data().KeisanZumiFlag, 1);
    EXPECT_EQ(firstDifferentOutput(work, headless), "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, OneCalculationAfterAnother, ::testing::ValuesIn(kSessionCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zuv::ui::binding::test
