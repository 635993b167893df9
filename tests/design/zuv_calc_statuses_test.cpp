// The exit statuses of zuv-calc as the documents give them, read against
// what `zuv-calc --help` prints: the operating manual (its table in
// 「zuv-calc の要約と終了状態」, printed into ｹｰｿﾝ操作説明.pdf), the README
// and docs/zuv-calc.md list the same statuses, and each status the same
// things. The manual said of 6 only 「帳票は書いたが満たさない照査がある」,
// leaving out the checks not made for bars the bar table lacks, and of 1 left
// out the files of two saves an interrupted save left, which the help says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

// One thing a status says: in the help's words, in the manual's, and the
// words by which the README's and docs/zuv-calc.md's shorter rows say it
// ("" where they leave it out).
struct StatusItem {
    int status;
    const char* help;
    const char* manual;
    const char* key;
};

const StatusItem kStatusItems[] = {
    {0, "the files were written", "ファイルを書き", "written"},
    {0, "every check is satisfied", "すべての照査を満たしている", "every check"},
    {1, "the data file is missing", "データファイルがない", "missing"},
    {1, "malformed", "壊れている", "malformed"},
    {1, "from a newer version", "新しい版のもの", "newer"},
    {1, "a save of it was interrupted and left its files of two saves",
     "その保存が中断されて二つの保存のファイルが残っている", "two saves"},
    {1, "named on standard error", "標準エラーに示す", ""},
    {1, "the window's open makes them whole", "主画面で開くとそろえられる", ""},
    {1, "the run failed", "計算が失敗した", "run failed"},
    {1, "nothing is presented as complete", "完了したものとしては示さず", ""},
    {1, "the files of the run before it stopped are listed and said to be an unfinished run's",
     "止まるまでに書いたファイルを未完了の計算のものとして一覧する", ""},
    {1, "what it prints could not be written to standard output", "出力を標準出力に書けなかった",
     "standard output"},
    {2, "bad command line", "コマンドラインの誤り", "bad command line"},
    {3, "the run stopped at a question or check", "問いや検査で計算を止めた",
     "stopped at a question"},
    {3, "the reason on standard error", "理由は標準エラーに出す", "standard error"},
    {3, "nothing was written", "何も書かない", "nothing"},
    {4, "(--no-largest-bars)", "（--no-largest-bars）", "--no-largest-bars"},
    {4, "the member design could not place the bars of a location",
     "部材設計で鉄筋を配置できない位置がある", "could not place the bars"},
    {4, "named on standard error", "標準エラーに示す", ""},
    {4, "the reports before the member design stay", "部材設計より前の帳票は残る", ""},
    {5, "(--rules)", "（--rules）", "--rules"},
    {5, "the reports are written", "帳票は書いた", ""},
    {5, "the rules could not make some cells pass", "配筋ルールで満たせないセルがあり",
     "could not make"},
    {5, "they keep the bars of the automatic arrangement", "自動配筋の鉄筋のまま残した",
     "automatic"},
    {5, "named on standard error", "標準エラーに示す", ""},
    {6, "the reports are written", "帳票を書き", "written"},
    {6, "every bar is chosen", "すべての鉄筋を選んだ", ""},
    {6, "a check is not satisfied", "満たさない照査", "not satisfied"},
    {6, "the largest bars taken at 鉄筋量オーバー", "「鉄筋量オーバー」で最大の鉄筋をとったもの",
     ""},
    {6, "a check no bars meet", "どの鉄筋でも満たせない照査", ""},
    {6, "not made", "行えない照査", "not made"},
    {6, "kept bars whose pair of sizes the bar table lacks", "残した鉄筋の径の組が鉄筋表にないもの",
     "bar table lacks"},
    {6, "after --corrected", "--corrected で", ""},
    {6, "the fatigue of a breakwater whose H.W.L serviceability loads were not found",
     "H.W.L時の使用時設計荷重が求められていない防波堤の疲労", "H.W.L"},
    {6, "the summary on standard error names them", "標準エラーの要約にそれらを示す",
     "standard error"},
    {7, "another calculation", "別の計算", "another calculation"},
    {7, "a window or another zuv-calc", "主画面か別の zuv-calc", ""},
    {7, "is writing into the work folder", "作業フォルダに書いている", "work folder"},
    {7, "nothing was written or deleted", "何も書かず、何も消さない", ""},
    {7, "run again when it has ended", "終わってから実行し直す", ""},
};

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text with every run of white space one blank, and without the
// backticks of Markdown's code.
std::string plain(std::string text) {
    text = std::regex_replace(text, std::regex("`"), "");
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// The statuses of the help's "exit status:" list, each with its text.
std::map<int, std::string> helpStatuses(const std::string& help) {
    std::map<int, std::string> out;
    const std::size_t from = help.find("\nexit status:\n");
    if (from == std::string::npos) return out;
    std::istringstream lines(help.substr(from + 14));
    std::string line;
    int status = -1;
    const std::regex head("^  ([0-9])  (.*)$");
    for (std::smatch m; std::getline(lines, line);) {
        if (std::regex_match(line, m, head)) {
            status = std::stoi(m[1]);
            out[status] = m[2];
        } else if (status >= 0) {
            out[status] += " " + line;
        }
    }
    for (auto& [s, text] : out) text = plain(text);
    return out;
}

// The statuses of the Markdown table "| status | meaning |" that follows the
// line `heading` in `doc`.
std::map<int, std::string> tableStatuses(const std::string& doc, const std::string& heading) {
    std::map<int, std::string> out;
    const std::size_t from = doc.find("\n" + heading + "\n");
    if (from == std::string::npos) return out;
    std::istringstream lines(doc.substr(from + heading.size() + 2));
    const std::regex row("^\\| ([0-9]) \\| (.*) \\|$");
    bool inTable = false;
    std::string line;
    for (std::smatch m; std::getline(lines, line);) {
        if (std::regex_match(line, m, row)) {
            out[std::stoi(m[1])] = plain(m[2]);
            inTable = true;
        } else if (inTable && line.empty()) {
            break;
        }
    }
    return out;
}

// What is left of `text` once each of `items` is taken out (the first place
// it stands) and then every one of the `joining` words: "" when the items
// say all the text says.
std::string leftOver(std::string text, const std::vector<std::string>& items,
                     const std::vector<std::string>& joining) {
    for (const std::string& item : items)
        if (const std::size_t at = text.find(item); at != std::string::npos)
            text.erase(at, item.size());
    for (const std::string& word : joining)
        for (std::size_t at; (at = text.find(word)) != std::string::npos;)
            text.erase(at, word.size());
    return text;
}

std::set<int> statusesOf(const std::map<int, std::string>& m) {
    std::set<int> out;
    for (const auto& [s, text] : m) out.insert(s);
    return out;
}

TEST(ZuvCalcStatuses, TheManualAndTheDocumentsSayWhatTheHelpSays) {
    const zuv::test::ProgramRun help = zuv::test::zuvCalc("--help");
    ASSERT_EQ(help.status, 0) << help.output;
    const fs::path docs = fs::path(ZUV_HELP_DIR).parent_path();
    const std::map<int, std::string> program = helpStatuses(help.output);
    const std::map<int, std::string> manual = tableStatuses(
        readText(fs::path(ZUV_HELP_DIR) / "operating-manual.md"), "### zuv-calc の要約と終了状態");
    const std::map<std::string, std::map<int, std::string>> shorter = {
        {"README.md",
         tableStatuses(readText(docs.parent_path() / "README.md"), "## Exit statuses of zuv-calc")},
        {"docs/zuv-calc.md", tableStatuses(readText(docs / "zuv-calc.md"), "## Exit statuses")},
    };
    std::set<int> listed;
    for (const StatusItem& item : kStatusItems) listed.insert(item.status);
    ASSERT_EQ(listed, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Every status in each, and no other.
    EXPECT_EQ(statusesOf(program), listed) << help.output;
    EXPECT_EQ(statusesOf(manual), listed);
    for (const auto& [doc, rows] : shorter) EXPECT_EQ(statusesOf(rows), listed) << doc;

    for (const int status : listed) {
        SCOPED_TRACE("exit status " + std::to_string(status));
        const std::string helpText = program.count(status) ? program.at(status) : "";
        const std::string manualText = manual.count(status) ? manual.at(status) : "";
        std::vector<std::string> helpItems, manualItems;
        for (const StatusItem& item : kStatusItems) {
            if (item.status != status) continue;
            helpItems.push_back(item.help);
            manualItems.push_back(item.manual);
            EXPECT_NE(helpText.find(item.help), std::string::npos)
                << "the help does not say \"" << item.help << "\": " << helpText;
            EXPECT_NE(manualText.find(item.manual), std::string::npos)
                << "the manual does not say 「" << item.manual << "」: " << manualText;
            if (*item.key == '\0') continue;
            for (const auto& [doc, rows] : shorter) {
                const std::string row = rows.count(status) ? rows.at(status) : "";
                EXPECT_NE(row.find(item.key), std::string::npos)
                    << doc << " does not say \"" << item.key << "\": " << row;
            }
        }
        // Neither says a thing the other does not: what is left of each,
        // once the items are taken out, only joins them.
        EXPECT_EQ(leftOver(helpText, helpItems,
                           {" or ", " and ", " but ", ",", ";", ":", ".", "(", ")", " "}),
                  "")
            << "the help says more than the items: " << helpText;
        EXPECT_EQ(leftOver(manualText, manualItems,
                           {"、", "。", "（", "）", "・", "または", "がある", "か", "が", " "}),
                  "")
            << "the manual says more than the items: " << manualText;
    }
}

}  // namespace
