#include "data/tekkin_table.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "data/bar_series.h"
#include "data/rounding.h"
#include "platform/file_ops.h"
#include "platform/file_type.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::data {

namespace {

constexpr double kTerminator = 999;
// The bar tables are a few KB (600 arrangements at most); the option file
// holds one number.
constexpr std::uintmax_t kNewTekMaxBytes = 256u << 10;
// The largest area of an arrangement, mm2 per metre of width: a solid steel
// plate 1 m thick (the largest row of the shipped tables, D41 and D41 at
// 20 cm, gives 13 396).
constexpr double kLargestArrangementArea = 1000000.0;

// The file of `name` in `folder`, letter case aside, and the look at it the
// search took, if any.
std::filesystem::path inFolder(const std::filesystem::path& folder, const std::string& name,
                               std::optional<PathLook>& look) {
    const auto found = findCaseInsensitive(folder, name, look);
    return found ? *found : folder / name;
}

// Exchange sort of rows 1..n of a group by area: for i < k, rows i and k change places
// when row i holds the larger area. Rows of equal area keep the order this leaves.
void sortGroup(Array2<TekkinKumiRec, 0, 200, 0, 3>& table, int group, int n) {
    for (int i = 1; i <= n - 1; ++i)
        for (int k = i + 1; k <= n; ++k)
            if (table(i, group).Menseki > table(k, group).Menseki)
                std::swap(table(i, group), table(k, group));
}

// A number of a row of a bar table. `outOfStep` (empty for a row that
// keeps to the lines) goes before the file and the line in a refusal of it.
template <class Read>
auto readOfRow(RecordReader& in, const std::string& outOfStep, Read read) {
    try {
        return in.readNumberAlone(read);
    } catch (const RuntimeError& e) {
        const std::string what = e.what();
        const std::size_t at = what.find("（ファイル ");
        if (outOfStep.empty() || at == std::string::npos) throw;
        throw RuntimeError(e.kind(), what.substr(0, at) + outOfStep + what.substr(at));
    }
}

double readNumberOfRow(RecordReader& in, const std::string& outOfStep) {
    return readOfRow(in, outOfStep, [&] { return in.readDouble(); });
}

// A bar size, in mm: a whole number. Read as a whole number, 12.6 would be
// rounded to 13 and taken for D13 with the area the row gives for 12.6.
int16_t readDiameter(RecordReader& in, const std::string& outOfStep) {
    const int line = in.lineNumber();
    const int16_t kei = readOfRow(in, outOfStep, [&] { return in.readInt16(); });
    if (in.lastWholeRead() != kei)
        throw RuntimeError(ErrorKind::BadData, "鉄筋径 " + generalNumber(in.lastWholeRead()) +
                                                   " は整数ではありません" + outOfStep +
                                                   "（ファイル " + in.name() + "、" +
                                                   std::to_string(line) + " 行目）");
    return kei;
}

}  // namespace

int newTekGroup(double pitch) {
    if (pitch > 24.99 && pitch < 25.01) return 1;
    if (pitch > 19.99 && pitch < 20.01) return 3;
    return 2;
}

NewTekChoice chooseNewTekFile(const std::filesystem::path& folder, int16_t series,
                              std::string& reading) {
    NewTekChoice c;
    if (series != 0) {
        c.file = inFolder(folder, kNewTekTcvnFileName, c.look);
        return c;
    }
    // Each file looked for once: the name found is the one read.
    if (const auto optFile = findCaseInsensitive(folder, kNewTekOptFileName)) {
        reading = kNewTekOptFileName;
        RecordReader opt(*optFile, kNewTekMaxBytes);
        // A file left with nothing but blank lines (its number deleted to
        // turn the option off) names no alternative pitch: 0, the standard
        // table, as a 0 in it gives. A blank line before a number is refused.
        RecordReader rest = opt;
        while (!rest.eof() && rest.atBlankLine()) (void)rest.readLine();
        const double v = rest.eof() ? 0.0 : opt.readNumberAlone([&] { return opt.readDouble(); });
        c.optValue = v > 0.1 ? v : 0;
    }
    if (c.optValue >= 0.1) {
        const std::string alternative = "NewTek" + generalNumber(c.optValue) + ".Dat";
        if (auto found = findCaseInsensitive(folder, alternative, c.look)) {
            c.file = std::move(*found);
            return c;
        }
    }
    // Without its table the alternative pitch is no pitch of the rows read:
    // NewTek.Dat gives pitch set 2 the areas of 30 cm rows.
    c.optValue = 0;
    c.file = inFolder(folder, kNewTekFileName, c.look);
    return c;
}

