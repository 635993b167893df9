// The settlement program's files: the pointer file DataPath.Dat and the
// hand-over file written by the main program, and the program's own data
// file (.FTW, format version 3; versions 1 and 2 are read too).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "data/codes.h"
#include "data/data_file.h"
#include "data/rounding.h"
#include "platform/file_ops.h"
#include "platform/file_type.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "settlement/settlement.h"
#include "settlement/settlement_detail.h"

namespace zuv::settlement {

namespace fs = std::filesystem;
using namespace data::codes;

namespace {

// The largest files of each kind that are read: the pointer file holds one
// path; the hand-over is a few KB with its rebar section; the program's own
// data file holds at most 100 layers.
constexpr std::uintmax_t kDataPathMaxBytes = 64u << 10;
constexpr std::uintmax_t kHandOverMaxBytes = 8u << 20;
constexpr std::uintmax_t kFtwMaxBytes = 1u << 20;
// The version of the .FTW this program writes.
constexpr int kFtwVersion = 3;
// The newest hand-over the main program writes that this program reads.
constexpr int kNewestFtrVersion = 2;
// Rooms each way of a caisson of the main program.
constexpr int kMaxRooms = 8;

// A number item. One beyond the magnitude the system stores anywhere is
// refused naming the file and its line, as the main program's readers refuse
// it: the main program never writes one, and lengths, spans and moments
// formed from it would leave the range of a double.
// A number item in quotes with more after them ("1.5"x) is refused naming the
// file and its line (readNumberAlone): the record reader would take 1.5 and
// drop the rest, and no writer of these files quotes a number.
double readNumber(RecordReader& in) {
    const int line = in.lineNumber();
    const double v = in.readNumberAlone([&] { return in.readDouble(); });
    if (const auto beyond = data::beyondStoredMagnitude(v))
        throw RuntimeError(ErrorKind::BadData, *beyond + "（ファイル " + in.name() + "、" +
                                                   std::to_string(line) + " 行目）");
    return v;
}

// One record of the hand-over file or of the program's own data file, whose
// writers write one record a line. Read field by field, a line short of a
// field took the next line's first field in its place, and every later field
// was read one place off: a label was refused as no number a line later, or
// a number went to the item before it. Its fields are taken from its own
// line: a line that ends before the record's last field, or goes on after
// it, is refused naming the line.
class LineRecord {
  public:
    explicit LineRecord(RecordReader& in) : in_(in), line_(in.lineNumber()) {}
    double number() {
        next();
        return readNumber(in_);
    }
    int16_t whole() {
        next();
        return in_.readNumberAlone([&] { return in_.readInt16(); });
    }
    // The label of a value (read and dropped).
    void label() {
        next();
        in_.skipItem();
    }
    // After the record's last field.
    void end() const {
        if (!in_.eof() && !in_.lastItemEndedLine())
            refuse("このレコードの後に、この行のレコードにない項目が続いています");
    }

