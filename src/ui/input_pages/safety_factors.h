// The safety-factor page set ST4: the load factors γf of quay walls (tab
// "係数１", labels l_kk) and of breakwaters (tab "係数２", labels l_bk), and
// the structure, member and material factors (tab "係数３", boxes txt_ks1).
//
// A load factor is a label, not a box: the engineer clicks it (it turns red),
// types the value into the table's edit box and presses "変更". A label
// keeps its form: a plain figure is the ultimate factor, one in parentheses
// the serviceability factor, one in brackets the ultimate factor of the
// bottom slab under waves with the load direction considered. The two reset
// buttons write the factors of the H11 or the H19 edition into the data
// model and show them.
//
// The tables below tie each label and box to its field of the data model;
// the binding of the pages (GetValue, SetValue) copies through them. The
// quay-wall labels 28, 30 and 32 (earthquake side wall: internal water
// pressure, internal earth pressure, dynamic water pressure) are copied like
// every other label: the side-wall loads of an earthquake use them and the
// data file keeps them, so a value the engineer enters must reach the model.
#pragma once

#include <QString>
#include <span>

#include "data/design_data.h"
#include "data/input_checks.h"
#include "ui/input_pages/page_unit.h"

namespace zuv::ui::input_pages {

// The form of a load-factor label.
enum class FactorForm {
    Plain,    // "0.0": ultimate limit state
    Paren,    // "(0.0)": serviceability limit state
    Bracket,  // "[0.0]": ultimate, load direction considered (breakwater slab)
    Dash,     // "(-)": no factor
};

struct BouhateiFactorLabel {
    int index;  // l_bk(index)
    FactorForm form;
    double data::AnzenKeisuuBRec::*field;
};

struct KeisenganFactorLabel {
    int index;  // l_kk(index)
    FactorForm form;
    double data::AnzenKeisuuKRec::*field;  // nullptr for a "(-)" label
};

// l_bk(0..42) and l_kk(0..33) in index order.
std::span<const BouhateiFactorLabel> bouhateiFactorLabels();
std::span<const KeisenganFactorLabel> keisenganFactorLabels();

// The factor that txt_ks1(index) (0..17) shows: member factors γb,
// structure factors γi, material factors γc and γs.
double& txt_ks1Field(data::DesignData& d, int index);
inline constexpr int kTxtKs1Count = data::kMemberFactorCount;

// The text of a label of `form` that shows `value`.
QString FactorLabelText(double value, FactorForm form);
// The number a label shows: read after its first character when the text
// begins with "(" (or "[" when `brackets`), else from the whole text.
double FactorLabelNumber(const QString& text, bool brackets);

// Fills every bound label and the boxes txt_ks1 from the data model (the
// reset's display, and SetValue's for this page).
void ShowFactorPage(MainContext& c);
// Copies the bound labels and boxes into the data model, each number
// rounded to 0.001 by the engineer's rounding method (Store), or tells
// whether any of them differs from the model (Compare).
bool CopyFactorPage(MainContext& c, main::GetMode mode);
// The handlers of the page.
void cmdKS1_Click(MainContext& c, int index);
void l_bk_Click(MainContext& c, int index);
void l_kk_Click(MainContext& c, int index);
void b_bk_Click(MainContext& c);
void b_kk_Click(MainContext& c);

// The note on tab "係数１" of the factors that differ between the editions.
QString FactorChangeNote();

std::unique_ptr<PageUnit> makeSafetyFactorUnit();

}  // namespace zuv::ui::input_pages
