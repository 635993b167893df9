#include "design/limit_state/k4_layout.h"

#include <array>

#include "data/not_computed.h"
#include "data/number_text.h"
#include "data/rebar_names.h"
#include "data/room_layout.h"
#include "design/limit_state/section_checks.h"
#include "platform/file_type.h"
#include "platform/runtime_error.h"

namespace zuv::design::k4 {

using data::DesignData;

bool isSideWallHorizontal(int location) {
    switch (location) {
        case 1:
        case 2:
        case 5:
        case 6:
        case 9:
        case 10:
        case 13:
        case 14:
        case 17:
        case 18:
        case 21:
        case 22:
        case 25:
        case 26:
        case 29:
        case 30: return true;
        default: return false;
    }
}

namespace {

// The room count along a horizontal side-wall layer: the side walls (normal
// to the face line) run across it, the front and rear walls along it.
int roomsAlong(const DesignData& d, int location) {
    switch (location) {
        case 1:
        case 2:
        case 5:
        case 6:
        case 25:
        case 26:
        case 29:
        case 30: return d.Shitsusuu(data::ShitsusuuIchi::Chokkaku);
        default: return d.Shitsusuu(data::ShitsusuuIchi::Heiko);
    }
}

}  // namespace

K4Layout k4Layout(const DesignData& d, const data::RebarLocation& at) {
    const int location = at.loc;
    if (location < 0 || location > data::HaikinIchi::TeibanLast)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "配筋位置 " + std::to_string(location) + " は範囲外です (0～82)");
    K4Layout k;
    k.exists = !(location >= 43 && location <= 46) ||
               data::hasRebarLocation(d, data::RebarLocation{location, 0});
    k.cells = at.ofCells();
    k.points = data::isSlabLocation(location) ? 5 : d.MomentBunkatsu + 1;
    k.name = data::rebarLocationName(d, at);
    k.lineCount = 3;
    if (isSideWallHorizontal(location)) {
        const int rooms = roomsAlong(d, location);
        if (rooms == 2) k.lineCount = 4;
        if (rooms > 2) k.lineCount = 5;
        k.cornerNotes = true;
        switch (k.lineCount) {
            case 3: k.columns = {4, 2, 5}; break;
            case 4: k.columns = {4, 2, 3, 5}; break;
            default: k.columns = {1, 2, 3, 4, 5}; break;
        }
    } else {
        k.columns = {1, 2, 3};
    }
    return k;
}

std::string_view lineLabel(int column) {
    static constexpr std::array<std::string_view, 6> labels = {"", "Ⅰ ", "Ⅱ ", "Ⅲ ", "Ⅰ'", "Ⅲ'"};
    if (column < 1 || column > 5)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "モーメントライン " + std::to_string(column) + " は範囲外です (1～5)");
    return labels[static_cast<std::size_t>(column)];
}

std::string rowLabel(int column, int point, bool firstOfColumn) {
    return std::string(firstOfColumn ? lineLabel(column) : "   ") + std::to_string(point);
}

std::string barText(const DesignData& d, const data::RebarCell& cell) {
    const auto [point, column, location, set] = cell;
    std::string t = "D" + std::to_string(d.HaikinKei(point, column, location, set));
    if (d.HaikinKei2(point, column, location, set) != 0)
        t += ",D" + std::to_string(d.HaikinKei2(point, column, location, set));
    return t;
}

bool hasBars(const DesignData& d, const data::RebarCell& cell) {
    const auto [point, column, location, set] = cell;
    return d.HaikinKei(point, column, location, set) > 0;
}

bool asked(const DesignData& d, const data::RebarCell& cell, int state) {
    const auto [p, l, loc, set] = cell;
    return hasBars(d, cell) && d.HaikinMoment(p, l, loc, state, set).has_value();
}

bool checked(const DesignData& d, const data::RebarCell& cell, int state) {
    return asked(d, cell, state) && data::checksMade(d, cell);
}

bool ultimateChecked(const DesignData& d, const data::RebarCell& cell, int jcase) {
    const auto [p, l, loc, set] = cell;
    if (!checked(d, cell, jcase)) return false;
    return jcase != data::JoutaiKbn::Jishin || d.HaikinMudJishinZumi(p, l, loc, set) == 1;
}

bool komeMark(DesignData& d, const data::RebarCell& cell) {
    const auto [p, l, loc, set] = cell;
    // Bars without area have no check to govern.
    if (!hasBars(d, cell) || data::barsWithoutArea(d, cell)) return false;
    switch (d.KomeMarkHyouji) {
        case data::KomeMarkKbn::Siyou: return (d.HaikinFlag(p, l, loc, set) & kSiyouBit) != 0;
        case data::KomeMarkKbn::HiShou: return Get_SyousaChk(d, cell);
        default: return false;
    }
}

void writeCornerNotes(data::ReportFile& r) {
    r.block("3行.pfm");
    r.field(1, "    注）　Ⅰ　～Ⅲ　:修正前　中間部の版");
    r.field(2, "    注）　Ⅰ’～Ⅲ’:修正後　側壁隅角部の版");
}

const char* compressionMark(double giSigmaC, double limit) {
    return giSigmaC <= limit + 1e-9 ? "≦" : "＞";
}

int chlorideFace(int location) {
    if (location == data::HaikinIchi::Footing) return 4;
    if (location >= data::HaikinIchi::KakuhekiFirst && location <= data::HaikinIchi::KakuhekiLast)
        return 5;
    const bool even = location % 2 == 0;
    if (data::isSlabLocation(location)) return even ? 2 : 3;
    return even ? 0 : 1;
}

std::string ketaOrNa(int width, int decimals, const std::optional<double>& value) {
    return data::formatKetaIfComputed(value.has_value(), width, decimals, value.value_or(0.0));
}

double divide(double a, double b, std::string_view what) {
    if (b == 0.0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "0 で除算しました (" + std::string(what) + ")");
    return a / b;
}

SyousaCheckFile::SyousaCheckFile(const std::filesystem::path& folder)
    : out_(folder / kChkSyousaGenN, Durability::Replaceable) {
    if (fileTypeOf(out_.path()) != std::filesystem::file_type::not_found)
        for (const auto& l : readTextLines(out_.path())) out_.writeLine(l);
}

void SyousaCheckFile::line(std::string_view text) { out_.writeLine(text); }

void SyousaCheckFile::value(std::string_view label, std::string_view valueText,
                            std::string_view suffix) {
    out_.write(label);
    out_.nextZone();
    out_.write(valueText);
    out_.write(suffix);
    out_.newLine();
}

void SyousaCheckFile::close() { out_.close(); }

}  // namespace zuv::design::k4
