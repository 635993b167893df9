// The plate-coefficient table Khyo.new: bending-moment coefficients of rectangular
// plates (three edges fixed and one free, or four edges fixed) for the grid of edge
// ratios and the two load shapes, loaded once at start-up into KhyoTable.
#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <memory>

#include "data/design_data.h"
#include "platform/prompt.h"

namespace zuv::data {

inline constexpr const char* kKhyoFileName = "Khyo.new";

// The edge ratios λ the moment calculation looks up, elements 1 to 21: 0.3,
// 0.4, 0.5, 0.75, then 1.0 to 5.0 by 0.25 (element 0 is not used).
inline constexpr std::array<double, 22> kKhyoLambda = {0.0,  0.3, 0.4,  0.5, 0.75, 1.0, 1.25, 1.5,
                                                       1.75, 2.0, 2.25, 2.5, 2.75, 3.0, 3.25, 3.5,
                                                       3.75, 4.0, 4.25, 4.5, 4.75, 5.0};

// How many of those ratios plate type `type` (KhyoKbn) has in the table: 13
// (up to 3.0) for the four-division four-edge plates, 21 for the others.
int khyoLambdaCount(int type);

// Reads the table file into `table`, case after case from slot 1: groups of twelve
// values (plate type, edge ratio, load kind, nine coefficients), six groups a case.
// Slots that no case reaches keep what they held. A missing file, a value that is not
// a number or does not fit, a file ending inside a group or a case or without a line
// end after its last value (which may be cut short), a 200th completed
// case, or a table without one of the cases the calculation can ask for (every plate
// type 1 to 5 at each of its khyoLambdaCount ratios, under both load kinds) is
// RuntimeError naming the file; `table` is then left as it was.
void loadKhyoTable(const std::filesystem::path& file, Array1<KhyoRec, 0, 200>& table);

// The table file of `folder`: Khyo.new, its letter case ignored.
std::filesystem::path khyoTableFile(const std::filesystem::path& folder);

// Read_Khyo: fills d.KhyoTable from Khyo.new in the program folder (tablesFolder(d)). On any
// failure it shows the critical box "Khyo.newファイルの読み込み失敗", with the cause and the
// path of the file on the line under it, and returns false,
// leaving d.KhyoTable untouched; start-up then ends the program, so no calculation
// ever sees a partly read table.
bool Read_Khyo(DesignData& d, Prompt& prompt);

// The table read ahead: from the tables folder of `d` as it is when made,
// on a thread of its own, into a copy of d.KhyoTable as it stands, while
// other work goes on (the window being built, the data file being read).
class KhyoTableAhead {
  public:
    explicit KhyoTableAhead(const DesignData& d);
    // The same from the tables folder `folder` into the table a new model
    // holds, before there is a model (zuv-calc reads it while its model is
    // set up).
    explicit KhyoTableAhead(const std::filesystem::path& folder);
    // Read_Khyo, for which the table read ahead stands when it came whole
    // from the folder the data still name; a table that could not be read,
    // or another folder, is read by Read_Khyo, which tells why it fails.
    bool take(DesignData& d, Prompt& prompt);

  private:
    using Table = Array1<KhyoRec, 0, 200>;
    KhyoTableAhead(const std::filesystem::path& folder, std::unique_ptr<Table> table);
    std::filesystem::path folder_;
    std::future<std::unique_ptr<Array1<KhyoRec, 0, 200>>> table_;
};

}  // namespace zuv::data
