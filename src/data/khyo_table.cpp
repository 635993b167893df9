#include "data/khyo_table.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "data/codes.h"
#include "platform/file_ops.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::data {

namespace {
constexpr int kGroupsPerCase = 6;
constexpr int kValuesPerGroup = 9;
constexpr int kLastCaseNumber = 200;  // completing case 200 overflows the case counter
// The shipped table is under 100 KB; 200 cases of long numbers stay below this.
constexpr std::uintmax_t kKhyoMaxBytes = 1u << 20;
}  // namespace

int khyoLambdaCount(int type) { return type == KhyoKbn::Shihen4 ? 13 : 21; }

namespace {

// loadKhyoTable of the text `in` holds.
void loadTable(RecordReader& in, Array1<KhyoRec, 0, 200>& table) {
    auto work = std::make_unique<Array1<KhyoRec, 0, 200>>(table);
    int n = 1;            // case
    int g = 1;            // group within the case
    RecordStarts groups;  // where the groups begin, for the messages
    // An empty table is told as such, not as lacking its first case.
    if (in.eof())
        throw RuntimeError(ErrorKind::BadData, "ファイルが空です（ファイル " + in.name() + "）");
    for (int j = 1; !in.eof(); ++j) {
        KhyoRec& c = (*work)(n);
        // Groups read out of step are said as such (a coefficient taken for
        // the load kind rounds to 0 in every group alike, so the headings of
        // a case may still agree).
        groups.next(in);
        const auto where = [&] {
            return groups.outOfStep("グループ", 12) + "（ファイル " + in.name() + "、" +
                   std::to_string(groups.line()) + " 行目）";
        };
        // Each value of the group; the file ending before the twelfth is a
        // group cut short, whose values a line lacks.
        int values = 0;
        const auto next = [&] {
            if (in.eof())
                throw RuntimeError(ErrorKind::BadData,
                                   "版 " + std::to_string(n) + " のグループ " + std::to_string(g) +
                                       " が 12 個の値のうち " + std::to_string(values) +
                                       " 個でファイルの終わりになっています" + where());
            ++values;
        };
        const auto int16 = [&] {
            next();
            return in.readNumberAlone([&] { return in.readInt16(); });
        };
        const auto dbl = [&] {
            next();
            return in.readNumberAlone([&] { return in.readDouble(); });
        };
        const int16_t no = int16();
        const double lambda = dbl();
        const int16_t kind = int16();
        // Every group of a case repeats its plate type, edge ratio and load
        // kind. A group that names another case means a line is missing or
        // doubled, or a line holds a value too few or too many: every later
        // case would be shifted onto the wrong plate, so the table is
        // refused rather than read out of step.
        if (g > 1 && (no != c.No || lambda != c.Lambda || kind != c.Kind))
            throw RuntimeError(ErrorKind::BadData,
                               "版 " + std::to_string(n) + " のグループ " + std::to_string(g) +
                                   " の見出しが前のグループと違います" + where());
        c.No = no;
        c.Lambda = lambda;
        c.Kind = kind;
        for (int i = kValuesPerGroup * (g - 1) + 1; i <= kValuesPerGroup * g; ++i) c.K(i) = dbl();
        if (j % kGroupsPerCase == 0) {
            ++n;
            g = 1;
            if (n > kLastCaseNumber)
                throw RuntimeError(ErrorKind::BadData,
                                   "版が 199 を超えています（ファイル " + in.name() + "）");
        } else {
            ++g;
        }
    }
    // The generator ends every line with its line end: a file that ends
    // without one may be cut inside its last coefficient (-0.0649 read as
    // -0.06), which no count of groups shows.
    if (n + g > 2 && !in.lastItemEndedLine())
        throw RuntimeError(
            ErrorKind::BadData,
            "最後の値の途中でファイルが終わっています（途中で切れたファイル）（ファイル " +
                in.name() + "）");
    // A table cut short would leave the cases it lacks at zero, and the
    // moments read from them silently zero.
    if (g != 1)
        throw RuntimeError(ErrorKind::BadData,
                           "版 " + std::to_string(n) + " が 6 グループ中 " + std::to_string(g - 1) +
                               " グループで終わっています（ファイル " + in.name() + "）");
    for (int type = KhyoKbn::Sanpen6; type <= KhyoKbn::Shihen8; ++type)
        for (int i = 1; i <= khyoLambdaCount(type); ++i)
            for (int kind = BunpuKbn::Touhen; kind <= BunpuKbn::Sankaku; ++kind) {
                bool found = false;
                for (int j = 1; j < n && !found; ++j) {
                    const KhyoRec& c = (*work)(j);
                    found = c.No == type && c.Kind == kind &&
                            std::abs(c.Lambda - kKhyoLambda[static_cast<std::size_t>(i)]) < 1e-10;
                }
                if (!found)
                    throw RuntimeError(ErrorKind::BadData,
                                       "表に版の種類 " + std::to_string(type) + "、辺長比 " +
                                           generalNumber(kKhyoLambda[static_cast<std::size_t>(i)]) +
                                           "、荷重 " + std::to_string(kind) +
                                           " の版がありません（ファイル " + in.name() + "）");
            }
    table = *work;
}

// loadKhyoTable of khyoTableFile(folder), with the look at the file the
// search took, when it took one, standing for the look before it is read.
void loadKhyoTableOf(const std::filesystem::path& folder, Array1<KhyoRec, 0, 200>& table) {
    std::optional<PathLook> look;
    const auto found = findCaseInsensitive(folder, kKhyoFileName, look);
    const std::filesystem::path file = found ? *found : folder / kKhyoFileName;
    // A missing file is RuntimeError(FileError) naming it.
    RecordReader in =
        look ? RecordReader(file, kKhyoMaxBytes, *look) : RecordReader(file, kKhyoMaxBytes);
    loadTable(in, table);
}

}  // namespace

