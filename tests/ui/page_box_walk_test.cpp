// Every number box of every input page and tab, and every row of the fatigue
// grids, walked as the engineer walks them, with the loads kept to two
// decimals (the boxes show three):
//  - a text typed into a box stays as typed and is never saved: the save
//    names the box by its tab and item, and the data file stays as it was;
//  - a number typed with more decimals than the box keeps shows, once the
//    box is left, the number the save keeps: saved, and the file opened
//    again after new data, the box shows the same text (an uplift typed
//    32.157 showed 32.157 until the save kept 32.16 and the open showed
//    32.160);
//  - a number typed just beyond the largest magnitude of its item, which
//    the box's decimals (or the unit the store keeps it to) would bring
//    back within the range, stays as typed once the box is left and is
//    refused by the save in the words of its range, as zuv-calc refuses it
//    (100.0004 m in a box of three decimals showed 100.000 and was saved
//    as 100 m without a word).
#include <QTabWidget>
#include <cmath>
#include <map>
#include <set>

#include "data/item_bounds.h"
#include "input_binding_fixture.h"
#include "ui/binding/binding_rules.h"
#include "ui/binding/page_walk.h"
#include "ui/binding/wave_fatigue_binding.h"
#include "ui/input_pages/page_kit.h"
#include "ui/platform/flex_grid.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;

struct WalkSituation {
    const char* name;
    const char* sample;
    int method;            // OS option: 0 allowable stress, 1 limit state
    const char* tideName;  // the named tide level (breakwaters)
};
void PrintTo(const WalkSituation& s, std::ostream* os) { *os << s.name; }

const WalkSituation kWalkSituations[] = {
    {"BreakwaterHeadLimitState", "breakwater_head", 1, "高潮時潮位"},
    {"BreakwaterAllowable", "breakwater_h11", 0, "H.H.W.L"},
    {"QuayWallAllowable", "quay_wall", 0, ""},
};

// A box of a page: the page set, its tab and the box.
struct PageBox {
    const char* set;
    int tab;
    QLineEdit* box;
};

class PageBoxWalk : public InputBindingTest, public ::testing::WithParamInterface<WalkSituation> {
  protected:
    // The sample of the situation, its method and tide name, the loads kept
    // to two decimals, the trapezoidal uplift and a footing on both sides
    // (so that every box of the pages is offered), saved.
    void openSituation() {
        const WalkSituation& s = GetParam();
        ASSERT_TRUE(open());
        openByMenu(sample(s.sample));
        select("OS", s.method);
        box("txtNName")->setText(QString::fromUtf8(s.tideName));
        select("OKetaK", 2);
        choose("Cbo_F", 1);
        if (as<QAbstractButton>("ChkYoDai")->isEnabled()) select("ChkYoDai");
        ASSERT_TRUE(window->save_data_Click());
        file = window->data().DataFileName;
    }

    // Every box the engineer can type a number of the data into, tab by
    // tab: shown and enabled on its tab, neither a name nor a grid's cell
    // editor, nor the box of a load-factor table whose value its button
    // 変更 puts into the table (which refuses a text naming the box, the
    // table keeping its factors: SafetyFactorPage tests).
    std::vector<PageBox> numberBoxes() {
        std::set<const QWidget*> names;
        for (const TextRow* r : NameBoxes()) names.insert(get(r->name, r->index));
        for (const char* entry : {"T防係", "T係係"}) names.insert(get(entry));
        std::vector<PageBox> boxes;
        for (const char* set : {"ST1", "ST2", "ST3", "ST4", "ST6"}) {
            QTabWidget* tabs = pageSet(set);
            if (!tabs) continue;
            for (int k = 0; k < tabs->count(); ++k) {
                if (!tabs->isTabEnabled(k)) continue;
                for (QLineEdit* b : tabs->widget(k)->findChildren<QLineEdit*>()) {
                    if (names.count(b) || b->objectName().startsWith(QStringLiteral("txtEdit")) ||
                        b->isReadOnly())
                        continue;
                    if (!bringUp(b) || !b->isVisible()) continue;
                    boxes.push_back({set, k, b});
                }
            }
        }
        return boxes;
    }

    // Types `text` into a cell of a fatigue grid through its cell editor.
    void typeIntoCell(int grid, int row, int col, const QString& text) {
        auto* g = as<FlexGrid>("FLG_V", grid);
        ASSERT_TRUE(bringUp(g));
        g->setCurrent(row, col);
        g->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(box("txtEdit", grid), text.mid(1));
        QTest::keyClick(box("txtEdit", grid), Qt::Key_Return);
        QApplication::processEvents();
    }

    std::string savedBytes() const { return zuv::test::fileBytes(file); }

