// The page templates of the report viewer: for each block name a report
// line can carry ("配筋表.pfm", "Chk1.pfm", "3行.pfm", ...) the fixed texts of
// the block (captions, column headings, units) and the place, width and
// alignment of each numbered field, as a picture of the block in
// half-width columns. The templates are shipped as text files (*.tpl, code
// page 932, CR LF) in the folder "templates" beside the programs; the
// format is described in full in resources/templates/README.md:
//
//   # a comment
//   @template 配筋表H.pfm            one or more block names (any letter case)
//   @frame [ROWS]                   optional: a thin frame around the block,
//                                   or around its first ROWS rows
//   @optional                       the next row is shown only in a block
//                                   that fills one of its fields
//   |  位置     Md(kN·m)            a row: fixed text at its columns
//   |{01  }  {02>    }              fields: "{" code [< > ^] blanks "}",
//                                   as wide as the braces, left / right /
//                                   centred (left when no mark)
//
// Columns count half-width characters: a full-width character takes two, a
// half-width katakana one (the width of the text in code page 932).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::ui::viewer {

// Columns of a template row: the printed width of a block.
inline constexpr int kTemplateColumns = 100;

enum class FieldAlign { Left, Right, Centre };

struct TemplateField {
    std::string code;  // "01", "182", "000" (compared as written)
    int row = 0;
    int column = 0;  // first column (0-based)
    int width = 0;   // in columns
    FieldAlign align = FieldAlign::Left;
    int occurrence = 0;  // the place of the code's first line in a block (0), or of a later one
};

// A run of fixed text: words separated by two or more blanks are runs of
// their own, each at its column.
struct TemplateText {
    int row = 0;
    int column = 0;
    std::string text;
};

struct PageTemplate {
    std::vector<std::string> names;
    int rows = 0;
    bool frame = false;
    int frameRows = 0;  // the rows the frame encloses from the top (0: all)
    // Rows shown only in a block that fills one of their fields (a value
    // one of the writers sharing the template gives and the others do not).
    std::vector<int> optionalRows;
    // The codes of the fields that hold names ("@names"): a job title, the
    // name of a wall or a side, which the engineer writes as he likes ("前壁
    // (2-1)", "1/2函"); text, never a number or arithmetic.
    std::vector<std::string> nameFields;
    std::vector<TemplateText> texts;
    std::vector<TemplateField> fields;
    std::filesystem::path file;  // where it was read, for messages
    int line = 0;                // line of its "@template"

    // The place of field `code` for the report's first line of the code in
    // a block (occurrence 0) or a later one ("{60/2 }" places the second
    // line), or nullptr when the template has none.
    const TemplateField* field(const std::string& code, int occurrence = 0) const;
};

// The characters of a UTF-8 text, as the viewer reads the texts of the
// templates and the reports (a character cut short at the end stands as its
// bytes), and the UTF-8 text of characters.
std::u32string codePoints(std::string_view utf8);
std::string utf8Text(std::u32string_view text);

// Width of a character, and of a UTF-8 text, in half-width columns: one for
// ASCII and the half-width katakana, two for any other character (the width
// of the text in code page 932).
int displayColumns(char32_t c);
int displayColumns(const std::string& utf8);

class TemplateSet {
  public:
    TemplateSet() = default;
    // Parses the lines of one template file; `file` names it in messages.
    // An unknown directive, a picture line outside a template, a broken
    // field ("{" without "}", a code that is not 2 or 3 digits, a field
    // that reaches beyond column kTemplateColumns), text beyond that
    // column, the same field twice, or a name defined twice is RuntimeError(BadData) naming the
    // file and the line.
    void addLines(const std::vector<std::string>& lines, const std::filesystem::path& file);
    // Reads every *.tpl of `folder` (any letter case) in name order. A
    // missing folder gives an empty set; a file that cannot be read or
    // parsed is RuntimeError naming it.
    static TemplateSet load(const std::filesystem::path& folder);

    // The template of block name `name` (letter case ignored), or nullptr.
    const PageTemplate* find(const std::string& name) const;
    const std::vector<PageTemplate>& templates() const { return templates_; }
    bool empty() const { return templates_.empty(); }
    // The folder it was loaded from: the fixed figures of the templates lie
    // there too.
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::vector<PageTemplate> templates_;
    std::map<std::string, int> byName_;  // lower-cased name -> index
};

// The key by which a block name finds its template: the name with its ASCII
// letters in lower case, so that letter case plays no part.
std::string templateKey(std::string name);

// The template folder beside a program folder.
std::filesystem::path templateFolderOf(const std::filesystem::path& programFolder);

}  // namespace zuv::ui::viewer