  private:
    void next() {
        if (fields_++ > 0 && in_.lastItemEndedLine())
            refuse("この行のレコードの項目が足りません（" + std::to_string(fields_ - 1) +
                   " 個で行が終わっています）");
    }
    [[noreturn]] void refuse(const std::string& why) const {
        throw RuntimeError(ErrorKind::BadData, why + "（ファイル " + in_.name() + "、" +
                                                   std::to_string(line_) + " 行目）");
    }
    RecordReader& in_;
    int line_;
    int fields_ = 0;
};

// A value record: the value, then its label.
double readValue(RecordReader& in) {
    LineRecord r(in);
    const double v = r.number();
    r.label();
    r.end();
    return v;
}
int16_t readIntValue(RecordReader& in) {
    LineRecord r(in);
    const int16_t v = r.whole();
    r.label();
    r.end();
    return v;
}

// A code record of the program's own data file: the direction (1, 2) or the
// method (0, 1). Its writer writes no other value, and the window would show
// any other as one of them without a word (a method 5 as the allowable-stress
// method), so that the next save wrote that one over it. Refused naming the
// file and the line, as the main program's reader refuses a code out of range.
int16_t readCode(RecordReader& in, const char* name, std::initializer_list<int16_t> allowed) {
    const int line = in.lineNumber();
    const int16_t v = readIntValue(in);
    std::string list;
    for (int16_t a : allowed) {
        if (v == a) return v;
        list += (list.empty() ? "" : "、") + std::to_string(a);
    }
    throw RuntimeError(ErrorKind::BadData, std::string(name) + " " + std::to_string(v) + " は " +
                                               list + " のいずれでもありません（ファイル " +
                                               in.name() + "、" + std::to_string(line) + " 行目）");
}

}  // namespace

fs::path Read_DataPath(const fs::path& folder) {
    auto found = existingInAnyCase(folder / "DataPath.Dat");
    if (!found)
        throw RuntimeError(ErrorKind::FileError,
                           "DataPath.Dat が見つかりません: " + (folder / "DataPath.Dat").string());
    RecordReader in(*found, kDataPathMaxBytes);
    if (in.eof())
        throw RuntimeError(ErrorKind::BadData, "DataPath.Dat が空です: " + found->string());
    std::string name = in.readString();
    // The main program writes the name in quotes and nothing after them; a
    // name that goes on after its closing quote ("C:\x\A.FTR"junk) is no
    // name it wrote, and read up to the quote it could name another file.
    if (!in.textAfterQuote().empty())
        throw RuntimeError(ErrorKind::BadData,
                           "DataPath.Dat の引渡しファイル名 \"" + name +
                               "\" の閉じる引用符の後に " + in.textAfterQuote() +
                               " が続いています（ファイル " + found->string() + "、1 行目）");
    if (name.empty())
        throw RuntimeError(ErrorKind::BadData,
                           "DataPath.Dat に引渡しファイル名がありません: " + found->string());
    // Only the hand-over file itself: the program's own file is derived from
    // its name and written beside it, so a name of another kind, one that
    // leaves its folder or one relative to the current folder would make the
    // program read and write elsewhere.
    const fs::path ftr(name);
    const auto refuse = [&](const char* why) {
        throw RuntimeError(ErrorKind::BadData,
                           std::string("DataPath.Dat の引渡しファイル名は") + why + ": " + name);
    };
    std::string ext = ftr.extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!ftr.is_absolute()) refuse("絶対パスでなければなりません");
    for (const auto& part : ftr)
        if (part == "..") refuse("\"..\" を含んではなりません");
    if (ext != ".FTR") refuse("拡張子 .FTR のファイルでなければなりません");
    std::error_code ec;
    if (!fs::is_regular_file(ftr, ec)) refuse("既存のファイルでなければなりません");
    return ftr;
}

fs::path ftwPathFor(const fs::path& ftr) {
    std::string s = ftr.string();
    if (s.size() < 3) return fs::path(s + "FTW");
    return fs::path(s.substr(0, s.size() - 3) + "FTW");
}