namespace {

// loadNewTekTable of the text `in` holds.
void loadTable(RecordReader& in, int16_t series, Array2<TekkinKumiRec, 0, 200, 0, 3>& table,
               Array1<int16_t, 0, 3>& counts) {
    const auto bars = barSeries(series);
    auto ofSeries = [&](int16_t kei) {
        for (const BarSize& b : bars)
            if (b.diameter == kei) return true;
        return false;
    };
    // A table read whole replaces the one in use whole: no row of a longer
    // table read before stays beyond the rows of this one (the window reads
    // the JIS table at start-up, zuv-calc only the table of the data).
    auto rows = std::make_unique<Array2<TekkinKumiRec, 0, 200, 0, 3>>();
    std::array<int, 4> n{};
    // The pairs of sizes read so far in each pitch group, with the area and
    // the line of their row.
    struct PairRow {
        double pitch;
        double area;
        int line;
    };
    std::array<std::map<std::pair<int16_t, int16_t>, PairRow>, 4> pairsOfGroup;
    RecordStarts starts;  // where the rows begin, for the messages
    for (;;) {
        starts.next(in);
        const int rowLine = starts.line();
        const std::string outOfStep = starts.outOfStep("行", 4);
        const auto refuse = [&](const std::string& why, int line) {
            throw RuntimeError(ErrorKind::BadData, why + outOfStep + "（ファイル " + in.name() +
                                                       "、" + std::to_string(line) + " 行目）");
        };
        // Each value of the row, at its line. The file ending inside a row, or
        // before the row 999 that ends the table, is said as such.
        int values = 0;
        const auto next = [&] {
            if (in.eof()) {
                // At the end of a row: the table lacks its end, or is empty.
                if (values == 0)
                    throw RuntimeError(ErrorKind::BadData,
                                       std::string(rowLine == 1 && starts.atLineStart()
                                                       ? "ファイルが空です"
                                                       : "表の終わりを示す 999 の行がありません") +
                                           "（ファイル " + in.name() + "）");
                refuse("行が 4 個の値のうち " + std::to_string(values) +
                           " 個でファイルの終わりになっています",
                       rowLine);
            }
            ++values;
            return in.lineNumber();
        };
        const int pitchLine = next();
        const double pitch = readNumberOfRow(in, outOfStep);
        const int kei1Line = next();
        const int16_t kei1 = readDiameter(in, outOfStep);
        const int kei2Line = next();
        const int16_t kei2 = readDiameter(in, outOfStep);
        const int areaLine = next();
        const double area = readNumberOfRow(in, outOfStep);
        if (pitch == kTerminator) break;
        // A size outside the series has no nominal area, no nominal diameter
        // and no bar on the lists: chosen, it would be reported as a bar that
        // does not exist and checked with a diameter of 0.
        auto refuseSize = [&](int16_t kei, int line) {
            refuse("鉄筋径 " + std::to_string(kei) + " は" + (series != 0 ? "TCVN" : "JIS") +
                       "の鉄筋径にありません",
                   line);
        };
        if (!ofSeries(kei1)) refuseSize(kei1, kei1Line);
        if (kei2 != 0 && !ofSeries(kei2)) refuseSize(kei2, kei2Line);
        // A pitch that is no length, or an area of no steel or of more steel
        // than the width holds, is no arrangement: the area is the steel the
        // design is checked with, and a pitch below 0 would put the row
        // among the 30 cm rows.
        if (!(pitch > 0))
            refuse("ピッチ " + generalNumber(pitch) + " cm は正の値ではありません", pitchLine);
        if (!(area > 0 && area <= kLargestArrangementArea))
            refuse("鉄筋量 " + generalNumber(area) + " mm2/m は 0 を超え " +
                       generalNumber(kLargestArrangementArea) + " までの値ではありません",
                   areaLine);
        const int group = newTekGroup(pitch);
        if (n[group] == kNewTekRowsPerGroup)
            refuse("ピッチ " + generalNumber(pitch) + " cm の配筋が 200 を超えています", rowLine);
        TekkinKumiRec& r = (*rows)(++n[group], group);
        r.Kei1 = kei1;
        r.Kei2 = kei2;
        r.Menseki = area;
        if (r.Kei2 != 0 && r.Kei1 > r.Kei2) std::swap(r.Kei1, r.Kei2);
        // A pair of sizes is one arrangement of its pitch group: a second row
        // of the pair with another area would leave two areas for one set of
        // bars, the selection taking the one its need reaches and the area
        // of the pair (the bars kept or edited) the smaller.
        const auto pairKey = std::pair{r.Kei1, r.Kei2};
        const auto [earlier, added] =
            pairsOfGroup[group].try_emplace(pairKey, PairRow{pitch, area, rowLine});
        if (!added && earlier->second.area != area) {
            const PairRow& e = earlier->second;
            refuse("鉄筋径 " + std::to_string(r.Kei1) +
                       (r.Kei2 != 0 ? " と " + std::to_string(r.Kei2) : std::string()) +
                       " の配筋が " + std::to_string(e.line) + " 行目（ピッチ " +
                       generalNumber(e.pitch) + " cm、鉄筋量 " + generalNumber(e.area) +
                       " mm2/m）と同じピッチの組で鉄筋量 " + generalNumber(area) +
                       " mm2/m として重ねて書かれています",
                   rowLine);
        }
    }
    // A table without a single arrangement would leave every member without
    // bars: it is as unusable as a missing one.
    if (n[1] + n[2] + n[3] == 0)
        throw RuntimeError(ErrorKind::BadData,
                           "配筋が一つもありません（ファイル " + in.name() + "）");
    for (int g = 1; g <= 3; ++g) sortGroup(*rows, g, n[g]);
    table = *rows;
    counts(0) = 0;
    for (int g = 1; g <= 3; ++g) counts(g) = static_cast<int16_t>(n[g]);
}

}  // namespace

