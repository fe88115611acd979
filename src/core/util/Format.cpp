#include "core/util/Format.h"

#include <algorithm>
#include <vector>

namespace core {

std::string fillMarkers(std::string_view text, std::initializer_list<MarkerValue> values) {
    std::vector<MarkerValue> unused(values);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char marker = text[i] == '%' && i + 1 < text.size() ? text[i + 1] : '\0';
        const auto value = std::ranges::find(unused, marker, &MarkerValue::marker);
        if (value != unused.end()) {
            result += value->text;
            unused.erase(value);
            ++i;
        } else {
            result += text[i];
            if (marker == '%') ++i;
        }
    }
    return result;
}

}  // namespace core