    // The number of the data file each box of the pages shows, as the walk
    // of the binding names it, by the box.
    std::map<const QWidget*, data::DataFileNumber> numbersOfBoxes() {
        BindingContext b(window->context());
        Walk show(window->context().controls, window->data(), Pass::Show);
        WalkPages(show, nullptr);
        listWaveFatigueBoxes(b, show);
        std::map<const double*, data::DataFileNumber> numbers;
        data::ForEachDataFileNumber(window->data(), [&](const data::DataFileNumber& n, double& at) {
            numbers.emplace(&at, n);
        });
        std::map<const QWidget*, data::DataFileNumber> out;
        for (const QWidget* box : show.shownBoxes())
            if (const double* item = show.shownItem(box); item && numbers.count(item))
                out.emplace(box, numbers.at(item));
        return out;
    }

    fs::path file;
};

const char* const kNoNumber = "数値として読み取れない入力があります。\r";

// The box of the other edge of a reaction pair ("T反外(3)" for "T反内(3)"),
// or "" for a box of no pair.
QString pairedEdge(QString name) {
    for (const auto& [a, b] : {std::pair{u"反内", u"反外"}, std::pair{u"反外", u"反内"}}) {
        const QString edge = QString::fromUtf16(a);
        if (name.contains(edge)) return name.replace(edge, QString::fromUtf16(b));
    }
    return {};
}

TEST_P(PageBoxWalk, ATextTypedIntoAnyBoxIsNeverSavedAndTheSaveNamesTheBox) {
    openSituation();
    const std::string before = savedBytes();
    const std::vector<PageBox> boxes = numberBoxes();
    EXPECT_GT(boxes.size(), 80u);
    for (const PageBox& p : boxes) {
        const std::string what = std::string(p.set) + " tab " + std::to_string(p.tab) + " " +
                                 p.box->objectName().toStdString();
        const QString was = p.box->text();
        typeAndLeave(p.box, QStringLiteral("1.2x"));
        EXPECT_EQ(p.box->text(), QStringLiteral("1.2x")) << what;
        prompt.asked.clear();
        EXPECT_FALSE(window->save_data_Click()) << what;
        ASSERT_FALSE(prompt.asked.empty()) << what;
        // "数値として読み取れない入力があります。\r揚圧力の<the item's box>：「1.2x」"
        const std::string text = prompt.asked.back().text;
        const std::string head = kNoNumber + TabCaptionOf(p.box).toStdString() + "の";
        const std::string tail = "：「1.2x」";
        EXPECT_EQ(text.rfind(head, 0), 0u) << what << ": " << text;
        EXPECT_GT(text.size(), head.size() + tail.size()) << what << ": " << text;
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail)
            << what << ": " << text;
        EXPECT_EQ(savedBytes(), before) << what;
        typeAndLeave(p.box, was);
    }
}

TEST_P(PageBoxWalk, ABoxLeftShowsTheNumberTheSaveKeeps) {
    openSituation();
    const std::vector<PageBox> boxes = numberBoxes();
    EXPECT_GT(boxes.size(), 80u);
    std::vector<QString> shown;
    for (const PageBox& p : boxes) {
        // The value the box shows moved by 4.6 in the decimal after its last
        // (1.600 typed as 1.5954, 0.00015 as 0.000145), within the range of
        // its item: one more decimal than the box shows, so that a box whose
        // item keeps fewer (a load kept to 0.01 in a box of three decimals)
        // shows another number once its value is kept.
        const QString was = p.box->text();
        const qsizetype point = was.indexOf('.');
        const int decimals = point < 0 ? (was.isEmpty() ? 3 : 0) : int(was.size() - point - 1);
        // A box showing 0 (or nothing) is typed near 1: 0 is the absent
        // member or case, and some ranges begin above it.
        const double shownNumber = was.isEmpty() ? 0.0 : input_pages::BoxNumber(was);
        const double current = shownNumber == 0.0 ? 1.0 : shownNumber;
        const double step = 4.6 * std::pow(10.0, -(decimals + 1));
        const double typed = current - step >= 0 ? current - step : current + step;
        typeAndLeave(p.box, QString::number(typed, 'f', decimals + 1));
        shown.push_back(p.box->text());
    }
    // The fatigue grids: rank 2 of each direction, its width first (a rank
    // without a width is no rank).
    std::vector<std::tuple<int, int, QString>> cells;
    const bool fatigue = as<FlexGrid>("FLG_V", 0)->isEnabled() && bringUp(get("FLG_V", 0));
    if (fatigue)
        for (int grid : {0, 1}) {
            if (!bringUp(get("FLG_V", grid))) continue;
            std::vector<int> rows = {23};
            for (int row = 0; row < 30; ++row)
                if (row != 23) rows.push_back(row);
            for (int row : rows) {
                const double typed = 10.0 + row + 0.2346;
                typeIntoCell(grid, row, 2, QString::number(typed, 'f', 4));
                cells.emplace_back(grid, row, as<FlexGrid>("FLG_V", grid)->textMatrix(row, 2));
            }
        }
    ASSERT_TRUE(window->save_data_Click())
        << (prompt.asked.empty() ? "" : prompt.asked.back().text);
    window->new_data_Click();
    openByMenu(file);
    ASSERT_EQ(window->data().DataFileName, file);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        ASSERT_TRUE(bringUp(boxes[k].box));
        EXPECT_EQ(boxes[k].box->text(), shown[k])
            << boxes[k].set << " tab " << boxes[k].tab << " "
            << boxes[k].box->objectName().toStdString() << ": left showing "
            << shown[k].toStdString() << ", opened again showing "
            << boxes[k].box->text().toStdString();
    }
    for (const auto& [grid, row, text] : cells)
        EXPECT_EQ(as<FlexGrid>("FLG_V", grid)->textMatrix(row, 2), text)
            << "FLG_V(" << grid << ") row " << row;
    if (GetParam().method == 1 && std::string(GetParam().sample) == "breakwater_head") {
        EXPECT_TRUE(fatigue);
        EXPECT_EQ(cells.size(), 60u);
    }
}