void Read_HandOver(SettlementData& d, const fs::path& ftr) {
    RecordReader in(ftr, kHandOverMaxBytes);
    d.FtrVersion = readValue(in);
    // A newer main program's hand-over may hold records this program does
    // not know: read in the order of version 2 they would land in the wrong
    // items. It is refused as a newer data file is.
    if (d.FtrVersion > kNewestFtrVersion)
        throw RuntimeError(ErrorKind::BadData,
                           std::string(data::kNewerVersionText) + "\r" + ftr.string());
    // The main program has written versions 1 and 2, each with its whole
    // number. Below 1 (0, negative) or between them (1.5) the first line is
    // damaged: read in the version-1 layout, a version-2 file would take its
    // back wall for the partition and be refused lines further on for a
    // heading that is no number, which says nothing of the version.
    if (!(d.FtrVersion >= 1) || d.FtrVersion != std::floor(d.FtrVersion))
        throw RuntimeError(ErrorKind::BadData,
                           "ファイルバージョン " + generalNumber(d.FtrVersion) +
                               " の引渡しファイルはありません（バージョンは 1、2 のいずれかです）"
                               "（ファイル " +
                               ftr.string() + "、1 行目）");
    d.Kouzou = readIntValue(in);
    d.Shitsusuu(ShitsusuuIchi::Heiko) = readIntValue(in);
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = readIntValue(in);
    for (int i = 1; i <= 4; ++i) d.Sunpou(i) = readValue(in);
    d.Hyoukou(HyoukouIchi::Joutan) = readValue(in);
    d.Hyoukou(HyoukouIchi::Katan) = readValue(in);
    if (d.FtrVersion >= 2) {
        d.HekiAtsu.Zenpeki = readValue(in);
        d.HekiAtsu.Kouheki = readValue(in);
        d.HekiAtsu.Sokuheki = readValue(in);
    } else {
        d.Sunpou(SunpouIchi::HekiAtsuKyuu) = readValue(in);
        d.HekiAtsu.Zenpeki = d.HekiAtsu.Kouheki = d.HekiAtsu.Sokuheki =
            d.Sunpou(SunpouIchi::HekiAtsuKyuu);
    }
    d.ZenKouChigai = std::fabs(d.HekiAtsu.Zenpeki - d.HekiAtsu.Kouheki) > 0.0001 ? 1 : 0;
    d.Sunpou(SunpouIchi::Kakuheki) = readValue(in);
    d.Sunpou(SunpouIchi::Teiban) = readValue(in);
    d.Sunpou(SunpouIchi::Futa) = readValue(in);
    d.Sunpou(SunpouIchi::Hanchi) = readValue(in);
    d.FootingKbn = readIntValue(in);
    d.FootingHaba = readValue(in);
    d.FootingNekoneTaka = readValue(in);
    d.FootingSakiTaka = readValue(in);
    d.FootingHanchi = readValue(in);
    for (int s = 0; s <= 1; ++s) {
        d.FootingHabaSoku(s) = d.FootingNekoneTakaSoku(s) = 0;
        d.FootingSakiTakaSoku(s) = d.FootingHanchiSoku(s) = 0;
    }
    auto copyToSide = [&](int s) {
        d.FootingHabaSoku(s) = d.FootingHaba;
        d.FootingNekoneTakaSoku(s) = d.FootingNekoneTaka;
        d.FootingSakiTakaSoku(s) = d.FootingSakiTaka;
        d.FootingHanchiSoku(s) = d.FootingHanchi;
    };
    if (d.FootingKbn == FootingKbn::Ryougawa || d.FootingKbn == FootingKbn::Umigawa) copyToSide(0);
    if (d.FootingKbn == FootingKbn::Ryougawa || d.FootingKbn == FootingKbn::Rikugawa) copyToSide(1);
    in.readLine();  // "かぶり(m)"
    in.readLine();  // the six cover labels
    {
        LineRecord r(in);
        for (double& k : d.Kaburi) k = r.number();
        r.end();
    }
    d.PitchKbn = readIntValue(in);
    d.Shitsusuu(11) = readIntValue(in);
    d.TeibanHaikinJun = readIntValue(in);
    d.MarumeHouhou = readIntValue(in);
    {
        LineRecord r(in);
        for (int i = 1; i <= 3; ++i) d.KyoyouOuryoku(i) = r.number();
        r.label();
        r.end();
    }
    // A caisson has 1 to 8 rooms each way, as the main program enters,
    // stores and hands them over. Anything else cannot be its hand-over: no
    // room gives negative wall counts, and a count beyond 16383 would wrap
    // the two haunches per room of the section round to a negative count.
    for (int j = 1; j <= 2; ++j)
        if (d.Shitsusuu(j) < 1 || d.Shitsusuu(j) > kMaxRooms)
            throw RuntimeError(ErrorKind::BadData, std::string("引渡しファイルの") +
                                                       (j == 1 ? "法線平行方向" : "法線直角方向") +
                                                       "室数 " + std::to_string(d.Shitsusuu(j)) +
                                                       " が 1～" + std::to_string(kMaxRooms) +
                                                       " の範囲にありません: " + ftr.string());
    // The main program refuses a negative width or thickness before it hands
    // the caisson over. One that the section uses would enter it as a piece
    // of negative area, and the check would report on a section that does
    // not exist. Central rooms count only from three rooms on, partitions
    // from two, the footing's dimensions only where there is a footing.
    const bool footing = d.FootingKbn == FootingKbn::Ryougawa ||
                         d.FootingKbn == FootingKbn::Umigawa ||
                         d.FootingKbn == FootingKbn::Rikugawa;
    const std::pair<bool, std::pair<const char*, double>> used[] = {
        {true, {"端室法線平行方向内のり", d.Sunpou(SunpouIchi::HashiHeiko)}},
        {true, {"端室法線直角方向内のり", d.Sunpou(SunpouIchi::HashiChokkaku)}},
        {d.Shitsusuu(ShitsusuuIchi::Heiko) > 2,
         {"中央室法線平行方向内のり", d.Sunpou(SunpouIchi::NakaHeiko)}},
        {d.Shitsusuu(ShitsusuuIchi::Chokkaku) > 2,
         {"中央室法線直角方向内のり", d.Sunpou(SunpouIchi::NakaChokkaku)}},
        {true, {"前壁厚", d.HekiAtsu.Zenpeki}},
        {true, {"後壁厚", d.HekiAtsu.Kouheki}},
        {true, {"側壁厚", d.HekiAtsu.Sokuheki}},
        {d.Shitsusuu(ShitsusuuIchi::Heiko) > 1 || d.Shitsusuu(ShitsusuuIchi::Chokkaku) > 1,
         {"隔壁厚", d.Sunpou(SunpouIchi::Kakuheki)}},
        {true, {"底版厚", d.Sunpou(SunpouIchi::Teiban)}},
        {true, {"ハンチ", d.Sunpou(SunpouIchi::Hanchi)}},
        {footing, {"フーチング幅", d.FootingHaba}},
        {footing, {"フーチング付根高", d.FootingNekoneTaka}},
        {footing, {"フーチング先端高", d.FootingSakiTaka}},
        // A negative haunch would be taken for none: the footing slab would
        // be checked with its tip height and the figure would draw the
        // haunch turned inside out.
        {footing, {"フーチングハンチ", d.FootingHanchi}},
    };
    for (const auto& [counts, item] : used)
        if (counts && item.second < 0)
            throw RuntimeError(ErrorKind::BadData, std::string("引渡しファイルの") + item.first +
                                                       " " + generalNumber(item.second) +
                                                       " m が負の値です: " + ftr.string());
}

