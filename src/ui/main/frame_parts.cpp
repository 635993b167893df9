// The frame's own parts: what the main window is built from until the input
// pages, their binding and the rebar-edit page fill it in.
#include <QStatusBar>
#include <QTabWidget>

#include "data/codes.h"
#include "data/data_session.h"
#include "data/tekkin_table.h"
#include "ui/binding/input_binding.h"
#include "ui/input_pages/input_pages.h"
#include "ui/main/main_parts.h"
#include "ui/main/page_dialogs.h"
#include "ui/rebar/rebar_services.h"

namespace zuv::ui::main {

namespace {

// The page sets in the order ST1 to ST6 with their tab captions.
std::vector<PageSetSpec> framePageSets() {
    return {
        {"ST1",
         {"設計条件(1)", "設計条件(2)", "設計条件(3)", "設計条件(4)", "設計条件(5)", "設計条件(6)",
          "限界"},
         {}},
        {"ST2", {"堤体寸法（1）", "堤体寸法（2）"}, {}},
        {"ST3", {"揚圧力", "底版反力", "波圧", "土圧", "載荷重", "動水圧"}, {}},
        {"ST4", {"係数１", "係数２", "係数３"}, {}},
        {"ST5", {"配筋編集(1)", "配筋編集(2)"}, {}},
        {"ST6", {"最大波高", "最大波高除く各波高", "最大波高－堤頭側", "最大波高以外－堤頭側"}, {}},
    };
}

// The page set that mnuInput(index) shows; "" for an index without one.
const char* pageSetOfMenu(int index) {
    switch (index) {
        case 1: return "ST1";
        case 2: return "ST2";
        case 3: return "ST3";
        case 5: return "ST4";
        case 6: return "ST6";
        default: return "";
    }
}

void showOnly(MainContext& c, const std::string& shown) {
    for (const char* name : {"ST1", "ST2", "ST3", "ST4", "ST5", "ST6"})
        if (QTabWidget* t = c.commands.pageSet(name)) t->setVisible(name == shown);
}

class FramePages : public InputPages {
  public:
    std::vector<PageSetSpec> pageSets() const override { return framePageSets(); }

    void SSTab_Set(MainContext& c) override {
        if (QTabWidget* st1 = c.commands.pageSet("ST1")) st1->setCurrentIndex(0);
        for (const char* name : {"ST2", "ST3", "ST4", "ST5", "ST6"})
            if (QTabWidget* t = c.commands.pageSet(name)) t->setVisible(false);
        c.commands.setPageButtonNo(1);
        c.d.KeisanZumiFlag = 0;
        c.d.HaikinHenshuuFlag = 0;
    }

    void mnuInput_Click(MainContext& c, int index) override {
        c.commands.setStatusBarVisible(true);
        const std::string name = pageSetOfMenu(index);
        if (name.empty()) return;
        showOnly(c, name);
        if (name == "ST2" || name == "ST6")
            if (QTabWidget* t = c.commands.pageSet(name)) t->setCurrentIndex(0);
        // The fatigue pages reach the bottom edge of the window.
        if (name == "ST6") c.commands.setStatusBarVisible(false);
    }

    bool SetCombo12(MainContext& c, int16_t series, data::NewTekFailure failure) override {
        // A series whose table cannot be read is not taken.
        if (!data::Read_NewTek(c.d, series, c.prompt, failure)) return false;
        const int16_t kept = c.d.TekkinKikaku;
        c.d.TekkinKikaku = series;
        data::Set_TekkinSeries(c.d);
        c.d.TekkinKikaku = kept;
        return true;
    }
};

class ModelBinding : public InputBinding {
  public:
    explicit ModelBinding(MainContext& c) : c_(c) {}

    bool GetValue(GetMode) override { return false; }

    void SetValue() override {
        // What the design-method and structure switches do when SetValue
        // selects them: 安全係数 for the limit-state method, 疲労限界 for a
        // limit-state breakwater.
        const bool genkai = c_.d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
        c_.commands.setPageCommandEnabled(5, genkai);
        c_.commands.setPageCommandEnabled(6, genkai && c_.d.Kouzou == data::KouzouKbn::Bouhatei);
    }

    bool ChkValue() override { return false; }

    data::ControlSnapshot controlSnapshot() override {
        return data::controlSnapshotFromModel(c_.d);
    }

    int lowerBarLimitShown() override {
        const int k = c_.d.TekkinKagen;
        return k >= 0 && k <= 11 ? c_.d.TekkinKei(k) : 0;
    }

  private:
    MainContext& c_;
};

class FrameRebarServices : public RebarServices {
  public:
    void mnuHEdit_Click(MainContext& c) override {
        showOnly(c, "ST5");
        if (QTabWidget* t = c.commands.pageSet("ST5")) t->setCurrentIndex(0);
    }
};

}  // namespace

std::unique_ptr<InputPages> makeFramePages() { return std::make_unique<FramePages>(); }

std::unique_ptr<InputBinding> makeModelBinding(MainContext& c) {
    return std::make_unique<ModelBinding>(c);
}

std::unique_ptr<RebarServices> makeFrameRebarServices() {
    return std::make_unique<FrameRebarServices>();
}

MainParts defaultMainParts() {
    MainParts parts;
    parts.pages = input_pages::makeInputPages(input_pages::inputPageUnits(makePageDialogs()));
    parts.binding = binding::makeInputBinding;
    parts.rebar = rebar::makeRebarPageServices();
    return parts;
}

}  // namespace zuv::ui::main
