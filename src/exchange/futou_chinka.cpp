#include "exchange/futou_chinka.h"

#include <array>
#include <string>

#include "platform/cp932.h"
#include "platform/file_ops.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/units.h"
#include "platform/utf8_text.h"
#include "platform/vb_number.h"

namespace zuv::exchange {

using data::DesignData;
using namespace data::codes;

namespace {

// The number at the start of a control's text (0 when there is none).
double num(const std::string& text) { return Val(text); }

// Roman labels of the moment lines 1 to 5 (plain apostrophes).
constexpr std::array<const char*, 5> kLineLabel = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ'", "Ⅲ'"};

// State of a rebar cell of set 0: 1 decided by the serviceability limit
// state, plus 2 arranged at double pitch (the two low flag bits).
int cellState(const DesignData& d, int point, int line, int m) {
    return d.HaikinFlag(point, line, m, 0) & 3;
}

void valueRecord(RecordWriter& out, double v, const char* label) {
    out.writeDouble(v).writeString(label).endRecord();
}
void intRecord(RecordWriter& out, long long v, const char* label) {
    out.writeInt(v).writeString(label).endRecord();
}
void line(RecordWriter& out, const std::string& text) { out.writeString(text).endRecord(); }

// The three rows of one moment line of a location: states, main bars, second bars.
void cellRows(RecordWriter& out, const DesignData& d, int m, int line, int points) {
    out.writeString(kLineLabel[line - 1]).writeString("状態");
    for (int p = 1; p <= points; ++p) out.writeDouble(cellState(d, p, line, m));
    out.endRecord();
    out.writeString("").writeString("主筋");
    for (int p = 1; p <= points; ++p) out.writeInt(d.HaikinKei(p, line, m, 0));
    out.endRecord();
    out.writeString("").writeString("副筋");
    for (int p = 1; p <= points; ++p) out.writeInt(d.HaikinKei2(p, line, m, 0));
    out.endRecord();
}

void location(RecordWriter& out, const DesignData& d, int m, const char* kind, int lines,
              int points) {
    line(out, kind);
    out.writeString("ローマ数字／算数字").writeString("内容");
    for (int p = 1; p <= points; ++p) out.writeString(std::to_string(p));
    out.endRecord();
    for (int l = 1; l <= lines; ++l) cellRows(out, d, m, l, points);
}

void writeHead(RecordWriter& out, const DesignData& d, const data::ControlSnapshot& c) {
    intRecord(out, kFtrVersion, "ファイルバージョン");
    intRecord(out, d.Kouzou, "1:係船岸、2:防波堤");
    intRecord(out, CInt(num(c.cbo_T1)), "法線平行方向室数");
    intRecord(out, CInt(num(c.cbo_T2)), "法線直角方向室数");
    valueRecord(out, num(c.T6), "端室法線平行方向内のり(m)");
    valueRecord(out, num(c.T7), "端室法線直角方向内のり(m)");
    valueRecord(out, num(c.T8), "中央室法線平行方向内のり(m)");
    valueRecord(out, num(c.T9), "中央室法線直角方向内のり(m)");
    valueRecord(out, num(c.T4), "ケーソン天端(m)");
    valueRecord(out, num(c.T5), "ケーソン下端(m)");
    valueRecord(out, num(c.T11[0]), "前壁厚(m)");
    valueRecord(out, num(c.T11[1]), "後壁厚(m)");
    valueRecord(out, num(c.T11[2]), "側壁厚(m)");
    valueRecord(out, num(c.T12), "隔壁厚(m)");
    valueRecord(out, num(c.T13), "底版厚(m)");
    valueRecord(out, num(c.T72), "ふた厚(m)");
    valueRecord(out, num(c.T10), "ハンチ(m)");
    valueRecord(out, c.Cbo_F, "フーチングタイプ");
    valueRecord(out, num(c.T14), "フーチング幅(m)");
    valueRecord(out, num(c.T16), "フーチング付根高(m)");
    valueRecord(out, num(c.T15), "フーチング先端高(m)");
    valueRecord(out, num(c.T17), "フーチングハンチ(m)");
    line(out, "かぶり(m)");
    for (const char* s :
         {"側壁外側", "側壁内側", "底版下側", "底版上側", "フーチング下側", "フーチング上側"})
        out.writeString(s);
    out.endRecord();
    // The covers are entered in cm and handed over in m.
    for (const auto& t : c.T_ka) out.writeDouble(data::Cal_Marume(d, cmToM(num(t)), 0.001, 0));
    out.endRecord();
    intRecord(out, c.opt_p1, "鉄筋ピッチ(1:25cm,2:30cm,3:20cm)");
    intRecord(out, c.oM == 1 ? 6 : 8, "モーメント分割数(6or8)");
    intRecord(out, c.OTH, "底版の鉄筋の配筋順(1:法線直角方向鉄筋が外側、2:法線平行方向鉄筋が外側)");
    intRecord(out, c.O_marume, "丸め方法(1:五捨五入、2:四捨五入)");
    for (int i = 1; i <= 3; ++i) out.writeDouble(d.KihonJouken.KyoyouOuryoku(i));
    out.writeString("許容応力度－ケーソン本体用(不等沈下初回計算時の初期値に使用する)(kN/mm)");
    out.endRecord();
}

// Kind of a side-wall bar layer by its location modulo 4.
const char* wallLayer(int m) {
    switch (m % 4) {
        case 1: return "水平方向内側鉄筋";
        case 2: return "水平方向外側鉄筋";
        case 3: return "鉛直方向内側鉄筋";
        default: return "鉛直方向外側鉄筋";
    }
}

void writeRebarBlock(RecordWriter& out, const DesignData& d) {
    line(out, "配筋データ開始");
    line(out, "状態=1or3:使用限界で決定、2or3:倍ピッチでの配筋");

    // Side walls, by the current numbering of the rebar locations: the
    // perpendicular wall's seaward part 1 to 4 and landward part 5 to 8, the
    // front wall 9 to 12 and the rear wall 17 to 20.
    line(out,
         "側壁(算数字:分割数に関わらず常に1～9、ローマ数字:方向に関わらず常にⅠ、Ⅱ、Ⅲ、Ⅰ'、Ⅲ'"
         "とする)");
    struct Wall {
        const char* heading;
        int first;
    };
    constexpr std::array<Wall, 4> walls = {{{"法線直角方向側壁港外側(海側)", 1},
                                            {"法線直角方向側壁港内側(陸側)", 5},
                                            {"法線平行方向側壁港外側(海側)", 9},
                                            {"法線平行方向側壁港内側(陸側)", 17}}};
    for (const auto& w : walls) {
        line(out, w.heading);
        for (int m = w.first; m < w.first + 4; ++m) location(out, d, m, wallLayer(m), 5, 9);
    }

    // Partition walls, always both directions.
    line(out,
         "隔壁(算数字:分割数に関わらず常に1～9、ローマ数字:"
         "方向に関わらず常にⅠ、Ⅱ、Ⅲとする、隔壁が存在しなくても両方向出力)");
    for (int m = 43; m <= 46; ++m) {
        if (m == 43) line(out, "法線直角方向隔壁");
        if (m == 45) line(out, "法線平行方向隔壁");
        location(out, d, m, m % 2 == 1 ? "水平方向鉄筋" : "鉛直方向鉄筋", 3, 9);
    }

    // Bottom slab, the rooms across the face line from the seaward one.
    line(out,
         "底版(算数字:常に1～5、ローマ数字:"
         "方向に関わらず常にⅠ、Ⅱ、Ⅲとする、法線直角方向室数分、港外側(海側)がA室)");
    constexpr std::array<const char*, 4> slabLayer = {
        "法線直角方向上側配筋用", "法線直角方向下側配筋用", "法線平行方向上側配筋用",
        "法線平行方向下側配筋用"};
    const int rooms = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    for (int j = 1; j <= rooms; ++j) {
        line(out, std::string(1, static_cast<char>('A' + j - 1)) + "室");
        for (int k = 0; k < 4; ++k) location(out, d, 51 + 4 * (j - 1) + k, slabLayer[k], 3, 5);
    }

    // Footing (location 0), always: line 1 the seaward, line 2 the landward
    // footing; point 1 the upper, point 2 the lower bars.
    line(out, "フーチング(なくても常に出力)");
    line(out, "港外側(海側)フーチング");
    out.writeString("").writeString("").writeString("港外上側").writeString("港外下側");
    out.writeString("港内上側").writeString("港内下側").endRecord();
    constexpr std::array<std::array<int, 2>, 4> cells = {{{1, 1}, {2, 1}, {1, 2}, {2, 2}}};
    out.writeString("").writeString("状態");
    for (const auto& [p, l] : cells) out.writeDouble(cellState(d, p, l, 0));
    out.endRecord();
    out.writeString("").writeString("主筋");
    for (const auto& [p, l] : cells) out.writeInt(d.HaikinKei(p, l, 0, 0));
    out.endRecord();
    // This row has no leading empty field.
    out.writeString("副筋");
    for (const auto& [p, l] : cells) out.writeInt(d.HaikinKei2(p, l, 0, 0));
    out.endRecord();

    line(out, "フーチングのせん断補強");
    out.writeString("補強筋の呼径").writeString("間隔(mm)").writeString("本数");
    out.writeString("部材軸とのなす角度(度)").endRecord();
    for (int i = 1; i <= 2; ++i) {
        const auto& s = d.SendanHokyou(i);
        out.writeInt(s.Kei).writeDouble(s.Kankaku).writeDouble(s.Honsuu).writeDouble(s.Kakudo);
        out.endRecord();
    }
}

// The settlement program opens the file whose name DataPath.Dat reads back
// as in code page 932. A character that code page 932 holds only as a
// look-alike (〜 U+301C reads back as ～ U+FF5E, − U+2212 as － U+FF0D)
// would send it to another file: none, or another caisson's hand-over of
// that name lying beside. Such a name is refused, naming the character.
void checkNameReadsBack(const std::string& name, const std::filesystem::path& pointer) {
    (void)toCp932(name, pointer.string());  // a character it cannot hold at all
    for (const std::string& ch : utf8Characters(name)) {
        const std::string back = fromCp932(toCp932(ch));
        if (back != ch)
            throw RuntimeError(ErrorKind::BadData,
                               "不等沈下の引渡しファイル名 \"" + name + "\" の文字 \"" + ch +
                                   "\" はシフト JIS（CP932）で \"" + back +
                                   "\" として読まれ、別のファイルを指すため、ファイル " +
                                   pointer.string() +
                                   " に書き込めません。データファイルを別の名前で保存して"
                                   "ください");
    }
}

}  // namespace

std::filesystem::path futouChinkaPath(const DesignData& d) {
    std::filesystem::path p = d.DataFileBase;
    p += ".FTR";
    return p;
}

void Write_FutouChinkaData(const DesignData& d, const data::ControlSnapshot& controls) {
    if (d.DataFileBase.empty())
        throw RuntimeError(
            ErrorKind::FileError,
            "データファイルが保存されていないため、不等沈下の引渡しファイルを作成できません。"
            "データを保存してから実行してください。");
    if (d.Shitsusuu(ShitsusuuIchi::Chokkaku) < 1 || d.Shitsusuu(ShitsusuuIchi::Chokkaku) > 8)
        throw RuntimeError(ErrorKind::BadData,
                           "法線直角方向室数 " +
                               std::to_string(d.Shitsusuu(ShitsusuuIchi::Chokkaku)) +
                               " が 1～8 の範囲にありません");
    // Each file replaces the one of its name in another letter case (the
    // "X.Ftr" that a save under a new name replaced, a "datapath.dat"), and
    // the pointer names the hand-over so: written beside it, a second
    // hand-over of the data file would stand next to the first, the one the
    // settlement program reads chosen by the letter case of the name.
    const std::filesystem::path ftrName = futouChinkaPath(d);
    const std::filesystem::path ftr = existingInAnyCase(ftrName).value_or(ftrName);
    const std::filesystem::path pointerName = d.AppPath / kDataPathDat;
    const std::filesystem::path pointerFile = existingInAnyCase(pointerName).value_or(pointerName);
    // The pointer is composed first: a name it cannot hold stops the command
    // before the hand-over is written.
    checkNameReadsBack(ftr.string(), pointerFile);
    RecordWriter pointer(pointerFile);
    pointer.writeString(ftr.string()).endRecord();
    // Beside the data file, and like it saved where a link of its name leads;
    // the pointer in the work folder replaces whatever stands under its name.
    RecordWriter out(linkedFile(ftr));
    writeHead(out, d, controls);
    writeRebarBlock(out, d);
    out.close();
    pointer.close();
}

}  // namespace zuv::exchange
