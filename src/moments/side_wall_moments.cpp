#include "moments/side_wall_moments.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "data/room_layout.h"
#include "moments/moment_check_file.h"
#include "moments/panel_moment.h"
#include "moments/panel_section.h"
#include "platform/runtime_error.h"

namespace zuv::moments {

using namespace data::codes;

SokuhekiMomentSet& sokuhekiMomentSet(DesignData& d, int k) {
    return const_cast<SokuhekiMomentSet&>(sokuhekiMomentSet(std::as_const(d), k));
}

const SokuhekiMomentSet& sokuhekiMomentSet(const DesignData& d, int k) {
    switch (k) {
        case 1: return d.SokuhekiBanMoment1;
        case 2: return d.SokuhekiBanMoment2;
        case 3: return d.SokuhekiBanMoment3;
        default:
            throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                               "側壁のモーメント表: 状態 " + std::to_string(k) + " はありません");
    }
}

void copyPrimedLines(const DesignData& d, MomentHyouRec& t) {
    for (int p = 1; p <= d.MomentBunkatsu + 1; ++p) {
        t.Ten(p, 4).MY = t.Ten(p, 1).MY;
        t.Ten(p, 5).MY = t.Ten(p, 3).MY;
    }
}

namespace {

constexpr const char* kLabelFloating = "浮:浮遊時";
constexpr const char* kLabelOutside = "外:完成後－外から";

// The report lines of a block: template and its field texts "01", "02", ...
void textBlock(ReportFile& r, const std::string& tpl, std::initializer_list<std::string> texts) {
    r.pageBlock(tpl);
    int f = 1;
    for (const auto& t : texts) r.field(f++, t);
}

class SideWallDriver {
  public:
    SideWallDriver(DesignData& d, ReportFile& r, int k)
        : d_(d), r_(r), k_(k), set_(sokuhekiMomentSet(d, k)), loads_(d.SokuhekiKajuu(k)) {}

    void run() {
        const bool floating = d_.Hyoukou(HyoukouIchi::Kissui) > 0.0001;
        const bool headLoads =
            data::Get_ShitsuType(d_, data::TeitouHaatsu::Mushi) >= data::ShitsuTypeKbn::Teitou11;
        if (k_ != 3 && floating)
            oneLoad(0, heading(d_.HekiName(0) + " 浮遊時"), kLabelFloating, 0, loads_.Goukei.Shita,
                    "側-浮", true);
        {
            const std::string name =
                headLoads ? d_.HekiName(0) + d_.TeitouTeikanName(0) : d_.HekiName(0);
            inside(0, heading(name + " 内部荷重"), "側(堤頭)内");
        }
        if (headLoads)
            inside(3, heading(d_.HekiName(3) + d_.TeitouTeikanName(1) + " 内部荷重"), "側堤幹内");
        if (k_ != 3 && d_.Kouzou == KouzouKbn::Bouhatei && d_.Teitou == TeitouKbn::Teitou)
            outside(0, heading(d_.HekiName(0) + d_.TeitouTeikanName(0) + " 波圧"), "側堤頭波",
                    true);
        if (k_ != 3 && floating)
            oneLoad(1, heading(d_.HekiName(4) + " 浮遊時"), kLabelFloating, 0, loads_.Goukei.Shita,
                    "前後浮", true);
        inside(1, heading(d_.HekiName(1) + " 内部荷重"), "前内");
        inside(2, heading(d_.HekiName(2) + " 内部荷重"), "後内");
        if (k_ != 3 && d_.Kouzou == KouzouKbn::Bouhatei)
            outside(1, heading(d_.HekiName(1) + " 波圧"), "前波", true);
        if (d_.Kouzou == KouzouKbn::Keisengan)
            outside(2, heading(d_.HekiName(2) + " 主働土圧"), "後土", false);
    }

  private:
    // "$M3 " (limit-state method) or "$M2 " and the heading text.
    std::string heading(const std::string& text) const {
        return std::string(d_.SekkeiHouhou == SekkeiHouhouKbn::Genkai ? "$M3 " : "$M2 ") + text;
    }

