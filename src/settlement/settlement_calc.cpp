// The button 計算: read the window, check the full section, and when it fails
// go on with the cracked section on the same report.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "data/codes.h"
#include "data/held_decimal.h"
#include "data/report_file.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/units.h"
#include "platform/vb_number.h"
#include "platform/work_folder.h"
#include "settlement/settlement.h"
#include "settlement/settlement_detail.h"

namespace zuv::settlement {

namespace fs = std::filesystem;

namespace {

// An output of an earlier run, or a link of its name (deleted as a link).
// A folder under the name is the engineer's and stays, as the main
// program's outputs leave folders aside: the report or the figure is then
// refused naming it.
void removeQuietly(const fs::path& p) {
    std::error_code ec;
    if (fs::symlink_status(p, ec).type() == fs::file_type::directory) return;
    fs::remove(p, ec);
}

// The grid's columns from nAs on are written by the cracked-section check;
// the strip areas 引張側 A and 圧縮側 A are its last two.
constexpr int kFirstComputedColumn = 4;
constexpr int kFirstStripAreaColumn = 10;

void clearColumnsFrom(LayerGrid& grid, int first) {
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = first; c < LayerGrid::kCols; ++c) grid.setText(r, c, "");
}

CalcOutcome runCalculation(SettlementData& d, FormState& form, Prompt& prompt, const Clock& clock);

// The first box or layer cell the calculation reads whose text is no number
// as a whole (unreadableItem): the item is named; nothing is calculated.
bool refusedUnreadable(const FormState& form, Prompt& prompt) {
    const auto item = unreadableItem(form);
    if (!item) return false;
    prompt.message(PromptIcon::Exclamation, "データエラー", *item + "には数値を入力してください。");
    return true;
}

}  // namespace

CalcOutcome cmdCal_Click(SettlementData& d, FormState& form, Prompt& prompt, const Clock& clock) {
    // Every run starts from a grid without results: what it shows afterwards
    // was computed by this run from the data on screen, never by an earlier one.
    clearColumnsFrom(form.FLG_V, kFirstComputedColumn);
    form.lbli.clear();
    // The strip areas and the crossing row are the result of a completed
    // check: a run that stopped or failed after writing them shows neither.
    // The tabulated ordinates of a run without a crossing stay, to show why.
    const auto withoutResult = [&] {
        clearColumnsFrom(form.FLG_V, kFirstStripAreaColumn);
        form.lbli.clear();
    };
    CalcOutcome outcome;
    try {
        outcome = runCalculation(d, form, prompt, clock);
    } catch (...) {
        withoutResult();
        throw;
    }
    if (outcome != CalcOutcome::CrackedChecked) withoutResult();
    return outcome;
}

