/*
 * Writes the moment check CSV files by appending one block per call to Chk_Mo_Te.csv for
 * bottom-slab rooms (BanKbn::Shihen4) or to Chk_Mo_So.csv for every other kind. Each block is a
 * title record, a header record of column names, then one record per grid point, line by line and
 * point N down to 1, each named like "Ⅱ-3" by rowLabel. Out_CsvMomentAll drives Out_CsvMomentRow
 * over every side-wall and slab rebar location. The span helpers pick the governing span of a wall
 * or room, the larger or the smaller by LySaiyou. Chk_MomentAri tells whether any table holds a
 * non-zero moment.
 */
#include "moments/moment_check_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "data/room_layout.h"
#include "platform/record_file.h"
#include "platform/text_file.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

// Indexed by line number 1..5, with index 0 unused so a line number indexes directly; 4 and 5 are
// the corrected lines.
const char* const kLineName[] = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ'", "Ⅲ'"};

std::string rowLabel(int line, int point) {
    return std::string(kLineName[line]) + "-" + std::to_string(point);
}

std::filesystem::path checkFile(const DesignData& d, BanKbn kind) {
    // Only Shihen4 goes to the slab file; every other kind, Kakuheki included, goes to the wall
    // file.
    return d.AppPath / (kind == BanKbn::Shihen4 ? kChkMoTe : kChkMoSo);
}

int pointsOf(const DesignData& d, BanKbn kind) {
    // Must agree with gridPoints in panel_moment.cpp: 5 points for Shihen4, else for example 7
    // with six divisions.
    return kind == BanKbn::Shihen4 ? 5 : d.MomentBunkatsu + 1;
}

// Appends a block of records to a check file (Print # For Append): the block
// is composed whole before it is written, in one write at the end of the
// file. The calculation deletes the file before its first block.
void appendTo(const std::filesystem::path& file, const std::function<void(RecordWriter&)>& block) {
    RecordWriter w(file);
    block(w);
    w.closeAppending();
}

}  // namespace

std::string_view csvStateName(int joutai) {
    switch (joutai) {
        case 1: return "許or終";
        case 2: return "使";
        case 3: return "地";
        case 4: return "使圧応";
        // State 0 and any unknown state give an empty name, so the title then starts with "-".
        default: return "";
    }
}

void Out_CsvMoment(const DesignData& d, BanKbn kind, std::string_view label,
                   const MomentHyouRec& tableA, const MomentHyouRec& tableB, int joutai,
                   int futatsu) {
    const int n = pointsOf(d, kind);
    appendTo(checkFile(d, kind), [&](RecordWriter& w) {
        w.writeString(std::string(csvStateName(joutai)) + "-" + std::string(label));
        w.endRecord();
        // With futatsu 0 tableB is never read.
        if (futatsu == 0) {
            w.writeString("MX").writeString("MY");
        } else {
            // Table B's columns come before table A's, so MX2 holds tableB.MX and MX1 holds
            // tableA.MX.
            w.writeString("MX2").writeString("MX1").writeString("MY2").writeString("MY1");
        }
        w.endRecord();
        for (int line = 1; line <= 3; ++line) {
            // Points run from N down to 1, from the P1 edge to the P2 edge, for each of lines Ⅰ..Ⅲ
            // only.
            for (int p = n; p >= 1; --p) {
                const auto& a = tableA.Ten(p, line);
                const auto& b = tableB.Ten(p, line);
                w.writeString(rowLabel(line, p));
                if (futatsu == 0)
                    w.writeDouble(a.MX).writeDouble(a.MY);
                else
                    w.writeDouble(b.MX).writeDouble(a.MX).writeDouble(b.MY).writeDouble(a.MY);
                w.endRecord();
            }
        }
    });
}

void Out_CsvFutsuriai(const DesignData& d, std::string_view label, const MomentHyouRec& tableA,
                      const MomentHyouRec& tableB, int joutai) {
    appendTo(d.AppPath / kChkMoSo, [&](RecordWriter& w) {
        w.writeString("不釣合-" + std::string(csvStateName(joutai)) + "-" + std::string(label));
        w.endRecord();
        w.writeString("MX1").writeString("MX2");
        w.endRecord();
        for (int line = 4; line <= 5; ++line) {
            // The point count is always the side-wall one, as this block always goes to
            // Chk_Mo_So.csv.
            for (int p = d.MomentBunkatsu + 1; p >= 1; --p) {
                w.writeString(rowLabel(line, p))
                    .writeDouble(tableA.Ten(p, line).MY)
                    .writeDouble(tableB.Ten(p, line).MY);
                w.endRecord();
            }
        }
    });
}

void Out_CsvMomentRow(const DesignData& d, BanKbn kind, int lineSuu, int seibun, int ichi,
                      int joutai, int houkou) {
    const int n = pointsOf(d, kind);
    appendTo(checkFile(d, kind), [&](RecordWriter& w) {
        // houkou 0 takes the location name from HaikinName, any other value from HaikinNameTei.
        w.writeString(csvStateName(joutai))
            .writeString(houkou == 0 ? d.HaikinName(ichi) : d.HaikinNameTei(ichi));
        w.endRecord();
        w.writeString(seibun == 1 ? "MX" : "MY");
        w.endRecord();
        for (int line = 1; line <= lineSuu; ++line) {
            for (int p = n; p >= 1; --p) {
                w.writeString(rowLabel(line, p));
                const auto& m = d.HaikinMoment(p, line, ichi, joutai, houkou);
                // A point with no stored moment gets an empty field, so the columns of the rows
                // stay aligned.
                if (m)
                    w.writeDouble(*m);
                else
                    w.writeEmpty();
                w.endRecord();
            }
        }
    });
}