    MomentHyouRec& work() { return d_.BanMomentWork(0); }

    void storeBoth(int wall, int kase, const MomentHyouRec& t) {
        set_(wall, 0, kase) = t;
        set_(wall, 1, kase) = t;
    }

    void inside(int wall, const std::string& head, const char* caption) {
        const auto& g = loads_.Group1(wall);
        const double p1 = -g.Ue, p2 = -g.Shita;
        if (!(std::abs(p1) > 1e-7 || std::abs(p2) > 1e-7)) return;
        oneLoad(wall, head, k_ == 3 ? "動:動水圧－内から" : "内:完成後－内から", p1, p2, caption,
                false);
    }

    // A case of one load and one three-edge plate (floating state, load from
    // inside).
    void oneLoad(int wall, const std::string& head, const char* label, double p1, double p2,
                 const char* caption, bool isFloating) {
        const auto [h, l] = Get_SokuhekiSpan(d_, wall);
        r_.line(head);
        if (firstWritten_) {
            r_.pageBlock("1行.pfm");
        } else {
            r_.block("1行.pfm");
            firstWritten_ = true;
        }
        Out_BanMoment(d_, &r_, BanKbn::Sanpen, h, l, p1, p2, label);
        if (!isFloating && k_ == 3) copyPrimedLines(d_, work());
        if (isFloating) {
            // One floating case serves both walls of its direction.
            const int partner = wall == 0 ? 3 : 2;
            storeBoth(wall, CaseFloating, work());
            storeBoth(partner, CaseFloating, work());
        } else {
            storeBoth(wall, CaseInside, work());
        }
        Out_CsvMoment(d_, 1, caption, work(), work(), k_, 0);
    }

    // Explanation block before the three-edge plate (threeEdge) or before the
    // four-edge plate; sub is the sub-title (wave cases only, else null).
    void explanation(bool threeEdge, const std::string* sub) {
        const int sk = d_.ShihenKeisan;
        if (sub) {
            const std::string& t = *sub;
            if (threeEdge) {
                if (sk == 1)
                    textBlock(r_, "3行.pfm", {t, kTxtThreeEdge});
                else if (sk == 2)
                    textBlock(r_, "6行.pfm", {t, kTxtBoth1, kTxtBoth2, kTxtSpread});
                else if (sk == 3)
                    textBlock(r_, "5行.pfm", {t, kTxtBoth1, kTxtBoth2});
            } else {
                if (sk == 2 || sk == 3)
                    r_.pageBlock("1行.pfm");
                else if (sk == 4)
                    textBlock(r_, "5行.pfm", {t, kTxtFourEdge, kTxtFourSpread});
                else if (sk == 5)
                    textBlock(r_, "4行.pfm", {t, kTxtFourEdge});
            }
        } else {
            if (threeEdge) {
                if (sk == 1)
                    textBlock(r_, "2行.pfm", {kTxtThreeEdge});
                else if (sk == 2)
                    textBlock(r_, "5行.pfm", {kTxtBoth1, kTxtBoth2, kTxtSpread});
                else if (sk == 3)
                    textBlock(r_, "4行.pfm", {kTxtBoth1, kTxtBoth2});
            } else {
                if (sk == 2 || sk == 3)
                    r_.pageBlock("1行.pfm");
                else if (sk == 4)
                    textBlock(r_, "4行.pfm", {kTxtFourEdge, kTxtFourSpread});
                else if (sk == 5)
                    textBlock(r_, "3行.pfm", {kTxtFourEdge});
            }
        }
    }

