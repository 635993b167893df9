// Every row of the pressure grids goes to its point of the case chosen above
// the grid. For each wave-pressure case the page offers (options O_th 1 to
// 16: the standard direction 1 to 8, the head direction 9 to 16 as cases 1
// to 8) and each earth-pressure case (options O_tD 0 to 3 as cases 1 to 4),
// the case is chosen, every row gets an intensity and a position of its own
// typed in, and the pages are stored: exactly point i of that case and
// direction must hold the values (not point i ± 1, not another case or
// direction). The data file is then saved, new data clears the pages, and the
// file opened again shows each case's values when its option is chosen.
#include "input_binding_fixture.h"
#include "ui/binding/binding_rules.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;
using data::DesignData;
using main::GetMode;

// One box of a grid row: the option of its case, the box, and the item.
struct PointBox {
    const char* option;
    int optionIndex;
    const char* box;
    int row;
    std::function<double(const DesignData&)> item;
    std::string what() const {
        return std::string(box) + "(" + std::to_string(row) + ") of " + option + "(" +
               std::to_string(optionIndex) + ")";
    }
};

class PressureCaseWalk : public InputBindingTest,
                         public ::testing::WithParamInterface<const char*> {
  protected:
    // The option's case chosen as the engineer chooses it.
    void chooseCase(const char* option, int index) {
        QWidget* o = get(option, index);
        ASSERT_TRUE(bringUp(o)) << option << "(" << index << ")";
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(4, o->height() / 2));
        ASSERT_TRUE(input_pages::IsSelected(controls(), option, index));
    }
    bool offered(const char* option, int index) {
        QWidget* o = get(option, index);
        return bringUp(o) && o->isVisible();
    }
};

void addWaveRows(std::vector<PointBox>& t, int option) {
    const int kase = option <= 8 ? option : option - 8, dir = option <= 8 ? 0 : 1;
    for (int j = 1; j <= 10; ++j) {
        // The intensity first: the position typed after it sets the point.
        t.push_back({"O_th", option, "TP2", j, [kase, dir, j](const DesignData& d) {
                         return d.HaatsuBunpu(kase, dir).Atsu(j);
                     }});
        t.push_back({"O_th", option, "TH2", j, [kase, dir, j](const DesignData& d) {
                         return d.HaatsuBunpu(kase, dir).Ichi(j);
                     }});
    }
}

void addEarthRows(std::vector<PointBox>& t, int option) {
    const int kase = option + 1;
    for (int j = 1; j <= 10; ++j) {
        t.push_back({"O_tD", option, "TDP", j,
                     [kase, j](const DesignData& d) { return d.DoatsuBunpu(kase).Atsu(j); }});
        t.push_back({"O_tD", option, "TDI", j,
                     [kase, j](const DesignData& d) { return d.DoatsuBunpu(kase).Ichi(j); }});
    }
}

TEST_P(PressureCaseWalk, EveryRowFeedsItsPointOfTheChosenCase) {
    ASSERT_TRUE(open());
    const fs::path file = sample(GetParam());
    openByMenu(file);
    DesignData& d = window->data();
    // The earth pressure is entered on the page under the allowable-stress
    // method; the quay wall is switched to it.
    const bool quay = d.Kouzou == data::KouzouKbn::Keisengan;
    if (quay) select("OS", 0);
    ASSERT_FALSE(window->binding().GetValue(GetMode::Store));

    std::vector<PointBox> t;
    if (quay) {
        for (int o = 0; o <= 3; ++o)
            if (offered("O_tD", o)) addEarthRows(t, o);
    } else {
        for (int o = 1; o <= 16; ++o)
            if (offered("O_th", o)) addWaveRows(t, o);
    }
    ASSERT_GE(t.size(), quay ? 80u : 60u);
    std::vector<double> expected;
    for (const PointBox& p : t) expected.push_back(p.item(d));

    for (std::size_t k = 0; k < t.size(); ++k) {
        const PointBox& p = t[k];
        if (k == 0 || t[k - 1].optionIndex != p.optionIndex) chooseCase(p.option, p.optionIndex);
        // Values of their own, two decimals (the intensities are rounded to
        // the load unit).
        const double typed = 1.25 + 0.5 * static_cast<double>(k);
        type(box(p.box, p.row), QString::number(typed, 'f', 2));
        leave();
        ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << p.what();
        expected[k] = typed;
        for (std::size_t j = 0; j < t.size(); ++j)
            EXPECT_NEAR(t[j].item(d), expected[j], 1e-9)
                << "typed " << typed << " into " << p.what() << "; "
                << (j == k ? "its own item" : "the item of " + t[j].what());
    }

    ASSERT_TRUE(window->save_data_Click());
    window->new_data_Click();
    openByMenu(file);
    ASSERT_EQ(d.DataFileName, file);
    for (std::size_t k = 0; k < t.size(); ++k) {
        const PointBox& p = t[k];
        if (k == 0 || t[k - 1].optionIndex != p.optionIndex) chooseCase(p.option, p.optionIndex);
        EXPECT_NEAR(p.item(d), expected[k], 1e-9) << p.what() << " after the file was opened again";
        const std::optional<double> shown = ReadNumber(box(p.box, p.row)->text());
        ASSERT_TRUE(shown) << p.what();
        EXPECT_NEAR(*shown, expected[k], 1e-9) << p.what() << " after the file was opened again";
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, PressureCaseWalk,
                         ::testing::Values("breakwater_head", "breakwater_h11", "quay_wall"));

}  // namespace
}  // namespace zuv::ui::binding::test
