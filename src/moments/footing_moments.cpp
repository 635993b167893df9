#include "moments/footing_moments.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/number_text.h"
#include "data/room_layout.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::moments {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;
using data::TeibanKajuuRec;
using namespace data::codes;

std::string FootingLengthText(int width, int decimals, double m) {
    return data::FormatKetaOfValueWithin(width, decimals, m, 4, width - 1);
}

double FootingShearReduction(double a, double d) {
    if (!(d > 0.0))
        throw zuv::RuntimeError(zuv::ErrorKind::DivisionByZero,
                                "フーチングのせん断: 有効高さが 0 以下です");
    return std::min(1.0, a / (3.0 * d));
}

double CantileverRootMoment(double pTip, double pRoot, double w) {
    return (2.0 * pTip + pRoot) * w * w / 6.0;
}

double CantileverRootShear(double pTip, double pRoot, double w) { return (pRoot + pTip) * w / 2.0; }

namespace {

constexpr double kExists = 0.0001;  // a footing exists from this width on (m)

// One governing state of one face g of footing f.
FootingPart footingPart(const DesignData& d, const TeibanKajuuRec& load, int f, int g, double w,
                        double h, double v) {
    const int n = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    const auto& seg = load.Ten(f == FootingGawaKbn::Umi ? 0 : n + 1);
    FootingPart r;
    // The tip is the seaward end of the seaward footing and the landward end
    // of the landward one; loads act by magnitude.
    r.pTip = std::abs(f == FootingGawaKbn::Umi ? seg.Chi(0) : seg.Chi(1));
    r.pRoot = std::abs(f == FootingGawaKbn::Umi ? seg.Chi(1) : seg.Chi(0));
    const int danmen = d.FootingSendanDanmen;
    r.pS = danmen == SendanDanmenKbn::Hekimen
               ? r.pRoot
               : data::Cal_Marume(d, r.pTip - (r.pTip - r.pRoot) * v / w, d.KajuuTani, 0);
    r.pTipR = r.pTip;
    r.pSR = r.pS;
    if (danmen == SendanDanmenKbn::Shihousho) {
        r.dEff = cmToM(d.HaikinYuukouAtsu(g + 2, f, 0, 0));
        r.pTipR = data::Cal_Marume(d, r.pTip * FootingShearReduction(w, r.dEff), d.KajuuTani, 0);
        r.pSR = data::Cal_Marume(d, r.pS * FootingShearReduction(h / 2.0, r.dEff), d.KajuuTani, 0);
    }
    r.M = data::Cal_Marume(d, CantileverRootMoment(r.pTip, r.pRoot, w), d.MomentTani, 0);
    r.S = data::Cal_Marume(d, CantileverRootShear(r.pTip, r.pRoot, w), d.MomentTani, 0);
    r.Vd = data::Cal_Marume(d, (r.pTipR + r.pSR) * v / 2.0, d.MomentTani, 0);
    return r;
}

// The block of one governing state: the reduced loads (option 3), the
// moment and the shear forces.
void writeFootingPart(const DesignData& d, ReportFile& report, const FootingSide& s,
                      const FootingPart& p) {
    const int kk = d.KetaKajuu;
    const int km = d.KetaMoment;
    if (d.FootingSendanDanmen == SendanDanmenKbn::Shihousho) {
        report.block("1行.pfm");
        report.field(0, "     せん断力計算に用いる設計荷重");
        report.block("Mﾌ4.pfm");
        report.field(1, 8, kk, p.pTip);
        report.field(3, 7, 3, s.w);
        report.field(5, 7, 3, p.dEff);
        report.field(7, 8, kk, p.pTipR);
        report.field(2, 8, kk, p.pS);
        report.field(4, FootingLengthText(7, 3, s.h / 2.0));
        report.field(6, 7, 3, p.dEff);
        report.field(8, 8, kk, p.pSR);
    }
    report.block("1行.pfm");
    report.field(0, "     モーメント、せん断力");
    report.block("Mﾌ2.pfm");
    // The root height whose half v = w － h/2 takes off (where the check
    // section lies off the wall face).
    if (d.FootingSendanDanmen != SendanDanmenKbn::Hekimen)
        report.field(46, FootingLengthText(7, 3, s.h));
    report.field(44, FootingLengthText(7, 2, s.w));
    report.field(1, 8, kk, p.pTip);
    report.field(3, 8, kk, p.pRoot);
    report.field(5, 8, km, p.M);
    report.field(45, FootingLengthText(7, 2, s.v));
    report.field(7, 8, kk, p.pTipR);
    report.field(9, 8, kk, p.pSR);
    report.field(11, 8, km, p.Vd);
}

// Whether the footing section of state K shares its part of the limit-state
// report with a second footing section, so that each must be named: a quay
// wall's persistent and earthquake states (K 1 and 3), and under H19 the
// crack-width and compression-stress states (K 2 and 4) of every caisson.
bool sharedSection(const DesignData& d, int K) {
    if (d.SekkeiHouhou != SekkeiHouhouKbn::Genkai) return false;
    if (d.Kouzou == KouzouKbn::Keisengan) return true;
    return d.Kijun2007Sw == KijunKbn::H19 &&
           (K == JoutaiKbn::Siyou || K == JoutaiKbn::SiyouAsshuku);
}

// The template line that opens the block of a footing; the first footing
// of a shared section is preceded by the line naming the state.
void footingBlockStart(const DesignData& d, ReportFile& report, bool first, bool both, int K) {
    const bool reduced = d.FootingSendanDanmen == SendanDanmenKbn::Shihousho;
    if (first && sharedSection(d, K)) {
        switch (K) {
            case JoutaiKbn::Syuukyoku:
                report.block("2行.pfm");
                report.field(1, "  " + d.JoujiName);
                break;
            case JoutaiKbn::Jishin:
                report.pageBlock("2行.pfm");
                report.field(1, "  " + d.JishinjiName);
                break;
            case JoutaiKbn::Siyou:
                report.block("2行.pfm");
                report.field(1, "  使用時－ひび割れ、せん断");
                break;
            case JoutaiKbn::SiyouAsshuku:
                report.pageBlock("2行.pfm");
                report.field(1, "  使用時－圧縮応力");
                break;
            default: break;
        }
        report.block("2行.pfm");
        return;
    }
    const bool page = both ? reduced : (reduced && d.TeibanKajuuSaiyou == KajuuSaiyouKbn::KataMax);
    if (page)
        report.pageBlock("2行.pfm");
    else
        report.block("2行.pfm");
}

}  // namespace

