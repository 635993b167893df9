#include "ui/binding/input_checks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>

#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "ui/input_pages/page_kit.h"
#include "ui/input_pages/safety_factors.h"

namespace zuv::ui::binding {

namespace {

using input_pages::BoxNumber;

// One plausibility check: when it fails and what the engineer is told.
struct Check {
    bool (*fails)(const InputCheckValues&);
    const char* message;
};

double height(const InputCheckValues& v) { return v.top - v.bottom; }
double cover(const InputCheckValues& v, int k) { return v.coverCm[k] * 0.01; }
bool footing(const InputCheckValues& v) { return v.footingKind != 0; }
// The side-wall covers are judged against the thinnest of the three walls.
double thinnestWall(const InputCheckValues& v) {
    double t = v.wall[0];
    for (int k = 1; k < 3; ++k)
        if (v.wall[k] < t) t = v.wall[k];
    return t;
}
bool wallCoverFails(const InputCheckValues& v, int k) {
    const double c = cover(v, k);
    return c < 0 || c > thinnestWall(v);
}
bool slabCoverFails(const InputCheckValues& v, int k) {
    const double c = cover(v, k);
    return c < 0 || v.slab < c;
}
// The footing covers are judged against the root height, the thicker end.
bool footingCoverFails(const InputCheckValues& v, int k) {
    const double c = cover(v, k);
    return footing(v) && (c < 0 || v.footingRoot < c);
}

// Chloride settings may be as small as 0.00001; material values must exceed it.
constexpr double kSmallest = 0.00001;

// In the order they run; the first that fails is reported.
const Check kChecks[] = {
    {[](const InputCheckValues& v) { return height(v) < 0.01; },
     "ケーソン天端≦下端です。天端＞下端にしてください！"},
    {[](const InputCheckValues& v) { return v.endRoom[0] < 0.01 || v.endRoom[1] < 0.01; },
     "端室の寸法を入力してください！"},
    {[](const InputCheckValues& v) { return v.rooms[0] > 2 && v.midRoom[0] < 0.01; },
     "法線平行方向中央室の寸法を入力してください！"},
    {[](const InputCheckValues& v) { return v.rooms[1] > 2 && v.midRoom[1] < 0.01; },
     "法線直角方向中央室の寸法を入力してください！"},
    {[](const InputCheckValues& v) { return v.haunch < 0; }, "ハンチ厚を入力してください！"},
    {[](const InputCheckValues& v) { return v.endRoom[0] <= v.haunch || v.endRoom[1] <= v.haunch; },
     "ハンチ厚が大きすぎます！"},
    {[](const InputCheckValues& v) { return v.wall[0] <= 0; }, "前壁厚を入力してください！"},
    {[](const InputCheckValues& v) { return v.wall[1] <= 0; }, "後壁厚を入力してください！"},
    {[](const InputCheckValues& v) { return v.wall[2] <= 0; }, "側壁厚を入力してください！"},
    {[](const InputCheckValues& v) {
         return v.partition <= 0 && (v.rooms[0] > 1 || v.rooms[1] > 1);
     },
     "隔壁厚を入力してください！"},
    {[](const InputCheckValues& v) { return v.slab <= 0 || height(v) < v.slab; },
     "底版厚を入力してください！"},
    {[](const InputCheckValues& v) { return wallCoverFails(v, 0); }, "かぶり側壁外側が不正です！"},
    {[](const InputCheckValues& v) { return wallCoverFails(v, 1); }, "かぶり側壁内側が不正です！"},
    {[](const InputCheckValues& v) { return slabCoverFails(v, 2); }, "かぶり底版下側が不正です！"},
    {[](const InputCheckValues& v) { return slabCoverFails(v, 3); }, "かぶり底版上側が不正です！"},
    {[](const InputCheckValues& v) { return footingCoverFails(v, 4); },
     "がぶりフーチング下側が不正です！"},
    {[](const InputCheckValues& v) { return footingCoverFails(v, 5); },
     "がぶりフーチング上側が不正です！"},
    {[](const InputCheckValues& v) { return v.sand < 0; }, "中詰砂厚が不正です！"},
    {[](const InputCheckValues& v) { return v.lid < 0; }, "ふた厚が不正です！"},
    {[](const InputCheckValues& v) { return v.ballast < 0; }, "バラスト厚が不正です！"},
    {[](const InputCheckValues& v) {
         return footing(v) && (v.footingTip < 0 || v.footingRoot < 0.01);
     },
     "フーチング寸法が不正です！"},
    {[](const InputCheckValues& v) { return v.upperBar < v.lowerBar; },
     "鉄筋下限が鉄筋上限を超えています！"},
    {[](const InputCheckValues& v) { return v.clim < kSmallest; },
     "鋼材腐食発生限界濃度Climが不正です！"},
    {[](const InputCheckValues& v) { return v.nensuu < kSmallest; }, "設計耐用年数Tが不正です！"},
    {[](const InputCheckValues& v) { return v.dk < kSmallest; },
     "コンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！"},
    {[](const InputCheckValues& v) { return v.d0 < kSmallest; },
     "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数D0が不正です！"},
    {[](const InputCheckValues& v) { return v.yield <= kSmallest; },
     "鉄筋の引張降伏強度f'ykが不正です！"},
    {[](const InputCheckValues& v) { return v.tensile <= kSmallest; },
     "鉄筋の引張強度 fukが不正です！"},
    {[](const InputCheckValues& v) { return v.concrete <= kSmallest; },
     "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ckが不正です！"},
    {[](const InputCheckValues& v) { return v.crackLower <= kSmallest; },
     "下(外)筋の許容ひび割れ幅Wlimの係数が不正です！"},
    {[](const InputCheckValues& v) { return v.crackUpper <= kSmallest; },
     "上(内)筋の許容ひび割れ幅Wlimの係数が不正です！"},
    {[](const InputCheckValues& v) { return v.es <= kSmallest; }, "鉄筋のヤング係数Esが不正です！"},
    {[](const InputCheckValues& v) { return v.ec <= kSmallest; },
     "コンクリートのヤング係数Ecが不正です！"},
};

void refuse(BindingContext& c, const std::string& message) {
    c.prompt.message(PromptIcon::Exclamation, kInputCheckTitle,
                     std::string(kInputCheckHead) + "\r" + message);
}

// The number boxes of the pages, by control array (every index the pages
// have). The project title Txt(0) and the wall and side names are texts.
const char* const kNumberBoxes[] = {
    "Txt",   "T4",    "T5",    "T6",    "T7",    "T8",    "T9",      "T10",         "T11",
    "T12",   "T13",   "T14",   "T15",   "T16",   "T17",   "T70",     "T71",         "T72",
    "T73",   "T74",   "Tか",   "T積載", "T単重", "TH1",   "TH2",     "TP2",         "T波高",
    "TDP",   "TDI",   "txtDo", "T許",   "TG",    "T反内", "T反外",   "T反幅",       "B反内",
    "B反外", "B反幅", "T揚",   "B揚",   "T揚2",  "B揚2",  "txt_ks1", "txtしきい値", "HiT",
};
constexpr int kLastIndex = 200;

bool isTextBox(const std::string& name, int index) { return name == "Txt" && index == 0; }

// Blank: nothing entered (an empty or unset value).
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty() || text == QStringLiteral("　");
}

// The caption of the label left of `box` on its row, or "".
QString rowCaption(const QWidget* box) {
    const QWidget* parent = box->parentWidget();
    if (!parent) return {};
    const QRect r = box->geometry();
    const QLabel* best = nullptr;
    for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = l->geometry();
        const int mid = g.center().y();
        if (mid < r.top() || mid > r.bottom() || g.right() > r.left() + 2) continue;
        if (!best || g.right() > best->geometry().right()) best = l;
    }
    return best ? best->text() : QString();
}