namespace {

// Earlier outputs go first, so that no report or figure of an earlier run is
// taken for this one if this run is refused or stops; under their names in
// any letter case ("ft.PDT"), which the report viewer shows as well. And
// their temporary files that a run killed while writing them left, which
// would otherwise pile up run after run.
void removeEarlierOutputs(const SettlementData& d) {
    for (const char* name : {"FT.pdt", "F連力図.pzk"}) {
        removeQuietly(d.AppFolder / name);
        for (const fs::path& p : caseVariants(d.AppFolder, name)) removeQuietly(p);
    }
    try {
        const std::string outputs[] = {"FT.pdt", "F連力図.pzk"};
        deleteStaleTemporaries(d.AppFolder, outputs);
    } catch (const RuntimeError&) {
        // Left as removeQuietly leaves what it cannot remove.
    }
}

// What the run reads of the window besides the data model's items.
struct RunInputs {
    int N = 0;           // layers
    double ZT = 0;       // total height (cm)
    double typedW = 0;   // the weight as typed
    double secretM = 0;  // a moment entered directly
};

CalcOutcome dataError(Prompt& prompt, const std::string& text) {
    prompt.message(PromptIcon::Exclamation, "データエラー", text);
    return CalcOutcome::InputError;
}

// Inputs, in the order the window is read. The layer count is read once and
// bounded to the rows the grid holds.
std::optional<CalcOutcome> readInputs(SettlementData& d, const FormState& form, Prompt& prompt,
                                      RunInputs& in) {
    auto R = [&](double x) { return detail::R(d, x, 0.01); };
    if (refusedUnreadable(form, prompt)) return CalcOutcome::InputError;
    // Nor a number beyond the magnitude the save refuses: a weight of 1e308
    // made the moment infinite, and the run stopped when the report came to
    // print it, naming no input.
    if (const auto item = tooLargeItem(form))
        return dataError(prompt, *item + "。\r値を再入力してください");
    in.N = std::min(layerCountOfText(form.txtDN), form.FLG_V.layerRows());
    in.ZT = R(Val(form.txtZT));
    in.typedW = Val(form.txtW_);
    d.JuuryouW = R(in.typedW);
    d.KentouHoukou = form.O_houkou == 1 ? 1 : 2;
    in.secretM = Val(form.txtSecretM);
    d.SigmaSA = R(Val(form.T_kyo[0]));
    d.SigmaCA = R(Val(form.T_kyo[1]));
    d.SigmaCK = R(Val(form.T_kyo[3]));
    d.SigmaCKKeisuu = R(Val(form.T_kyo[4]));
    d.KentouHouhou = form.OS == 0 ? 0 : 1;
    // The factors hold numbers (unreadableItem refused a factor box without
    // one, by its name).
    d.GammaI = R(Val(form.T_gen[0]));
    d.GammaB = R(Val(form.T_gen[1]));
    d.GammaC = R(Val(form.T_gen[2]));
    d.Fck = detail::R(d, Val(form.T_gen[3]), 0.1);
    return std::nullopt;
}

// Inputs that would pass the check with nothing checked.
std::optional<CalcOutcome> refusedInputs(const SettlementData& d, const RunInputs& in,
                                         Prompt& prompt) {
    // The walls and partitions stand on the bottom slab. A total height that
    // does not reach above it (a height typed in metres, say) leaves them no
    // height or a negative one: their areas would enter the section with a
    // minus sign, the centroid may come out above the top and a tension
    // stress below zero would then pass the check.
    //
    // The height is typed in cm, the slab handed over in m. Converted on one
    // side only they never meet exactly: a height of 70 cm over a 70 cm slab
    // came to 0.7000000000000001 m and passed (walls 0.00 m high were then
    // checked), while 75 cm came to 0.75 and was refused. The height is
    // compared as the decimal number of metres a file would give back, the
    // number the slab is.
    const double slab = d.Sunpou(data::codes::SunpouIchi::Teiban);
    if (!(data::HeldDecimal(cmToM(in.ZT)) > slab))
        return dataError(prompt, "全高（" + detail::keta(0, 2, in.ZT) + " cm）が底版厚（" +
                                     detail::keta(0, 2, mToCm(slab)) +
                                     " cm）以下です。\r全高を再入力してください");
    // A negative weight turns the moment round: both fibre stresses come
    // out below zero and would pass. In the limit-state method a factor or
    // strength that is not above zero makes γi·Md/Mud zero or negative (or
    // the strength no number) and would pass as well.
    const auto refuse = [&](const std::string& name, const char* what) {
        return dataError(prompt, name + what + "\r" + name + "を再入力してください");
    };
    if (d.JuuryouW < 0) return refuse("重量", "が負の値です。");
    // A moment entered directly takes the place of the weight's only above
    // 0.1: a negative one would be passed over without a word.
    if (in.secretM < 0) return refuse("検討断面のモーメント値", "が負の値です。");
    // Without a weight and without a moment entered directly the moment is
    // 0 and the section would be reported safe with nothing checked.
    if (d.JuuryouW == 0 && !(in.secretM > 0.1)) {
        // A weight was typed but is kept to 0.01 kN/m: telling the engineer
        // that none was entered would send him looking for an empty box.
        if (in.typedW != 0) return refuse("重量", "は0.01 kN/m単位に丸めると0になります。");
        return dataError(prompt, "重量が入力されていません。\r重量を入力してください");
    }
    if (d.KentouHouhou == data::codes::SekkeiHouhouKbn::Genkai) {
        const std::pair<const char*, double> factors[] = {
            {"γi", d.GammaI}, {"γb", d.GammaB}, {"γc", d.GammaC}, {"f'ck", d.Fck}};
        for (const auto& [name, value] : factors)
            if (!(value > 0)) return refuse(name, "が0以下の値です。");
    }
    return std::nullopt;
}

// The moments of both directions: the weight over the cantilever span, or
// the moment entered directly. Refused where the checked one is no number or
// 0.
std::optional<CalcOutcome> designMoments(SettlementData& d, const RunInputs& in, Prompt& prompt) {
    d.KentouMomentNyuuryoku = in.secretM > 0.1;
    for (int j = 1; j <= 2; ++j) {
        d.KentouMoment(j) =
            detail::R(d, d.KatamochiSpan(j) * d.KatamochiSpan(j) * (1.0 / 2 * d.JuuryouW), 0.01);
        if (d.KentouMomentNyuuryoku) d.KentouMoment(j) = in.secretM;
    }
    const int dir = d.KentouHoukou;
    const double M = d.KentouMoment(dir);
    const std::string section = dir == 1 ? "法線平行方向断面" : "法線直角方向断面";
    // A weight within the magnitude the system stores times the square of a
    // span handed over may still leave the range of a double, and an
    // infinite moment can be neither checked nor printed.
    if (!std::isfinite(M))
        return dataError(prompt, section +
                                     "の検討モーメントM（片持ち長の2乗×重量÷2）が大きすぎて数値に"
                                     "ならず、断面の応力度が求められません。\r"
                                     "重量と引渡しファイルの寸法を確認してください");
    // The moment of the weight is held to 0.01 kN·m over a span held to
    // 0.01 m. A caisson under 1.5 cm long in the checked direction has a
    // span of 0, and a tiny span under a tiny weight a moment of 0: both
    // fibre stresses would be 0 and the section reported safe with nothing
    // checked. The span comes from the hand-over's dimensions alone; the
    // weight is the engineer's. (A moment entered directly is above 0.1.)
    if (M != 0) return std::nullopt;
    const double span = d.KatamochiSpan(dir);
    if (span == 0)
        return dataError(prompt, section + "の片持ち長ℓ（検討長さ " +
                                     generalNumber(d.KentouNagasa(dir)) +
                                     " m÷3）が0.01 m単位に丸めると0になり、検討モーメントMが0に"
                                     "なります。\r引渡しファイルの寸法を確認してください");
    return dataError(prompt, "検討モーメントM（片持ち長 " + detail::keta(0, 2, span) +
                                 " mの2乗×重量 " + detail::keta(0, 2, d.JuuryouW) +
                                 " kN/m÷2）が0.01 kN·m単位に丸めると0になります。\r"
                                 "重量を再入力してください");
}

// Layers first to last as the messages name them: "3段目" or "1～3段目".
std::string layers(int first, int last) {
    return std::to_string(first) + (last > first ? "～" + std::to_string(last) : std::string()) +
           "段目";
}

// The message of a cracked-section check that stopped before its result.
CalcOutcome tellCrackedStop(detail::CrackedStop stop, bool ztAbove, int U, int N, Prompt& prompt) {
    switch (stop) {
        case detail::CrackedStop::WidthMismatch:
            prompt.message(PromptIcon::Exclamation, "データエラー",
                           std::string(ztAbove ? "全高＞分割幅" : "全高＜分割幅") +
                               "\r分割幅を再入力してください");
            return CalcOutcome::WidthMismatch;
        case detail::CrackedStop::NoCrossing:
            prompt.message(PromptIcon::None, "", "交点がありません、計算を終了します。");
            return CalcOutcome::NoCrossing;
        case detail::CrackedStop::TensionLineFlat:
            return dataError(prompt,
                             layers(1, U + 1) +
                                 "の鉄筋量Asが無いか少なすぎて、"
                                 "引張側の連力線が求められません。\rAsを再入力してください");
        case detail::CrackedStop::CompressionLineFlat:
            return dataError(prompt,
                             layers(U + 2, N) +
                                 "の断面積（Ac、As）が無いか少なすぎて、"
                                 "圧縮側の連力線が求められません。\rAc、Asを再入力してください");
        case detail::CrackedStop::TensionLineSteep:
            return dataError(prompt,
                             layers(1, U + 1) +
                                 "の鉄筋量Asが多すぎて、引張側の連力線の傾きが0.00001単位で0に"
                                 "なり、連力線の交点が求められません。\rAsを再入力してください");
        case detail::CrackedStop::NoEnclosedArea:
            return dataError(
                prompt, layers(U + 2, N) + "の断面積（Ac、As）が" + layers(1, U + 1) +
                            "の鉄筋量Asに比べて少なすぎて、連力線の囲む面積ΣAが0になり、"
                            "断面二次モーメントIが求められません。\rAc、Asを再入力してください");
        case detail::CrackedStop::Done: break;
    }
    return CalcOutcome::CrackedChecked;
}

// The report: the full section, and where it fails the cracked section with
// its figure. Returns the outcome once the report is closed.
CalcOutcome writeReport(SettlementData& d, FormState& form, Prompt& prompt, const Clock& clock,
                        const RunInputs& in, double M) {
    data::ReportFile file(d.AppFolder, "FT.pdt", "不等沈下の検討", clock);
    detail::writeFullSectionPages(file, d, d.Full);
    if (d.Full.ok()) {
        file.close();
        prompt.message(PromptIcon::Information, "", "計算終了");
        return CalcOutcome::FullSectionOk;
    }
    // A layer of negative height lies partly above the top of the section
    // even when the heights add up, and the neutral axis may follow it
    // there: the concrete stress then comes out below zero and passes.
    // Negative areas are no section either.
    if (const auto [row, col] = detail::firstNegativeLayerValue(form.FLG_V, in.N); row > 0) {
        file.close();
        const std::string name = kGridHeader[static_cast<std::size_t>(col)];
        return dataError(prompt, std::to_string(row) + "段目の" + name + "が負の値です。\r" + name +
                                     "を再入力してください");
    }
    bool ztAbove = false;
    int U = 0;
    detail::CrackedStop stop;
    try {
        stop = detail::crackedSection(d, form.FLG_V, in.N, in.ZT, M, form.lbli, ztAbove, U);
        // The figure is laid out before the first cracked-section page is
        // written: a diagram that cannot be drawn is the layers' doing and
        // stops as they do, the report keeping its full-section pages.
        if (stop == detail::CrackedStop::Done) detail::checkFunicularFigure(d);
    } catch (const RuntimeError& e) {
        // A figure of the check beyond the range of a double is the layers'
        // fault, named as the other data errors of the check are: the report
        // keeps its full-section pages.
        if (e.kind() != ErrorKind::BadData) throw;
        file.close();
        return dataError(prompt, e.what());
    }
    if (stop != detail::CrackedStop::Done) {
        file.close();
        return tellCrackedStop(stop, ztAbove, U, in.N, prompt);
    }
    detail::writeCrackedSectionPages(file, d);
    file.close();
    prompt.message(PromptIcon::Information, "", "計算終了");
    return CalcOutcome::CrackedChecked;
}

CalcOutcome runCalculation(SettlementData& d, FormState& form, Prompt& shown, const Clock& clock) {
    // One calculation at a time in the work folder: a run of the main
    // program deletes FT.pdt as it starts and writes its own reports, and
    // this run's report written meanwhile would stand beside them as the
    // settlement check of that caisson.
    WorkFolderLock lock;
    if (!lock.take(d.AppFolder)) {
        shown.message(PromptIcon::Exclamation, "計算中止", workFolderBusyText(d.AppFolder));
        return CalcOutcome::FolderBusy;
    }
    // Every box of the run ends it, its files written (or refused): the
    // folder is let go before the box, so that a calculation started while
    // 計算終了 or an error waits for the engineer is not refused.
    LockLettingPrompt prompt(shown, lock);
    removeEarlierOutputs(d);
    RunInputs in;
    if (const auto refused = readInputs(d, form, prompt, in)) return *refused;
    if (const auto refused = refusedInputs(d, in, prompt)) return *refused;
    if (const auto refused = designMoments(d, in, prompt)) return *refused;
    const double M = d.KentouMoment(d.KentouHoukou);

    // A section without area or modulus is the dimensions' fault: named as
    // a data error before the report is begun.
    try {
        d.Full = computeFullSection(d, in.ZT, M);
    } catch (const RuntimeError& e) {
        d.Full = FullSectionResult{};
        if (e.kind() != ErrorKind::BadData) {
            prompt.message(PromptIcon::Critical, "計算エラー",
                           std::string("計算を中止しました。\r") + e.what());
            return CalcOutcome::CalcError;
        }
        return dataError(prompt, e.what());
    }
    try {
        return writeReport(d, form, prompt, clock, in, M);
    } catch (const RuntimeError& e) {
        // The report and figure of this run are incomplete: neither is left behind.
        removeQuietly(d.AppFolder / "F連力図.pzk");
        d.Full = FullSectionResult{};
        prompt.message(PromptIcon::Critical, "計算エラー",
                       std::string("計算を中止しました。\r") + e.what());
        return CalcOutcome::CalcError;
    }
}

}  // namespace

}  // namespace zuv::settlement
