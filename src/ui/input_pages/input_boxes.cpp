#include "ui/input_pages/input_boxes.h"

#include <QLabel>
#include <QLineEdit>

namespace zuv::ui::input_pages {

namespace {

// The boxes of an array with one pattern: indexes first..last (those the
// pages have), and the digits they keep when left.
struct BoxRange {
    const char* name;
    int first, last;
    const char* pattern;
    BoxDigits digits = BoxDigits::Pattern;
};

constexpr BoxRange kBoxes[] = {
    {"TH1", 10, 15, "0.000"},
    // Material constants: the crack-width coefficients four decimals, the
    // strains εφ five, strengths, moduli, the stress limit and k2 one. The
    // coefficients of the crack width and of the footings' shear keep every
    // digit typed (their store keeps them as typed): the coefficient k of
    // Wlim runs from 0.0001, one unit of its pattern, an εφ of 150 × 10^-6 is
    // 15 units of it, and k2 lies between 0.5 and 1 in a pattern of 0.1, so
    // the pattern would change such a value by up to a half of it (0.00015
    // to 0.0002), or 0.75 to 0.8, while a data file and zuv-calc keep it.
    {"TG", 0, 1, "0.0"},
    {"TG", 2, 3, "0.0000", BoxDigits::Typed},
    {"TG", 4, 6, "0.0"},
    {"TG", 7, 9, "0.00000", BoxDigits::Typed},
    {"TG", 10, 10, "0.0"},
    {"TG", 11, 12, "0.0", BoxDigits::Typed},
    {"TG", 14, 16, "0.00000", BoxDigits::Typed},
    {"T許", 0, 1, "0.0"},
    {"T許", 2, 2, "0.00"},
    {"Txt", 1, 1, "0.00"},
    {"Txt", 2, 2, "0.000"},
    {"Txt", 100, 101, "0.000"},
    {"txt_ks1", 0, 17, "0.00"},
    {"T単重", 1, 10, "0.00"},
    {"Tか", 0, 5, "0.0"},
    {"T積載", 1, 1, "0.000"},
    {"T積載", 11, 11, "0.000"},
    {"T積載", 21, 21, "0.000"},
    {"T積載", 31, 42, "0.000"},
    {"T波高", 0, 31, "0.000"},
    {"T反外", 1, 29, "0.000"},
    {"T反内", 1, 29, "0.000"},
    {"T反幅", 1, 29, "0.000"},
    {"B反外", 1, 20, "0.000"},
    {"B反内", 1, 20, "0.000"},
    {"B反幅", 1, 20, "0.000"},
    {"T揚", 1, 16, "0.000"},
    {"T揚2", 1, 16, "0.000"},
    {"B揚", 1, 16, "0.000"},
    {"B揚2", 1, 16, "0.000"},
    {"txtDo", 0, 1, "0.000"},
};

// The water-level marks of the sketch Pic2 by TH1 index: the label and
// the line array (items 0..6) of the level.
struct LevelMark {
    int index;
    const char* label;
    const char* lines;
    const char* caption;  // caption of the label set on entry, or nullptr
};
constexpr LevelMark kLevelMarks[] = {
    {10, "Label200", "Line200", "R.W.L"}, {11, "Label201", "Line201", nullptr},
    {12, "Label200", "Line200", "H.W.L"}, {13, "Label202", "Line202", nullptr},
    {14, "Label204", "Line204", nullptr}, {15, "Label203", "Line203", nullptr},
};

constexpr int kYellow = 14, kWhite = 15, kBlack = 0;

void lightLevel(MainContext& c, const LevelMark& m, int colour) {
    QWidget* l = c.controls.get(m.label);
    if (m.caption && colour == kYellow) SetCaption(l, QString::fromUtf8(m.caption));
    setTextColor(l, QBColor(colour));
    for (int k = 0; k <= 6; ++k) c.controls.setLineColor(m.lines, k, QBColor(colour));
}

class InputBoxesUnit : public PageUnit {
  public:
    void addControls(PageSetTables&) override {}

    void connect(MainContext& c) override {
        MainContext* ctx = &c;
        for (const BoxRange& r : kBoxes) {
            // The safety-factor boxes refuse values of their own.
            if (std::string_view(r.name) == "txt_ks1") continue;
            for (int k = r.first; k <= r.last; ++k) {
                auto* box = qobject_cast<QLineEdit*>(c.controls.find(r.name, k));
                if (!box) continue;
                std::function<void()> lit, unlit;
                if (std::string_view(r.name) == "TH1") {
                    const LevelMark* m = nullptr;
                    for (const LevelMark& lm : kLevelMarks)
                        if (lm.index == k) m = &lm;
                    lit = [ctx, m] { lightLevel(*ctx, *m, kYellow); };
                    unlit = [ctx, m] { lightLevel(*ctx, *m, kWhite); };
                } else if (std::string_view(r.name) == "Txt" && k == 2) {
                    // The crown height lights its line in the section sketch.
                    lit = [ctx] {
                        ctx->controls.setLineColor("Line100", kNoIndex, QBColor(kYellow));
                    };
                    unlit = [ctx] {
                        ctx->controls.setLineColor("Line100", kNoIndex, QBColor(kBlack));
                    };
                }
                NumberBox(box, r.pattern, std::move(lit), std::move(unlit), r.digits);
            }
        }
        // The names: the whole text selected on entry, kept as typed.
        for (int k = 0; k <= 8; ++k)
            if (auto* box = qobject_cast<QLineEdit*>(c.controls.find("txtSName", k)))
                OnFocus(box, [box] { SelectWhole(box); }, {});
        for (int k : {4, 5})
            if (auto* box = qobject_cast<QLineEdit*>(c.controls.find("TG", k)))
                QObject::connect(box, &QLineEdit::textChanged, box,
                                 [ctx, k](const QString&) { TG_Change(*ctx, k); });
    }
};

}  // namespace

const char* BoxPattern(const std::string& name, int index) {
    for (const BoxRange& r : kBoxes)
        if (name == r.name && index >= r.first && index <= r.last) return r.pattern;
    return nullptr;
}

void TG_Change(MainContext& c, int index) {
    if (index != 4 && index != 5) return;
    const double ec = BoxNumber(c.controls.as<QLineEdit>("TG", 5)->text());
    auto* n = c.controls.as<QLabel>("Lbl", 333);
    if (ec < 0.00001) {
        n->setText(QStringLiteral("------"));
        return;
    }
    const double es = BoxNumber(c.controls.as<QLineEdit>("TG", 4)->text());
    n->setText(PatternText(es / ec, "0.0"));
}

std::unique_ptr<PageUnit> makeInputBoxesUnit() { return std::make_unique<InputBoxesUnit>(); }

}  // namespace zuv::ui::input_pages