FootingLoads adoptedFootingLoads(const DesignData& d, int16_t joutai) {
    return loads::adoptedSlabLoads(d.TeibanKajuu, joutai);
}

FootingMomentResult Cal_FootingMoment(const DesignData& d, const FootingLoads& loads, int K) {
    const int danmen = d.FootingSendanDanmen;
    const auto& fd = d.FootingData(0);
    const int n = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    FootingMomentResult m;
    m.K = K;
    for (int f = FootingGawaKbn::Umi; f <= FootingGawaKbn::Riku; ++f) {
        FootingSide& s = m.side[static_cast<std::size_t>(f - 1)];
        s.present = fd.Haba(f - 1) >= kExists;
        if (!s.present) continue;
        s.w = fd.Haba(f - 1);
        s.h = fd.NekoneTaka(f - 1);
        // The check section lies h/2 from the wall face, v from the tip. A
        // footing narrower than h/2 has it beyond its tip: its whole load
        // reaches the wall within h/2 and the section carries nothing.
        s.v = danmen == SendanDanmenKbn::Hekimen ? s.w : std::max(0.0, s.w - s.h / 2.0);
        for (int g = FootingMenKbn::Ue; g <= FootingMenKbn::Shita; ++g) {
            const TeibanKajuuRec& A = g == FootingMenKbn::Ue ? loads.downA : loads.upA;
            const TeibanKajuuRec& B = g == FootingMenKbn::Ue ? loads.downB : loads.upB;
            const auto& segB = B.Ten(f == FootingGawaKbn::Umi ? 0 : n + 1);
            FootingFace& face = s.face[static_cast<std::size_t>(g - 1)];
            face.two = std::abs(segB.Chi(0)) + std::abs(segB.Chi(1)) > 0.0001;
            face.part[0] = footingPart(d, A, f, g, s.w, s.h, s.v);
            face.M = face.part[0].M;
            face.S = face.part[0].S;
            face.Vd = face.part[0].Vd;
            if (face.two) {
                face.part[1] = footingPart(d, B, f, g, s.w, s.h, s.v);
                // The design moment and the design shear at the check section
                // are the larger of the two states. The shear at the wall face
                // serves only as the divisor of the deep-beam shear span
                // a = M/S; it stays the second state's rather than the larger,
                // so that the first state's larger shear never shortens the
                // span of the enveloped moment (a shorter span raises the
                // deep-beam capacity): the span is never shorter than the
                // second state's own M/S.
                face.M = std::max(face.M, face.part[1].M);
                face.S = face.part[1].S;
                face.Vd = std::max(face.Vd, face.part[1].Vd);
            }
        }
    }
    return m;
}