void loadNewTekTable(const std::filesystem::path& file, int16_t series,
                     Array2<TekkinKumiRec, 0, 200, 0, 3>& table, Array1<int16_t, 0, 3>& counts) {
    RecordReader in(file, kNewTekMaxBytes);
    loadTable(in, series, table, counts);
}

void loadNewTekTable(const std::filesystem::path& file, int16_t series,
                     Array2<TekkinKumiRec, 0, 200, 0, 3>& table, Array1<int16_t, 0, 3>& counts,
                     const PathLook& seen) {
    RecordReader in(file, kNewTekMaxBytes, seen);
    loadTable(in, series, table, counts);
}

namespace {

const char* failureConsequence(NewTekFailure failure) {
    switch (failure) {
        case NewTekFailure::EndsProgram: return "\rプログラムを終了します";
        case NewTekFailure::KeepsSeries: return "\r鉄筋の規格は変更しません";
        case NewTekFailure::StopsCalculation: return "\r配筋計算はできません";
    }
    return "";
}

}  // namespace

bool Read_NewTek(DesignData& d, int16_t series, Prompt& prompt, NewTekFailure failure) {
    std::string fileName = series != 0 ? kNewTekTcvnFileName : kNewTekFileName;
    try {
        const NewTekChoice choice = chooseNewTekFile(tablesFolder(d), series, fileName);
        fileName = choice.file.filename().string();
        // One look at the file serves the check and the read: the one the
        // search took, else one taken now.
        const PathLook look = choice.look ? *choice.look : lookAt(choice.file);
        if (fileTypeOf(choice.file, look) == std::filesystem::file_type::not_found)
            throw RuntimeError(ErrorKind::FileError,
                               "ファイルがありません: " + choice.file.string());
        loadNewTekTable(choice.file, series, d.NewTekTable, d.NewTekKensuu, look);
        d.NewTekOptValue = choice.optValue;
        return true;
    } catch (const RuntimeError& e) {
        prompt.message(PromptIcon::Critical, "エラー",
                       fileName + "ファイルの読み込み失敗\r" + e.what() +
                           "\rインストールが正常に行われていない可能性があります" +
                           failureConsequence(failure));
        return false;
    }
}

int16_t Sel_Tekkin(const DesignData& d, double required, int16_t group) {
    const int n = d.NewTekKensuu(group);
    if (n < 1) return 0;
    const int houhou = d.MarumeHouhou;
    const double need = Cal_Marume(required, 1, MarumeByMethod, houhou);
    const double smallest = d.TekkinKei(d.TekkinKagen);
    const double largest = d.TekkinKei(d.TekkinJougen);
    auto permitted = [&](double kei) { return smallest <= kei && kei <= largest; };
    for (int i = 1; i <= n; ++i) {
        const TekkinKumiRec& r = d.NewTekTable(i, group);
        // Rounding to whole units moves an area by at most about half a unit,
        // so an area two units short of the need falls short when rounded.
        if (r.Menseki < need - 2.0) continue;
        if (Cal_Marume(r.Menseki, 1, MarumeByMethod, houhou) < need) continue;
        if (!permitted(r.Kei1)) continue;
        if (r.Kei2 > 0.1) {
            if (!permitted(r.Kei2)) continue;
            if (d.JidouHaikinRule == JidouHaikinRuleKbn::On) {
                const int step1 = Get_KeiIndex(r.Kei1, d.TekkinKikaku);
                const int step2 = Get_KeiIndex(r.Kei2, d.TekkinKikaku);
                if (std::abs(step1 - step2) > 2) continue;
            }
        }
        return static_cast<int16_t>(i);
    }
    return 0;
}

double Get_TekkinMenseki(const DesignData& d, int16_t a, int16_t b, int16_t group) {
    const int n = d.NewTekKensuu(group);
    for (int i = 1; i <= n; ++i) {
        const TekkinKumiRec& r = d.NewTekTable(i, group);
        if ((r.Kei1 == a && r.Kei2 == b) || (r.Kei1 == b && r.Kei2 == a)) return r.Menseki;
    }
    return 0;
}

int16_t Get_KeiIndex(int16_t diameter, int16_t series) {
    // The step of the first diameter of the series that the given one does not
    // exceed; anything larger than the last but one diameter is the last step.
    const auto bars = barSeries(series);
    const std::size_t last = bars.size() - 1;
    for (std::size_t s = 0; s < last; ++s)
        if (diameter <= bars[s].diameter) return static_cast<int16_t>(s);
    return static_cast<int16_t>(last);
}

PromptAnswer Msg_TekkinOver(Prompt& prompt, const std::string& text, const std::string& cell) {
    return prompt.ask({PromptIcon::Exclamation, PromptButtons::YesNo, "警告！",
                       text + "で鉄筋量オーバー\r最大鉄筋径を配筋し計算を続行しますか？\r", 1,
                       cell});
}

}  // namespace zuv::data