void loadKhyoTable(const std::filesystem::path& file, Array1<KhyoRec, 0, 200>& table) {
    RecordReader in(file, kKhyoMaxBytes);  // a missing file is RuntimeError(FileError) naming it
    loadTable(in, table);
}

std::filesystem::path khyoTableFile(const std::filesystem::path& folder) {
    const auto found = findCaseInsensitive(folder, kKhyoFileName);
    return found ? *found : folder / kKhyoFileName;
}

bool Read_Khyo(DesignData& d, Prompt& prompt) {
    try {
        loadKhyoTableOf(tablesFolder(d), d.KhyoTable);
        return true;
    } catch (const RuntimeError& e) {
        // Why the table cannot be read, with its path, stands under the first
        // line, as in the box of the bar tables: a damaged installation shows
        // which file to replace and what is wrong with it.
        prompt.message(PromptIcon::Critical, "エラー",
                       std::string(kKhyoFileName) + "ファイルの読み込み失敗\r" + e.what() +
                           "\rインストールが正常に行われていない可能性があります"
                           "\rプログラムを終了します");
        return false;
    }
}

KhyoTableAhead::KhyoTableAhead(const DesignData& d)
    : KhyoTableAhead(tablesFolder(d), std::make_unique<Table>(d.KhyoTable)) {}

KhyoTableAhead::KhyoTableAhead(const std::filesystem::path& folder)
    : KhyoTableAhead(folder, std::make_unique<Table>()) {}

KhyoTableAhead::KhyoTableAhead(const std::filesystem::path& folder, std::unique_ptr<Table> table)
    : folder_(folder),
      table_(std::async(std::launch::async, [folder, table = std::move(table)]() mutable {
          loadKhyoTableOf(folder, *table);
          return std::move(table);
      })) {}

bool KhyoTableAhead::take(DesignData& d, Prompt& prompt) {
    if (table_.valid()) {
        try {
            auto table = table_.get();
            if (folder_ == tablesFolder(d)) {
                d.KhyoTable = *table;
                return true;
            }
        } catch (...) {
            // Read_Khyo below meets the same fault and reports it.
        }
    }
    return Read_Khyo(d, prompt);
}

}  // namespace zuv::data