void Set_FootingMoment(DesignData& d, const FootingMomentResult& m) {
    for (int f = FootingGawaKbn::Umi; f <= FootingGawaKbn::Riku; ++f) {
        const FootingSide& s = m.side[static_cast<std::size_t>(f - 1)];
        if (!s.present) continue;
        for (int g = FootingMenKbn::Ue; g <= FootingMenKbn::Shita; ++g) {
            const FootingFace& face = s.face[static_cast<std::size_t>(g - 1)];
            d.HaikinMoment(g, f, 0, m.K, 0) = face.M;
            d.FootingSendan(g, f, m.K).S = face.S;
            d.FootingSendan(g, f, m.K).Vd = face.Vd;
        }
    }
}

void Out_FootingMoment(const DesignData& d, ReportFile& report, const FootingMomentResult& m) {
    const int K = m.K;
    const int danmen = d.FootingSendanDanmen;
    if (K == JoutaiKbn::Syuukyoku || K == JoutaiKbn::Siyou) report.block("Mﾌ1.pfm");
    if (K != JoutaiKbn::Jishin && danmen != SendanDanmenKbn::Hekimen) report.block("Mﾌ5.pfm");
    if (K <= JoutaiKbn::Siyou && danmen == SendanDanmenKbn::Shihousho) report.block("Mﾌ3.pfm");

    const bool both = m.side[0].present && m.side[1].present;
    bool first = true;
    for (int f = FootingGawaKbn::Umi; f <= FootingGawaKbn::Riku; ++f) {
        const FootingSide& s = m.side[static_cast<std::size_t>(f - 1)];
        if (!s.present) continue;
        footingBlockStart(d, report, first, both, K);
        first = false;
        report.field(1, "  " + d.UmiRikuName(f - 1) + "フーチング");
        for (int g = FootingMenKbn::Ue; g <= FootingMenKbn::Shita; ++g) {
            const FootingFace& face = s.face[static_cast<std::size_t>(g - 1)];
            const char* name = g == FootingMenKbn::Ue ? "   上側" : "   下側";
            if (g == FootingMenKbn::Ue) {
                report.block("1行.pfm");
                report.field(0, std::string(name) + (face.two ? "(その１)" : ""));
            } else {
                report.block("2行.pfm");
                report.field(1, std::string(name) + (face.two ? "(その１)" : ""));
            }
            writeFootingPart(d, report, s, face.part[0]);
            if (!face.two) continue;
            report.block("2行.pfm");
            report.field(1, std::string(name) + "(その２)");
            writeFootingPart(d, report, s, face.part[1]);
            report.block("Mﾌ6.pfm");
            report.field(0, 8, d.KetaMoment, face.M);
            report.field(1, 8, d.KetaMoment, face.Vd);
        }
    }
}

}  // namespace zuv::moments
