/*
 * Shared helpers for the side-wall load reports: report texts in the design's decimals, the split
 * of the lid into a submerged and a dry part for a given front water level, a guarded
 * interpolation, a guarded conversion of a total load over a height, and writers for the fixed
 * report blocks. Each writer first opens a template with block() and then fills numbered fields,
 * so the fields land in the block opened just before them.
 */
#include "loads/side_wall_common.h"

#include <cmath>

#include "data/number_text.h"
#include "platform/runtime_error.h"

namespace zuv::loads::detail {

using namespace data::codes;

std::string fkLoad(const DesignData& d, int width, double value) {
    return data::FormatKeta(width, d.KetaKajuu, value);
}

std::string factorText(double value) {
    // KetaOfValue is asked with 1 as its second argument. A result of 1 prints through the pattern
    // "0.0"; any other count prints fixed-point with that many decimals.
    const int decimals = data::KetaOfValue(value, 1);
    return decimals == 1 ? data::Format(value, "0.0") : data::formatFixed(value, decimals);
}

std::string heldText(int width, int decimals, double value) {
    return data::FormatKetaOfValue(width, decimals, value);
}

LidState lidState(const DesignData& d, double frontLevel) {
    const double zi = d.Hyoukou(HyoukouIchi::NaibuSuii);
    const double t = d.Sunpou(SunpouIchi::Futa);
    const double gLid = d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Futa);
    const double gSea = d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui);
    LidState s;
    // The lid counts as under water only when the front water stands above the internal water
    // level at the lid's base and the lid-weight switch is not Kuuchuu. Otherwise the whole lid is
    // dry (D2).
    if (frontLevel > zi && d.FutaJuuryouSw != FutaJuuryouKbn::Kuuchuu) {
        if (zi + t <= frontLevel) {
            // The whole lid lies under the front water.
            s.tSub = t;
            s.gammaSub = gLid - gSea;
            s.sketch = "D1.pfm";
        } else {
            // The front water stands within the lid.
            s.tSub = frontLevel - zi;
            s.gammaSub = gLid - gSea;
            s.tDry = t - s.tSub;
            s.gammaDry = gLid;
            s.sketch = "D3.pfm";
        }
    } else {
        s.tDry = t;
        s.gammaDry = gLid;
        s.sketch = "D2.pfm";
    }
    return s;
}

double interpolate(double y1, double y2, double x1, double x2, double x, std::string_view what) {
    // Levels closer than 1e-7 count as coinciding, which keeps the division below away from a zero
    // denominator.
    if (std::fabs(x2 - x1) < 1e-7) {
        if (std::fabs(y2 - y1) < 1e-7) return y1;
        throw RuntimeError(ErrorKind::DivisionByZero,
                           std::string(what) + ": 同じ高さに異なる値があり補間できません");
    }
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double perHeight(double total, double h, std::string_view what) {
    // The negated comparison also sends a NaN height to the error. Heights up to 0.0005 m count as
    // zero.
    if (!(h > 0.0005)) {
        throw RuntimeError(
            ErrorKind::DivisionByZero,
            std::string(what) + ": 側壁の作用高さが0以下のため設計荷重に換算できません");
    }
    return total / h;
}

void writeConversionRule(ReportFile& r, std::string_view block) {
    r.block(block);
    r.field(1, "       設計荷重");
    r.field(2, "        合計荷重と荷重面積が等しくなるような等分布荷重及び三角形分布荷重に");
    r.field(3, "        換算して設計荷重とする");
}

void writeFillHeading(ReportFile& r, const DesignData& d) {
    r.block("D01.pfm");
    r.field(0, heldText(5, 2, d.ChuuzumeSeishiDoatsuKeisuu));
}

void writeFillSketch(ReportFile& r, const DesignData& d, const FillSketch& s) {
    const int KK = d.KetaKajuu;
    // The fields land in the sketch block chosen by lidState. The submerged pair (1, 2) and the
    // dry pair (60, 61) are both written, so the missing part prints its zero defaults.
    r.block(s.lid.sketch);
    r.field(90, 7, s.surchargeDecimals, s.qWall);
    r.field(91, 7, s.surchargeDecimals, s.qRoom);
    r.field(0, heldText(5, 2, d.ChuuzumeSeishiDoatsuKeisuu));
    r.field(1, 5, 3, s.lid.tSub);
    r.field(2, heldText(6, 2, s.lid.gammaSub));
    r.field(60, 5, 3, s.lid.tDry);
    r.field(61, heldText(6, 2, s.lid.gammaDry));
    r.field(3, 8, KK, s.D1);
    r.field(4, 6, 3, s.L);
    r.field(5, heldText(6, 2, d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu)));
    r.field(6, 8, KK, s.D2);
    r.field(11, 7, 3, s.rest);
    r.field(50, 8, KK, s.area);
}

void writeWaterPressure(ReportFile& r, const DesignData& d, const WaterBlock& w) {
    using data::FormatKetaKakko;
    const int KK = d.KetaKajuu;
    r.block(w.tpl);
    // The symbol heads the block and names its pressure at the slab (the
    // value ΔS = S' － S puts in).
    r.field(70, w.symbol);
    r.field(70, w.symbol);
    r.field(40, FormatKetaKakko(8, KK, w.p));
    r.field(50, 8, KK, w.p);
    r.field(13, FormatKetaKakko(8, 3, w.head));
    r.field(60, FormatKetaKakko(8, 3, std::fabs(w.head)));
    r.field(14, 8, 3, w.constant);
    r.field(41, 8, KK, w.total);
    r.field(8, heldText(6, 2, d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui)));
    r.field(20, FormatKetaKakko(8, 3, w.headInside));
    // The trough fields are written only when a trough is given.
    if (w.trough) {
        r.field(30, 6, 3, w.trough->HD);
        r.field(80, w.trough->divisor);
        r.field(90, 6, 3, w.trough->drop);
    }
    // The positive part of the total, named by the block's symbol ("AS+",
    // "AS'+", "ASr+"): the value the sums of the totals take (AΔS = AS'+ －
    // AS+, γS・AS+ + …). Without a negative pressure it is the whole total.
    const std::string positive = "A" + std::string(w.symbol) + "+";
    // Without clipping, the positive total goes into the current block. With clipping, a separate
    // S3 block follows holding the pressure counted as 0 and its resultant.
    if (!w.clipped) {
        r.field(52, positive);
        r.field(51, 8, KK, w.totalClipped);
        return;
    }
    r.block("S3.pfm");
    r.field(70, w.symbol);
    r.field(10, 8, KK, w.pClipped);
    r.field(51, 8, KK, w.totalClipped);
    r.field(52, positive);
}

}  // namespace zuv::loads::detail
