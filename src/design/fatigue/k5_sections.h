// The sections of the fatigue report K5.pdt that print the work tables of
// the fatigue check: the design-load summary of a member line, the moments,
// stresses, fatigue strengths and lives of the side wall, a bottom-slab room
// and the footings, the footing shear fatigue, and the cumulative-damage
// judgement tables of the equivalent-cycle check. The fatigue driver
// (hirou_driver.h) calls them through K5Sections, with K5.pdt open, right
// after it has filled the tables they print.
//
// Member lines m: 0 the seaward footing, 1..n the rooms of the direction
// (n = Get_Shitsusuu(direction)), n + 1 the landward footing, 11 the
// wave-struck side wall; `direction` HoukouKbn.
//
// Lives print in the power form "  1.235×10$U6$Z" (mantissa to 0.001 in six
// columns); a life of 0 or less (no stress range) prints
// "  ----×10$U--$Z " and is judged "＞". A life is judged "≦" (not above
// 2×10^6: it governs) or "＞".
#pragma once

#include <string>

#include "data/design_data.h"
#include "data/report_file.h"
#include "design/fatigue/hirou_sections.h"
#include "platform/prompt.h"

namespace zuv::design::fatigue {

// The power form of a life (or of a number of cycles).
std::string Get_JumyouText(const data::DesignData& d, double life);
// "≦" for 0 < life ≤ 2×10^6, else "＞".
std::string Get_JumyouHantei(double life);
// The power form of a life printed beside Get_JumyouHantei: as
// Get_JumyouText, but a life above 2×10^6 whose mantissa rounds to 2.000 at
// 10^6 takes more decimals until it reads above it (2,000,300 is
// "2.0003×10^6" beside "＞", not "2.000×10^6").
std::string Get_JumyouTextHantei(const data::DesignData& d, double life);

// The name of member line m in the direction: "港外側フーチング",
// "底版" + room, "港内側フーチング", the wall; empty for any other line.
std::string Get_HirouLineName(const data::DesignData& d, int m, int direction);

// Out_HirouKajuuMatome: the combined loads of line m in the three wave states
// (HirouOuryoku(·, ·, ·, m)).
void Out_HirouKajuuMatome(const data::DesignData& d, data::ReportFile& report, int m,
                          int direction);

// Out_HirouHekiTeiban: the moment summary, the stresses of the doubly
// reinforced section, and the fatigue strengths and lives of concrete and
// bars of the side wall (m = 11) or of bottom-slab room m.
void Out_HirouHekiTeiban(const data::DesignData& d, data::ReportFile& report, int m, int direction);

// Out_HirouFootingMatome: the root moments and shears of footing line m
// (0 the seaward one, any other the landward one) in the three states.
void Out_HirouFootingMatome(const data::DesignData& d, data::ReportFile& report, int m);

// Out_HirouFootingMage: the footing's stresses and lives under bending.
void Out_HirouFootingMage(const data::DesignData& d, data::ReportFile& report, int m);

// Out_HirouFootingSendan: the shear fatigue of footing cell `cell` (point the
// face, 1 upper, 2 lower; line the side, 1, 2) from HirouFooting(face, side). A
// face whose record Get_NiSFu could not fill (its bars have no tabulated area)
// gets one line saying so instead of tables of empty values.
void Out_HirouFootingSendan(const data::DesignData& d, data::ReportFile& report,
                            const data::RebarCell& cell);

// Out_HirouConcrete, Out_HirouTekkin: the cumulative damage of the concrete
// and of the bars of line m over the counted wave-height ranks of the
// direction; each stores its results in its block of HirouMember(m) and then
// writes its table.
void Out_HirouConcrete(data::DesignData& d, data::ReportFile& report, int m, int direction);
void Out_HirouTekkin(data::DesignData& d, data::ReportFile& report, int m, int direction);
// Out_HirouSendan: the same for the shear of footing line m, with the ranks
// and cycles of the direction being verified.
void Out_HirouSendan(data::DesignData& d, data::ReportFile& report, int m, int direction);

// The stress and life calculations and the sections above, as the fatigue
// driver calls them. Messages of the calculations (a bar pair without
// tabulated area, a bar size without diameter) go through `prompt`.
class K5Sections final : public HirouSections {
  public:
    explicit K5Sections(Prompt& prompt) : prompt_(prompt) {}

    void kajuuMatome(data::DesignData& d, data::ReportFile& report, int m, int direction) override;
    void jumyou(data::DesignData& d, int m, int direction) override;
    void hekiTeiban(data::DesignData& d, data::ReportFile& report, int m, int direction) override;
    void footingMatome(data::DesignData& d, data::ReportFile& report, int m,
                       int direction) override;
    void jumyouF(data::DesignData& d, int m, int direction) override;
    void footingMage(data::DesignData& d, data::ReportFile& report, int m, int direction) override;
    bool niSFu(data::DesignData& d, const data::RebarCell& cell, int kei, int kei2,
               const data::SendanHokyouRec& hokyou, int direction) override;
    void footingSendan(data::DesignData& d, data::ReportFile& report, const data::RebarCell& cell,
                       int direction) override;
    void concrete(data::DesignData& d, data::ReportFile& report, int m, int direction) override;
    void tekkin(data::DesignData& d, data::ReportFile& report, int m, int direction) override;
    void sendan(data::DesignData& d, data::ReportFile& report, int m, int direction) override;

  private:
    Prompt& prompt_;
};

}  // namespace zuv::design::fatigue