void Out_CsvMomentAll(const DesignData& d) {
    // Limit-state design (Genkai) writes states 1 and 2; any other method writes state 1 only.
    const int lastState = d.SekkeiHouhou == SekkeiHouhouKbn::Genkai ? 2 : 1;
    for (int joutai = 1; joutai <= lastState; ++joutai) {
        // Eight groups of four wall locations: for j = 1, locations 1 and 2 are MY over five lines
        // and 3 and 4 are MX over lines Ⅰ..Ⅲ; j = 8 ends at location 32.
        for (int j = 1; j <= 8; ++j) {
            Out_CsvMomentRow(d, BanKbn::Sanpen, 5, 2, 4 * j - 3, joutai, 0);
            Out_CsvMomentRow(d, BanKbn::Sanpen, 5, 2, 4 * j - 2, joutai, 0);
            Out_CsvMomentRow(d, BanKbn::Sanpen, 3, 1, 4 * j - 1, joutai, 0);
            Out_CsvMomentRow(d, BanKbn::Sanpen, 3, 1, 4 * j, joutai, 0);
        }
        // Room i takes locations 47 + 4i to 50 + 4i, so room 1 gives 51..54: two MX then two MY,
        // over lines Ⅰ..Ⅲ.
        const auto slab = [&](int rooms, int houkou) {
            for (int i = 1; i <= rooms; ++i) {
                Out_CsvMomentRow(d, BanKbn::Shihen4, 3, 1, 47 + 4 * i, joutai, houkou);
                Out_CsvMomentRow(d, BanKbn::Shihen4, 3, 1, 48 + 4 * i, joutai, houkou);
                Out_CsvMomentRow(d, BanKbn::Shihen4, 3, 2, 49 + 4 * i, joutai, houkou);
                Out_CsvMomentRow(d, BanKbn::Shihen4, 3, 2, 50 + 4 * i, joutai, houkou);
            }
        };
        slab(d.Shitsusuu(ShitsusuuIchi::Chokkaku), 0);
        // The rooms of the other direction, with houkou 1, are written only when Teitou is set.
        if (d.Teitou == TeitouKbn::Teitou) slab(d.Shitsusuu(ShitsusuuIchi::Heiko), 1);
    }
}

SokuhekiSpan Get_SokuhekiSpan(const DesignData& d, int heki) {
    SokuhekiSpan s;
    // The wall height is the same for every wall; only the span depends on heki.
    s.takasa = d.Hyoukou(HyoukouIchi::HekiTaka);
    const bool smaller = d.LySaiyou == LySaiyouKbn::Chiisai;
    // Chiisai takes the smaller span, any other setting the larger; for spans 4.0 and 5.5, Chiisai
    // gives 4.0.
    const auto pick = [&](double a, double b) { return smaller ? std::min(a, b) : std::max(a, b); };
    // Walls 1 and 2 compare two spans; any other heki value, 0 and 3 included, compares three.
    if (heki == 1 || heki == 2)
        s.span = pick(d.Sunpou(SunpouIchi::SpanHashiHeiko), d.Sunpou(SunpouIchi::SpanNakaHeiko));
    else
        s.span = pick(
            pick(d.Sunpou(SunpouIchi::SpanZenChokkaku), d.Sunpou(SunpouIchi::SpanNakaChokkaku)),
            d.Sunpou(SunpouIchi::SpanKouChokkaku));
    return s;
}

HekiSpan Get_HekiSpan(const DesignData& d, int heya, int houkou) {
    HekiSpan s;
    // c is the room count in this direction, which decides which room is an end room.
    const int c = data::Get_Shitsusuu(d, houkou);
    const bool smaller = d.LySaiyou == LySaiyouKbn::Chiisai;
    const auto pick = [&](double a, double b) { return smaller ? std::min(a, b) : std::max(a, b); };
    // Along the face line, room 1 and room c take the end span and the rooms between take the
    // middle span.
    if (houkou != 0) {
        s.lx = (heya == 1 || heya == c) ? d.Sunpou(SunpouIchi::SpanHashiHeiko)
                                        : d.Sunpou(SunpouIchi::SpanNakaHeiko);
        s.ly = pick(
            pick(d.Sunpou(SunpouIchi::SpanZenChokkaku), d.Sunpou(SunpouIchi::SpanNakaChokkaku)),
            d.Sunpou(SunpouIchi::SpanKouChokkaku));
    } else {
        // Across it, room 1 takes the front span and room c the rear span, and any other room the
        // middle span; with one room, room 1 takes the front span.
        s.lx = heya == 1 ? d.Sunpou(SunpouIchi::SpanZenChokkaku)
                         : (heya == c ? d.Sunpou(SunpouIchi::SpanKouChokkaku)
                                      : d.Sunpou(SunpouIchi::SpanNakaChokkaku));
        s.ly = pick(d.Sunpou(SunpouIchi::SpanHashiHeiko), d.Sunpou(SunpouIchi::SpanNakaHeiko));
    }
    return s;
}

int Chk_MomentAri(const MomentHyouRec* tables, int count) {
    for (int t = 0; t < count; ++t)
        for (int p = 1; p <= 9; ++p)
            for (int line = 1; line <= 5; ++line) {
                const auto& c = tables[t].Ten(p, line);
                // A value counts from a magnitude of 1e-6, so rounding residue below that reads as
                // no moment; the scan stops at the first hit.
                if (std::abs(c.MX) >= 1e-6 || std::abs(c.MY) >= 1e-6) return 1;
            }
    return 0;
}

}  // namespace zuv::moments