void Derive_Lengths(SettlementData& d) {
    d.ZenKou = detail::R(d, d.Hyoukou(HyoukouIchi::Joutan) - d.Hyoukou(HyoukouIchi::Katan), 0.01);
    for (int j = 1; j <= 2; ++j) {
        int n = d.Shitsusuu(j);
        int E = n == 1 ? 1 : 2;      // end rooms
        int D = n >= 3 ? n - 2 : 0;  // central rooms
        int C = n - 1;               // partition walls
        double L;
        if (j == 1)
            L = D * d.Sunpou(SunpouIchi::NakaHeiko) + E * d.Sunpou(SunpouIchi::HashiHeiko) +
                2 * d.HekiAtsu.Sokuheki + C * d.Sunpou(SunpouIchi::Kakuheki);
        else
            L = D * d.Sunpou(SunpouIchi::NakaChokkaku) + E * d.Sunpou(SunpouIchi::HashiChokkaku) +
                d.HekiAtsu.Zenpeki + d.HekiAtsu.Kouheki + C * d.Sunpou(SunpouIchi::Kakuheki) +
                d.FootingHabaSoku(0) + d.FootingHabaSoku(1);
        d.KentouNagasa(j) = L;
        d.KatamochiSpan(j) = detail::R(d, L / 3, 0.01);
    }
    d.KentouHoukou = d.KentouNagasa(2) >= d.KentouNagasa(1) ? 2 : 1;
}

