#include "ui/input_pages/names_and_options.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuv::ui::input_pages {

namespace {

// Columns of the default names by button (txtSName 0..8).
const char* const kNamesKeisenganOld[] = {"法線直角方向側壁",
                                          "法線平行方向側壁海側",
                                          "法線平行方向側壁陸側",
                                          "法線直角方向側壁",
                                          "海側",
                                          "陸側",
                                          "堤頭側",
                                          "堤幹側",
                                          "法線平行方向側壁"};
const char* const kNamesBouhatei[] = {"法線直角方向側壁",
                                      "法線平行方向側壁港外側",
                                      "法線平行方向側壁港内側",
                                      "法線直角方向側壁",
                                      "港外側",
                                      "港内側",
                                      "堤頭側",
                                      "堤幹側",
                                      "法線平行方向側壁"};
const char* const kNamesKeisengan[] = {"側壁", "前壁",   "後壁",   "側壁",  "海側",
                                       "陸側", "堤頭側", "堤幹側", "前後壁"};

class NoOptionDialogs : public OptionDialogs {
  public:
    void show(main::MainContext&, OptionDialog) override {}
};

struct DialogButton {
    const char* name;
    OptionDialog dialog;
};
constexpr DialogButton kDialogButtons[] = {
    {"cmd2002", OptionDialog::Chloride2002},  {"cmp枠外オプション", OptionDialog::OutOfFrame},
    {"cmd2007", OptionDialog::H19Details},    {"CmdJyousai", OptionDialog::Surcharge},
    {"cmd検討点", OptionDialog::CheckPoints},
};

class NamesAndOptionsUnit : public PageUnit {
  public:
    explicit NamesAndOptionsUnit(std::shared_ptr<OptionDialogs> dialogs)
        : dialogs_(std::move(dialogs)) {}

    void addControls(PageSetTables& tables) override {
        // Below the names of tab "設計条件(2)": the bar series and the
        // out-of-frame options.
        ControlTable& t = tables["ST1"];
        t.add({"FFF", 74, ControlKind::Frame, "F1", 1, {6780, 5205, 5010, 1140}, "鉄筋の規格"});
        t.add({"OKikaku",
               0,
               ControlKind::Option,
               "FFF",
               74,
               {150, 240, 1200, 285},
               "JIS",
               false,
               "JIS G 3112(通常はこちら)"});
        t.add({"OKikaku",
               1,
               ControlKind::Option,
               "FFF",
               74,
               {1440, 240, 1200, 285},
               "TCVN",
               false,
               "ベトナムでの規格"});
        t.add({"CapNames",
               0,
               ControlKind::Label,
               "FFF",
               74,
               {150, 555, 4770, 510},
               "※変更すると、以前の計算結果は無効となります。再度自動配筋を行って下さい。"});
        t.add({"cmp枠外オプション",
               kNoIndex,
               ControlKind::Button,
               "FFF",
               74,
               {3120, 210, 1740, 345},
               "枠外オプション"});
    }

    void connect(MainContext& c) override {
        MainContext* ctx = &c;
        c.controls.get("CapNames", 0)->setProperty("wordWrap", true);
        for (int k = 0; k <= 2; ++k)
            if (auto* b = qobject_cast<QPushButton*>(c.controls.find("cmdSName", k)))
                QObject::connect(b, &QPushButton::clicked, b, [ctx, k] {
                    pageCommand(*ctx, [ctx, k] { cmdSName_Click(*ctx, k); });
                });
        if (auto* chk = qobject_cast<QAbstractButton*>(c.controls.find("ChkYoDai")))
            QObject::connect(chk, &QAbstractButton::toggled, chk,
                             [ctx](bool) { pageCommand(*ctx, [ctx] { ChkYoDai_Click(*ctx); }); });
        for (const DialogButton& d : kDialogButtons)
            if (auto* b = qobject_cast<QPushButton*>(c.controls.find(d.name)))
                QObject::connect(b, &QPushButton::clicked, b, [this, ctx, which = d.dialog] {
                    pageCommand(*ctx, [this, ctx, which] { dialogs_->show(*ctx, which); });
                });
    }

  private:
    std::shared_ptr<OptionDialogs> dialogs_;
};

}  // namespace

std::shared_ptr<OptionDialogs> makeNoOptionDialogs() { return std::make_shared<NoOptionDialogs>(); }

std::unique_ptr<PageUnit> makeNamesAndOptionsUnit(std::shared_ptr<OptionDialogs> dialogs) {
    return std::make_unique<NamesAndOptionsUnit>(std::move(dialogs));
}

const char* const* DefaultWallNames(int index) {
    switch (index) {
        case 0: return kNamesKeisenganOld;
        case 1: return kNamesBouhatei;
        default: return kNamesKeisengan;
    }
}

void cmdSName_Click(MainContext& c, int index) {
    const char* const* names = DefaultWallNames(index);
    for (int k = 0; k <= 8; ++k)
        c.controls.as<QLineEdit>("txtSName", k)->setText(QString::fromUtf8(names[k]));
}

void ChkYoDai_Click(MainContext& c) {
    // A greyed (partly checked) box counts as unticked.
    const auto* chk = c.controls.as<QCheckBox>("ChkYoDai");
    const bool trapezoid = chk->checkState() == Qt::Checked;
    for (const char* name : {"T揚2", "B揚2"})
        for (int k = 1; k <= 16; ++k) c.controls.get(name, k)->setEnabled(trapezoid);
}

}  // namespace zuv::ui::input_pages
