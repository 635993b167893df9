// "側壁－設計荷重のまとめ": the design loads of every side wall and state set
// as the moment calculation will take them, top and bottom values.
#include <cmath>
#include <string>
#include <vector>

#include "data/number_text.h"
#include "loads/side_wall_loads.h"

namespace zuv::loads {
using namespace data::codes;

using data::DesignData;
using data::KajuuChiRec;
using data::ReportFile;

namespace {

std::string summaryWallName(const DesignData& d, int wall, int head) {
    switch (wall) {
        case 0: return head != 0 ? d.HekiName(0) + d.TeitouTeikanName(0) : d.HekiName(0);
        case 3: return d.HekiName(3) + d.TeitouTeikanName(1);
        default: return d.HekiName(wall);
    }
}

// Walls of a state set in print order; the trunk-side wall only for a
// breakwater-head caisson.
std::vector<int> wallOrder(int head) {
    if (head == 1) return {0, 3, 1, 2};
    return {0, 1, 2};
}

std::string num(const DesignData& d, double v) { return data::FormatKeta(8, d.KetaKajuu, v); }

bool carries(const KajuuChiRec& g, double eps) { return g.Ue > eps || g.Shita > eps; }

// The rear wall's inner load: the load derived with the fill and water
// pressures or the candidate (a, b) left by the earth-pressure section,
// by the adoption rule of the side walls.
KajuuChiRec adoptRearInner(const DesignData& d, KajuuChiRec g, double a, double b) {
    if (d.SokuhekiKajuuSaiyou == KajuuSaiyouKbn::GoukeiMax) {
        if (a + b > g.Ue + g.Shita) {
            g.Ue = a;
            g.Shita = b;
        }
    } else {
        if (g.Ue < a) g.Ue = a;
        if (g.Shita < b) g.Shita = b;
    }
    return g;
}

// The rear wall of one set: the adopted inner load and the outer earth
// pressure from the pairs of `SekkeiKajuuTi` the earth-pressure section left
// at `innerSlot` and `earthSlot`.
SokuhekiMatomeKouheki rearWall(const DesignData& d, const data::SokuhekiKajuuRec& set,
                               int innerSlot, int earthSlot) {
    SokuhekiMatomeKouheki w;
    w.inner = adoptRearInner(d, set.Group1(2), d.SekkeiKajuuTi(innerSlot),
                             d.SekkeiKajuuTi(innerSlot + 1));
    w.outerUe = d.SekkeiKajuuTi(earthSlot);
    w.outerShita = d.SekkeiKajuuTi(earthSlot + 1);
    return w;
}

void storeRearWall(data::SokuhekiKajuuRec& set, const SokuhekiMatomeKouheki& w) {
    set.Group1(2) = w.inner;
    set.Group4(2).Ue = w.outerUe;
    set.Group4(2).Shita = w.outerShita;
}

// One wall block of the ultimate or serviceability set; the rear wall from
// what the summary adopted for it.
void writeWallBlock(ReportFile& r, const DesignData& d, const data::SokuhekiKajuuRec& set,
                    const SokuhekiMatomeKouheki& rear, int wall, int head) {
    const std::string name = summaryWallName(d, wall, head);
    if (wall == 0 || wall == 1) {
        r.block(carries(set.Group3(wall), 0.0001) ? "完側荷M2.pfm" : "完側荷M1.pfm");
        r.field(10, name);
        r.field(0, num(d, set.Group1(wall).Ue));
        r.field(1, num(d, set.Group1(wall).Shita));
        r.field(20, "(" + set.Group2(wall).Mei + ")");
        r.field(2, num(d, set.Group2(wall).Ue));
        r.field(3, num(d, set.Group2(wall).Shita));
        r.field(30, "(" + set.Group3(wall).Mei + ")");
        r.field(4, num(d, set.Group3(wall).Ue));
        r.field(5, num(d, set.Group3(wall).Shita));
    } else if (wall == 3) {
        r.block("完側荷M1.pfm");
        r.field(10, name);
        r.field(0, num(d, set.Group1(3).Ue));
        r.field(1, num(d, set.Group1(3).Shita));
        r.field(2, num(d, set.Group2(3).Ue));
        r.field(3, num(d, set.Group2(3).Shita));
    } else {
        r.block("完側荷M1.pfm");
        r.field(10, name);
        r.field(0, num(d, rear.inner.Ue));
        r.field(1, num(d, rear.inner.Shita));
        r.field(2, num(d, rear.outerUe));
        r.field(3, num(d, rear.outerShita));
    }
}

}  // namespace

SokuhekiKajuuMatome Cal_SokuhekiKajuuMatome(const DesignData& d) {
    namespace KTi = SekkeiKajuuTiIchi;
    SokuhekiKajuuMatome m;
    m.siyou = d.SekkeiHouhou == SekkeiHouhouKbn::Genkai;
    m.rear[0] = rearWall(d, d.SokuhekiKajuu(1), KTi::DoatsuUchi, KTi::DoatsuSoto);
    if (m.siyou)
        m.rear[1] = rearWall(d, d.SokuhekiKajuu(2), KTi::DoatsuUchiSiyou, KTi::DoatsuSotoSiyou);

    // Earthquake set: only the walls that carry a seismic load.
    const data::SokuhekiKajuuRec& eq = d.SokuhekiKajuu(3);
    m.jishin[0] = carries(eq.Group1(0), 1e-5);
    m.jishin[1] = carries(eq.Group1(1), 1e-5);
    m.jishin[2] = carries(eq.Group1(2), 1e-5);
    for (int slot : {KTi::DoatsuUchiJishin, KTi::DoatsuUchiJishin + 1, KTi::DoatsuSotoJishin,
                     KTi::DoatsuSotoJishin + 1})
        if (std::fabs(d.SekkeiKajuuTi(slot)) > 1e-5) m.jishin[2] = true;
    if (m.jishin[2]) m.rear[2] = rearWall(d, eq, KTi::DoatsuUchiJishin, KTi::DoatsuSotoJishin);
    return m;
}

void Set_SokuhekiKajuuMatome(DesignData& d, const SokuhekiKajuuMatome& m) {
    storeRearWall(d.SokuhekiKajuu(1), m.rear[0]);
    if (m.siyou) storeRearWall(d.SokuhekiKajuu(2), m.rear[1]);
    if (m.jishin[2]) storeRearWall(d.SokuhekiKajuu(3), m.rear[2]);
    d.JishinKajuuAri = m.jishinKajuuAri() ? 1 : 0;
}

void Write_SokuhekiKajuuMatome(ReportFile& r, const DesignData& d, const SokuhekiKajuuMatome& m,
                               int head) {
    r.heading(2, "側壁－設計荷重のまとめ");
    r.pageBlock("1行.pfm");

    if (m.siyou) {
        r.block("1行.pfm");
        r.field(0, "      終局時");
    }
    for (int wall : wallOrder(head))
        writeWallBlock(r, d, d.SokuhekiKajuu(1), m.rear[0], wall, head);

    if (m.siyou) {
        r.block("1行.pfm");
        r.field(0, "      使用時");
        for (int wall : wallOrder(head))
            writeWallBlock(r, d, d.SokuhekiKajuu(2), m.rear[1], wall, head);
    }

    const data::SokuhekiKajuuRec& eq = d.SokuhekiKajuu(3);
    const std::string header = "      " + d.JishinjiName;
    auto seismicBlock = [&](int wall) {
        r.block("完側荷M1.pfm");
        r.field(10, summaryWallName(d, wall, head));
        r.field(0, num(d, eq.Group1(wall).Ue));
        r.field(1, num(d, eq.Group1(wall).Shita));
        r.field(20, "");
        r.field(2, num(d, 0.0));
        r.field(3, num(d, 0.0));
    };
    // The first wall that carries one opens the set with its header, the
    // wall normal to the face line on a new page.
    if (m.jishin[0]) {
        r.pageBlock("1行.pfm");
        r.field(0, header);
        seismicBlock(0);
    }
    if (m.jishin[1]) {
        if (!m.jishin[0]) {
            r.block("1行.pfm");
            r.field(0, header);
        }
        seismicBlock(1);
    }
    if (m.jishin[2]) {
        if (!m.jishin[0] && !m.jishin[1]) {
            r.block("1行.pfm");
            r.field(0, header);
        }
        r.block("完側荷M1.pfm");
        r.field(10, summaryWallName(d, 2, head));
        r.field(0, num(d, m.rear[2].inner.Ue));
        r.field(1, num(d, m.rear[2].inner.Shita));
        r.field(2, num(d, m.rear[2].outerUe));
        r.field(3, num(d, m.rear[2].outerShita));
    }
}

void Out_SokuhekiKajuuMatome(DesignData& d, ReportFile& r, int head) {
    const SokuhekiKajuuMatome m = Cal_SokuhekiKajuuMatome(d);
    Set_SokuhekiKajuuMatome(d, m);
    Write_SokuhekiKajuuMatome(r, d, m, head);
}

void Out_SokuhekiKajuuMatome2007(const DesignData& d, ReportFile& r, int head) {
    auto value = [&](int field, const char* end, double v) {
        r.field(field, std::string(end) + " = " + num(d, v) + "(kN/m$U2$Z)");
    };
    auto pair = [&](int fTop, double top, double bottom) {
        value(fTop, "上", top);
        value(fTop + 1, "下", bottom);
    };
    auto outer = [&](const data::SokuhekiKajuuRec& set, int wall) {
        if (carries(set.Group3(wall), 0.0001)) {
            r.field(20, "外側その１(" + set.Group2(wall).Mei + ")");
            pair(4, set.Group2(wall).Ue, set.Group2(wall).Shita);
            r.field(30, "外側その２(" + set.Group3(wall).Mei + ")");
            pair(6, set.Group3(wall).Ue, set.Group3(wall).Shita);
        } else {
            r.field(20, "外側");
            pair(4, set.Group2(wall).Ue, set.Group2(wall).Shita);
        }
    };

    r.heading(2, "側壁－設計荷重のまとめ");
    r.pageBlock("1行.pfm");
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Genkai) {
        r.block("1行.pfm");
        r.field(0, "  終局時");
    }
    const data::SokuhekiKajuuRec& ult = d.SokuhekiKajuu(1);
    const data::SokuhekiKajuuRec& ser = d.SokuhekiKajuu(2);
    const data::SokuhekiKajuuRec& eq = d.SokuhekiKajuu(3);
    for (int wall : wallOrder(head)) {
        r.block("1行.pfm");
        r.field(0, "   " + summaryWallName(d, wall, head));
        r.block("完側荷2007.pfm");
        r.field(10, "内側");
        pair(0, ult.Group1(wall).Ue, ult.Group1(wall).Shita);
        outer(ult, wall);
        if (carries(eq.Group1(wall), 1e-5)) {
            r.block("完側荷2007.pfm");
            r.field(10, "内側(レベル1,2地震動)");
            pair(0, eq.Group1(wall).Ue, eq.Group1(wall).Shita);
        }
    }

    r.block("2行.pfm");
    r.field(1, "  使用時");
    for (int wall : wallOrder(head)) {
        r.block("1行.pfm");
        r.field(0, "   " + summaryWallName(d, wall, head));
        r.block("完側荷2007.pfm");
        r.field(10, "内側");
        // Without an inner load of its own the persistent calm-sea load shows.
        const KajuuChiRec& inner =
            carries(ser.Group1(wall), 0.0001) ? ser.Group1(wall) : ser.Group6(wall);
        pair(0, inner.Ue, inner.Shita);
        outer(ser, wall);
        if (carries(ser.Group6(wall), 1e-5)) {
            r.block("完側荷2007.pfm");
            r.field(10, "内側(永続状態－静穏時)");
            pair(0, ser.Group6(wall).Ue, ser.Group6(wall).Shita);
        }
    }
}

}  // namespace zuv::loads