// Where a control is: the tab of its page set, the frame that holds it and
// the caption of its row ("堤体寸法（1）－かぶり(cm)－側壁外側").
QString placeOf(const QWidget* control) {
    QStringList parts;
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (w->property(main::kTabPageProperty).toBool()) {
            // The tab holds the page inside a scroll area.
            for (const QWidget* t = w->parentWidget(); t; t = t->parentWidget())
                if (auto* tabs = qobject_cast<const QTabWidget*>(t)) {
                    for (const QWidget* a = w; a && a != t; a = a->parentWidget()) {
                        const int i = tabs->indexOf(const_cast<QWidget*>(a));
                        if (i >= 0) {
                            parts.prepend(tabs->tabText(i));
                            break;
                        }
                    }
                    break;
                }
            break;
        }
        if (auto* frame = qobject_cast<const QGroupBox*>(w))
            if (!frame->title().isEmpty()) parts.prepend(frame->title());
    }
    const QString row = rowCaption(control);
    if (!row.isEmpty()) parts.append(row);
    return parts.join(QStringLiteral("－"));
}

// Why a box's text cannot be stored, or "" when it can.
std::string unreadable(const QLineEdit* box) {
    const QString text = box->text();
    if (isBlank(text)) return {};
    const std::string place = placeOf(box).toStdString();
    const std::string quoted = "「" + text.toStdString() + "」";
    if (!IsNumeric(text.toStdString())) return place + "の" + quoted + "は数値ではありません！";
    double v = 0;
    try {
        v = Val(text.toStdString());
    } catch (const RuntimeError&) { v = HUGE_VAL; }
    // Stored values are rounded to units down to 0.00001: the quotient must
    // stay a finite double.
    if (!(std::fabs(v) <= 1e300)) return place + "の" + quoted + "は数値が大きすぎます！";
    return {};
}