TEST_P(PageBoxWalk, ANumberJustBeyondItsRangeStaysAsTypedAndTheSaveRefusesIt) {
    openSituation();
    const std::string before = savedBytes();
    const std::vector<PageBox> boxes = numberBoxes();
    const auto numbers = numbersOfBoxes();
    int walked = 0;
    for (const PageBox& p : boxes) {
        const std::string what = std::string(p.set) + " tab " + std::to_string(p.tab) + " " +
                                 p.box->objectName().toStdString();
        ASSERT_TRUE(numbers.count(p.box)) << what << ": no item";
        data::DataFileNumber n = numbers.at(p.box);
        const data::ItemBound* bound = data::boundOf(n);
        ASSERT_NE(bound, nullptr) << what;
        // Four tenths of the last decimal the box shows beyond the largest
        // magnitude: the box's pattern shows the largest itself.
        const QString was = p.box->text();
        const qsizetype point = was.indexOf('.');
        const int decimals = point < 0 ? 3 : int(was.size() - point - 1);
        const double typed = bound->largest + 0.4 * std::pow(10.0, -decimals);
        const QString text = QString::number(typed, 'f', decimals + 1);
        typeAndLeave(p.box, text);
        EXPECT_EQ(p.box->text(), text) << what;
        // The refusal names the item the number would be stored into: that
        // of the box, or, for an edge of a reaction pair, the larger of the
        // pair, which the box of the other edge may have shown.
        std::set<std::string> refusals;
        std::vector<data::DataFileNumber> items = {n};
        const QString name = p.box->objectName();
        if (const QString other = pairedEdge(name); !other.isEmpty())
            if (const auto* w = window->findChild<QLineEdit*>(other); w && numbers.count(w))
                items.push_back(numbers.at(w));
        for (data::DataFileNumber item : items) {
            item.value = typed / bound->scale;
            const auto words = data::beyondItsBound(window->data(), item);
            ASSERT_TRUE(words) << what;
            refusals.insert("入力データエラー\r" + *words);
        }
        prompt.asked.clear();
        EXPECT_FALSE(window->save_data_Click()) << what;
        ASSERT_FALSE(prompt.asked.empty()) << what;
        EXPECT_TRUE(refusals.count(prompt.asked.back().text))
            << what << ": " << prompt.asked.back().text;
        EXPECT_EQ(savedBytes(), before) << what;
        typeAndLeave(p.box, was);
        ++walked;
    }
    EXPECT_GT(walked, 80);
    // The fatigue grids: rank 2 given a width, then a cell of each kind,
    // with the largest magnitude of its row.
    if (!as<FlexGrid>("FLG_V", 0)->isEnabled() || !bringUp(get("FLG_V", 0))) return;
    typeIntoCell(0, 23, 2, QStringLiteral("1.000"));
    const std::string withRank = [&] {
        EXPECT_TRUE(window->save_data_Click());
        return savedBytes();
    }();
    struct Row {
        int row;
        double largest;
        const char* range;
    } rows[] = {{0, 100, "（±100m以内）！"},
                {1, 5000, "（±5000kN/m2以内）！"},
                {23, 100, "（0～100m）！"},
                {24, 1000000, "（0～1000000千回）！"},
                {25, 100, "（0～100m）！"}};
    auto* grid = as<FlexGrid>("FLG_V", 0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        const QString was = grid->textMatrix(r.row, 2);
        const QString text = QString::number(r.largest + 0.0004, 'f', 4);
        typeIntoCell(0, r.row, 2, text);
        EXPECT_EQ(grid->textMatrix(r.row, 2), text);
        prompt.asked.clear();
        EXPECT_FALSE(window->save_data_Click());
        ASSERT_FALSE(prompt.asked.empty());
        const std::string message = prompt.asked.back().text;
        EXPECT_EQ(message.rfind("入力データエラー\r最大波高除く各波高の", 0), 0u) << message;
        const std::string tail = std::string("左から1列目が大きすぎます") + r.range;
        EXPECT_EQ(message.substr(message.size() - std::min(message.size(), tail.size())), tail)
            << message;
        EXPECT_EQ(savedBytes(), withRank);
        typeIntoCell(0, r.row, 2, was.isEmpty() ? QStringLiteral("0") : was);
    }
}

INSTANTIATE_TEST_SUITE_P(Situations, PageBoxWalk, ::testing::ValuesIn(kWalkSituations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::ui::binding::test