void Set_FtwDefaults(SettlementData& d) {
    d.SigmaSA = d.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa);
    d.SigmaCA = d.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa);
    d.SigmaCK = 24.0;
    d.SigmaCKKeisuu = 0.05;
    d.DanSuu = 15;
    d.KentouHouhou = SekkeiHouhouKbn::Kyoyou;
    d.GammaI = 1.0;
    d.GammaB = 1.1;
    d.GammaC = 1.3;
    d.Fck = 24.0;
}

bool Read_Ftw(SettlementData& d, const fs::path& ftw) {
    if (fileTypeOf(ftw) == fs::file_type::not_found) return false;
    // Read into a copy: a damaged file leaves the data model as it was.
    SettlementData t = d;
    RecordReader in(ftw, kFtwMaxBytes);
    const double version = readValue(in);
    // A newer program may have stored what this one cannot keep: its file is
    // refused as a newer data file is, and 戻る never writes over it.
    if (version > kFtwVersion)
        throw RuntimeError(ErrorKind::BadData,
                           std::string(data::kNewerVersionText) + "\r" + ftw.string());
    // The layouts are those of versions 1 to 3, each written with its whole
    // number. Below 1 (0, negative) or between two of them (2.5) the first
    // line is damaged: read in the nearest layout, the file would open
    // without its moment, method and factors, and the next save would write
    // the defaults over them.
    if (!(version >= 1) || version != std::floor(version))
        throw RuntimeError(ErrorKind::BadData,
                           "ファイルバージョン " + generalNumber(version) +
                               " のファイルはありません（バージョンは 1、2、3 のいずれかです）"
                               "（ファイル " +
                               ftw.string() + "、1 行目）");
    t.KentouHoukou = readCode(in, "検討方向", {1, 2});
    t.JuuryouW = readValue(in);
    {
        LineRecord r(in);
        t.SigmaSA = r.number();
        t.SigmaCA = r.number();
        t.SigmaCK = r.number();
        t.SigmaCKKeisuu = r.number();
        r.end();
    }
    int16_t n = readIntValue(in);
    if (n < 0 || n > kMaxLayers)
        throw RuntimeError(ErrorKind::BadData, "分割数 " + std::to_string(n) + " は 0～" +
                                                   std::to_string(kMaxLayers) +
                                                   " の範囲にありません: " + ftw.string());
    t.DanSuu = n;
    // Heights are kept as stored: rounding them to whole centimetres here
    // would make a section that passed fail after reopening.
    for (int i = 1; i <= n; ++i) t.BunkatsuHaba(i) = readValue(in);
    for (int i = 1; i <= n; ++i) t.DanAc(i) = readValue(in);
    for (int i = 1; i <= n; ++i) t.DanAs(i) = readValue(in);
    for (int i = n + 1; i <= kMaxLayers; ++i) t.BunkatsuHaba(i) = t.DanAc(i) = t.DanAs(i) = 0;
    t.SecretMText.clear();
    if (version > 1) {
        double m = readValue(in);
        // A negative moment is kept and shown, so that 計算 refuses it by
        // name; left out, the weight's moment was used without a word and
        // the next save wrote 0 over the stored value.
        if (m > 0.1 || m < 0) t.SecretMText = generalNumber(m);
    }
    if (version >= 3) {
        t.KentouHouhou = readCode(in, "検討方法", {0, 1});
        LineRecord r(in);
        t.GammaI = r.number();
        t.GammaB = r.number();
        t.GammaC = r.number();
        t.Fck = r.number();
        r.end();
    } else {
        t.KentouHouhou = SekkeiHouhouKbn::Kyoyou;
        t.GammaI = 1.0;
        t.GammaB = 1.1;
        t.GammaC = 1.3;
        t.Fck = 24.0;
    }
    // Every line of a whole file ends with a line end: at the end of the file
    // without one, the last value may be cut short (f'ck 30 read as 3).
    if (in.eof() && !in.lastItemEndedLine())
        throw RuntimeError(
            ErrorKind::BadData,
            "ファイルが最後の値の途中で終わっています（途中で切れたファイル）: " + ftw.string());
    // Nor may anything but blank lines follow the last record of the file's
    // version: the file is read in the layout its first line names, and a
    // version-3 file whose version line reads 1 or 2 (or 0) would otherwise
    // open without its moment, method and factors, which the next save then
    // writes over with the defaults. Every version ends with the last record
    // of its layout.
    if (!in.onlyBlankLinesFollow())
        throw RuntimeError(
            ErrorKind::BadData,
            "ファイルバージョン " + generalNumber(version) +
                " のデータはこの行の前で終わるはずですが、この行にもデータがあります"
                "（別のバージョンで書かれたファイルか、壊れたファイルです）（ファイル " +
                ftw.string() + "、" + std::to_string(in.lineNumber()) + " 行目）");
    d = t;
    return true;
}