double boxValue(BindingContext& c, const char* name, int index = kNoIndex) {
    return BoxNumber(c.controls.as<QLineEdit>(name, index)->text());
}

int listIndex(BindingContext& c, const char* name) {
    return c.controls.as<QComboBox>(name)->currentIndex();
}

}  // namespace

std::optional<FailedCheck> firstFailedCheck(const InputCheckValues& v) {
    int number = 0;
    for (const Check& check : kChecks) {
        ++number;
        if (check.fails(v)) return FailedCheck{number, check.message};
    }
    return std::nullopt;
}

InputCheckValues readInputCheckValues(BindingContext& c) {
    InputCheckValues v;
    v.top = boxValue(c, "T4");
    v.bottom = boxValue(c, "T5");
    v.endRoom[0] = boxValue(c, "T6");
    v.endRoom[1] = boxValue(c, "T7");
    v.midRoom[0] = boxValue(c, "T8");
    v.midRoom[1] = boxValue(c, "T9");
    v.rooms[0] = BoxNumber(c.controls.as<QComboBox>("cbo_T1")->currentText());
    v.rooms[1] = BoxNumber(c.controls.as<QComboBox>("cbo_T2")->currentText());
    v.haunch = boxValue(c, "T10");
    for (int k = 0; k < 3; ++k) v.wall[k] = boxValue(c, "T11", k);
    v.partition = boxValue(c, "T12");
    v.slab = boxValue(c, "T13");
    v.footingTip = boxValue(c, "T15");
    v.footingRoot = boxValue(c, "T16");
    v.footingKind = listIndex(c, "Cbo_F");
    v.ballast = boxValue(c, "T70");
    v.sand = boxValue(c, "T71");
    v.lid = boxValue(c, "T72");
    for (int k = 0; k < 6; ++k) v.coverCm[k] = boxValue(c, "Tか", k);
    v.upperBar = listIndex(c, "Combo1");
    v.lowerBar = listIndex(c, "Combo2");
    // The chloride settings are edited in their own dialog and live in the
    // data model only.
    v.clim = c.d.Enka.Clim;
    v.nensuu = c.d.Enka.Nensuu;
    v.dk = c.d.Enka.Dk;
    v.d0 = c.d.Enka.D0;
    v.yield = boxValue(c, "TG", 0);
    v.tensile = boxValue(c, "TG", 6);
    v.concrete = boxValue(c, "TG", 1);
    v.crackLower = boxValue(c, "TG", 2);
    v.crackUpper = boxValue(c, "TG", 3);
    v.es = boxValue(c, "TG", 4);
    v.ec = boxValue(c, "TG", 5);
    return v;
}

bool chkReadableInputs(BindingContext& c) {
    for (const char* name : kNumberBoxes) {
        for (int index = kNoIndex; index <= kLastIndex; ++index) {
            if (isTextBox(name, index)) continue;
            auto* box = qobject_cast<QLineEdit*>(c.controls.find(name, index));
            // A box the engineer cannot reach (its frame disabled for the
            // chosen footing, method or structure) is not stored either.
            if (!box || !box->isEnabled()) continue;
            const std::string why = unreadable(box);
            if (why.empty()) continue;
            refuse(c, why);
            return true;
        }
    }
    // The room counts index the rooms 1 to 8.
    for (const char* name : {"cbo_T1", "cbo_T2"}) {
        auto* list = c.controls.as<QComboBox>(name);
        const std::string text = list->currentText().toStdString();
        const double n = IsNumeric(text) ? Val(text) : 0;
        if (n >= 1 && n <= 8 && n == std::floor(n)) continue;
        refuse(c, placeOf(list).toStdString() + "の室数「" + text + "」が不正です！");
        return true;
    }
    return false;
}

bool chkInputValues(BindingContext& c) {
    if (chkReadableInputs(c)) return true;
    if (const auto failed = firstFailedCheck(readInputCheckValues(c))) {
        refuse(c, failed->message);
        return true;
    }
    // The safety factors count only for the limit-state method; a factor of 0
    // or less would divide by zero in the member design.
    if (input_pages::IsSelected(c.controls, "OS", 1)) return input_pages::ChkFactorPage(c.main);
    return false;
}

}  // namespace zuv::ui::binding
