/*
 * Fills the markers of a translated text in one pass from left to right. Each filled marker uses
 * up the first waiting value of its kind, and the number filled last is remembered, so that the
 * shared plural rule can choose a word's form from it. Text that no value fits is copied as it
 * stands.
 */
#include "core/util/Format.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace core {

namespace {

std::function<int(int)>& pluralRule() {
    static std::function<int(int)> rule = [](int number) { return number == 1 ? 0 : 1; };
    return rule;
}

/// The form of "a|b|c" at `index`, or the last one.
std::string_view formAt(std::string_view forms, int index) {
    // For "a|b|c", index 1 drops "a|" and gives b, while index 5 runs out of bars and gives c.
    for (; index > 0; --index) {
        const std::size_t bar = forms.find('|');
        if (bar == std::string_view::npos) break;
        forms.remove_prefix(bar + 1);
    }
    return forms.substr(0, forms.find('|'));
}

}  // namespace

void setPluralRule(std::function<int(int number)> rule) {
    pluralRule() = std::move(rule);
}

std::string fillMarkers(std::string_view text, std::initializer_list<MarkerValue> values) {
    std::vector<MarkerValue> unused(values);
    std::optional<int> counted;
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char marker = text[i] == '%' && i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t close = marker == '{' ? text.find('}', i) : std::string_view::npos;
        // The number is only looked at here, not used up, so a later "%d" still gets it:
        // "%{coin|coins}: %d" with 3 gives "coins: 3".
        const auto number = std::ranges::find(unused, 'd', &MarkerValue::marker);
        if (close != std::string_view::npos && (counted || number != unused.end())) {
            result += formAt(text.substr(i + 2, close - i - 2), pluralRule()(counted ? *counted : number->number));
            i = close;
            continue;
        }
        const auto value = std::ranges::find(unused, marker, &MarkerValue::marker);
        if (value != unused.end()) {
            result += value->text;
            if (marker == 'd') counted = value->number;
            unused.erase(value);
            ++i;
        } else {
            result += text[i];
            // Steps over the second sign of "%%", so that it cannot begin a marker.
            if (marker == '%') ++i;
        }
    }
    return result;
}

}  // namespace core
