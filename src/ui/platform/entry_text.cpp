#include "ui/platform/entry_text.h"

#include <cmath>
#include <limits>
#include <string>

#include "data/rounding.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::ui {

namespace {
// Below this magnitude a number's pattern text (at most five decimals) holds
// no more than the 15 significant digits a double keeps.
constexpr double kLargestRewritten = 1e15;
}  // namespace

Entry JudgeEntry(const QString& text) {
    if (text.isEmpty() || text == QStringLiteral(" ") || text == QStringLiteral("　"))
        return {EntryKind::Blank, 0};
    const std::string s = text.toStdString();
    if (!IsNumeric(s)) return {EntryKind::NoNumber, 0};
    double v = 0;
    try {
        v = Val(s);
    } catch (const RuntimeError&) {
        // Beyond the range of a double: its sign is the text's.
        const bool negative = text.trimmed().startsWith(QLatin1Char('-'));
        const double inf = std::numeric_limits<double>::infinity();
        return {EntryKind::Beyond, negative ? -inf : inf};
    }
    if (std::fabs(v) > data::kLargestStoredMagnitude) return {EntryKind::Beyond, v};
    return {EntryKind::Number, v};
}

std::optional<double> NumberToRewrite(const QString& text) {
    const Entry e = JudgeEntry(text);
    if (e.kind != EntryKind::Number || !(std::fabs(e.value) < kLargestRewritten))
        return std::nullopt;
    return e.value;
}

}  // namespace zuv::ui
