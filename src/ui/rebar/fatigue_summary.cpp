#include "ui/rebar/fatigue_summary.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "design/rebar_rules/hirou_summary.h"
#include "ui/platform/screen_fit.h"

namespace zuv::ui::rebar {

namespace {

// Client area 8355 × 4110 twips.
constexpr int kClientW = 8355;
constexpr int kClientH = 4110;

constexpr int kRowH = 16;
constexpr int kFirstRow = 40;  // below the two header rows
constexpr int kGroupW = 72;
constexpr int kCaptionW = 92;
constexpr int kResultW = 50;

// The row of a label index: the side wall first, the rooms, the footings.
constexpr int rowOf(int index) {
    return index == 11 ? 0 : index == 0 ? 9 : index == 9 ? 10 : index;
}

std::vector<ControlSpec> makeControls() {
    using K = ControlKind;
    std::vector<ControlSpec> c;
    auto add = [&c](const char* name, int index, TwipsRect r, const char* caption) {
        c.push_back({name, index, K::Label, "", kNoIndex, r, caption});
    };
    for (int table = 0; table <= 1; ++table) {
        const int x = 8 + table * 280;
        const int xr = x + kGroupW + kCaptionW;  // the result columns
        const int h = table * 20;                // index base of the captions
        add("lblHead", h + 0, pxRect(x, 8, kGroupW + kCaptionW, 2 * kRowH), "");
        add("lblHead", h + 1, pxRect(xr, 8, 2 * kResultW, kRowH), "判定");
        add("lblHead", h + 2, pxRect(xr, 8 + kRowH, kResultW, kRowH), "最大波");
        add("lblHead", h + 3, pxRect(xr + kResultW, 8 + kRowH, kResultW, kRowH), "各波高");
        const auto& row = design::rules::kHirouRowCaptions[static_cast<size_t>(table)];
        add("lblRow", h + 0, pxRect(x, kFirstRow, kGroupW + kCaptionW, kRowH), row.sokuheki);
        add("lblRow", h + 1, pxRect(x, kFirstRow + kRowH, kGroupW, 8 * kRowH),
            design::rules::kHirouTeibanCaption);
        for (int k = 0; k < 8; ++k)
            add("lblRow", h + 2 + k,
                pxRect(x + kGroupW, kFirstRow + (k + 1) * kRowH, kCaptionW, kRowH),
                row.rooms[static_cast<size_t>(k)]);
        add("lblRow", h + 10, pxRect(x, kFirstRow + 9 * kRowH, kGroupW, 2 * kRowH),
            design::rules::kHirouFootingCaption);
        for (int side = 0; side <= 1; ++side)
            add("lblRow", h + 11 + side,
                pxRect(x + kGroupW, kFirstRow + (9 + side) * kRowH, kCaptionW, kRowH),
                row.footingSides[static_cast<size_t>(side)]);
        const char* maxWave = table == 0 ? "LblH" : "LblH3";
        const char* eachWave = table == 0 ? "LblH2" : "LblH4";
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
            const int y = kFirstRow + rowOf(i) * kRowH;
            add(maxWave, i, pxRect(xr, y, kResultW, kRowH), design::rules::kHirouNashi);
            add(eachWave, i, pxRect(xr + kResultW, y, kResultW, kRowH), design::rules::kHirouNashi);
        }
    }
    c.push_back({"LblC", kNoIndex, K::Label, "", kNoIndex, pxRect(8, 228, 270, 16),
                 "※詳細は帳票で確認してください", true});
    c.push_back({"cmdOK", kNoIndex, K::Button, "", kNoIndex, pxRect(458, 232, 90, 28), "OK"});
    return c;
}

}  // namespace

std::span<const ControlSpec> fatigueSummaryControls() {
    static const std::vector<ControlSpec> controls = makeControls();
    return controls;
}

FatigueSummaryDialog::FatigueSummaryDialog(const data::DesignData& d, QWidget* parent)
    : QDialog(parent), d_(d) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("疲労強度の照査"));
    setFixedSize(twipsToPx(kClientW), twipsToPx(kClientH));
    buildControls(this, fatigueSummaryControls(), controls_);
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l->objectName() == QStringLiteral("LblC")) continue;
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(false);
    }
    auto* ok = cmdOK();
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* FatigueSummaryDialog::cell(const char* column, int index) const {
    return controls_.as<QLabel>(column, index);
}

QPushButton* FatigueSummaryDialog::cmdOK() const { return controls_.as<QPushButton>("cmdOK"); }

void FatigueSummaryDialog::Form_Load() {
    fitFixedWindow(*this);
    const design::rules::HirouSummaryTexts t = design::rules::Get_HirouSummary(d_);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        cell("LblH", i)->setText(QString::fromStdString(t.LblH[i]));
        cell("LblH2", i)->setText(QString::fromStdString(t.LblH2[i]));
        cell("LblH3", i)->setText(QString::fromStdString(t.LblH3[i]));
        cell("LblH4", i)->setText(QString::fromStdString(t.LblH4[i]));
    }
}

}  // namespace zuv::ui::rebar