    // The plates of one part of an outside load, with their adoption; leaves
    // the adopted tables in Work and second_.
    void plates(double h, double l, double p1, double p2, const std::string* sub, bool part2) {
        const int sk = d_.ShihenKeisan;
        const bool both = sk == 2 || sk == 3;
        if (sk <= 3) {
            explanation(true, sub);
            r_.block("1行.pfm");
            r_.field(0, both ? "      (イ) 三辺固定" : "");
            Out_BanMoment(d_, &r_, BanKbn::Sanpen, h, l, p1, p2, kLabelOutside);
            lastBanKbn_ = 1;
        }
        if (sk >= 2) {
            if (sk <= 3)
                second_ = work();
            else
                clearTable(second_);
            explanation(false, sub);
            r_.block("1行.pfm");
            r_.field(0, both ? "      (ロ) 四辺固定" : "");
            Out_BanMoment(d_, &r_, BanKbn::Shihen, h, l, p1, p2, kLabelOutside);
            lastBanKbn_ = 4;
        }
        if (both) Cal_MomentSaiyou(d_, &r_, 1, work(), second_, 2);
        if (part2) Cal_MomentSaiyou12(d_, &r_, 1, work(), second_, saved1_, saved2_, 2);
        copyPrimedLines(d_, work());
        copyPrimedLines(d_, second_);
    }

    void keep(int first) {
        if (k_ == 1) {
            d_.BanMomentHyouA(first) = work();
            d_.BanMomentHyouA(first + 1) = second_;
        } else if (k_ == 2) {
            d_.BanMomentHyouB(first) = work();
            d_.BanMomentHyouB(first + 1) = second_;
        } else if (k_ == 3 && first == 11) {
            d_.BanMomentHyouC(2) = work();
            d_.BanMomentHyouC(3) = second_;
        }
    }

    // A case of an outside load: the wave pressure in two parts (wave) or the
    // active earth pressure of the rear wall in one.
    void outside(int wall, const std::string& head, const char* caption, bool wave) {
        const auto [h, l] = Get_SokuhekiSpan(d_, wall);
        clearTable(work());
        clearTable(second_);
        clearTable(saved1_);
        clearTable(saved2_);
        lastBanKbn_ = 1;
        if (wave) {
            r_.line(head);
            const auto& g2 = loads_.Group2(wall);
            const auto& g3 = loads_.Group3(wall);
            if (std::abs(g2.Ue) <= 0.0001 && std::abs(g2.Shita) <= 0.0001) {
                r_.pageBlock("2行.pfm");
                r_.field(1, "        波高が小さいため考慮しない");
            } else {
                const bool hasPart2 = !(std::abs(g3.Ue) <= 0.0001 && std::abs(g3.Shita) <= 0.0001);
                const std::string sub = hasPart2 ? "     その１(" + g2.Mei + ")" : "";
                plates(h, l, g2.Ue, g2.Shita, &sub, false);
                storeBoth(wall, CaseOutsideA, work());
                storeBoth(wall, CaseOutsideB, second_);
                if (wall == 0) keep(9);
            }
            saved1_ = work();
            saved2_ = second_;
            if (std::abs(g3.Ue) > 0.0001 || std::abs(g3.Shita) > 0.0001) {
                const std::string sub = "     その２(" + g3.Mei + ")";
                plates(h, l, g3.Ue, g3.Shita, &sub, true);
                storeBoth(wall, CaseOutsideA, work());
                storeBoth(wall, CaseOutsideB, second_);
                if (wall == 1) keep(9);
            }
        } else {
            const auto& g4 = loads_.Group4(wall);
            if (std::abs(g4.Ue) > 1e-7 || std::abs(g4.Shita) > 1e-7) {
                r_.line(head);
                plates(h, l, g4.Ue, g4.Shita, nullptr, false);
                storeBoth(wall, CaseEarthA, work());
                storeBoth(wall, CaseEarthB, second_);
                keep(11);
            }
        }
        Out_CsvMoment(d_, lastBanKbn_, caption, work(), second_, k_, 1);
    }

    DesignData& d_;
    ReportFile& r_;
    int k_;
    SokuhekiMomentSet& set_;
    const data::SokuhekiKajuuRec loads_;
    bool firstWritten_ = false;
    int lastBanKbn_ = 1;
    MomentHyouRec second_{};
    MomentHyouRec saved1_{};
    MomentHyouRec saved2_{};
};

}  // namespace

void Out_SokuhekiMoment(DesignData& d, ReportFile& report, int k) {
    auto driver = std::make_unique<SideWallDriver>(d, report, k);
    driver->run();
}

}  // namespace zuv::moments