void Read_Data(SettlementData& d) {
    // Read into a copy: files that cannot be read whole leave the data as
    // they were.
    SettlementData t = d;
    t.FtrFileName = Read_DataPath(t.AppFolder);
    t.FtwFileName = ftwPathFor(t.FtrFileName);
    Read_HandOver(t, t.FtrFileName);
    Derive_Lengths(t);
    // An own data file whose name differs only in letter case is the same
    // file (the hand-over's name is absolute, and so is this one).
    if (auto found = existingInAnyCase(t.FtwFileName)) t.FtwFileName = *found;
    if (!Read_Ftw(t, t.FtwFileName)) Set_FtwDefaults(t);
    d = t;
}

void Write_Ftw(const FormState& form, const fs::path& ftw) {
    // A box or cell whose text is no number as a whole would be saved as its
    // leading number (1 of "1,000"), a value other than the one shown: the
    // save is refused, as 計算 refuses it, and the file stays as it was.
    if (const auto item = unreadableItem(form))
        throw RuntimeError(ErrorKind::BadData, *item + "には数値を入力してください。");
    // The engineer's own file: kept elsewhere under a link, saved there; one
    // of its name in another letter case that came since the start is
    // replaced, never joined by a second.
    RecordWriter out(linkedFile(existingInAnyCase(ftw).value_or(ftw)));
    // A number that the reader would refuse is not saved: the file is only
    // written by close(), so the file on disk stays as it was.
    const auto number = [&](double v) -> double {
        if (const auto beyond = data::beyondStoredMagnitude(v))
            throw RuntimeError(ErrorKind::BadData, *beyond + ": " + ftw.string());
        return v;
    };
    out.writeInt(kFtwVersion).writeString("ファイルバージョン").endRecord();
    out.writeInt(form.O_houkou == 1 ? 1 : 2).writeString("検討方向1:法平、2:法直").endRecord();
    out.writeDouble(number(Val(form.txtW_))).writeString("重量W(kN・m)").endRecord();
    out.writeDouble(number(Val(form.T_kyo[0]))).writeDouble(number(Val(form.T_kyo[1])));
    out.writeDouble(number(Val(form.T_kyo[3]))).writeDouble(number(Val(form.T_kyo[4]))).endRecord();
    // The count is read once and bounded to the rows the grid has, so the
    // layer lines always match the count line.
    int n = std::min(layerCountOfText(form.txtDN), form.FLG_V.layerRows());
    out.writeInt(n).writeString("分割数").endRecord();
    const char* labels[] = {"D1(", "AC(", "As("};
    for (int col = 1; col <= 3; ++col)
        for (int i = 1; i <= n; ++i)
            out.writeDouble(number(form.FLG_V.value(i, col)))
                .writeString(labels[col - 1] + std::to_string(i) + ")")
                .endRecord();
    out.writeDouble(number(Val(form.txtSecretM))).writeString("検討断面のモーメント値").endRecord();
    out.writeInt(form.OS == 0 ? 0 : 1).writeString("0: 許容､1: 限界").endRecord();
    for (int i = 0; i < 4; ++i) out.writeDouble(number(Val(form.T_gen[i])));
    out.endRecord();
    out.close();
}

}  // namespace zuv::settlement
