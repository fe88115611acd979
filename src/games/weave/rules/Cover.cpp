#include "games/weave/rules/Cover.h"

#include <algorithm>

#include "games/weave/rules/Geometry.h"

namespace weave {
namespace {

bool sameSpan(Span a, Span b) {
    return a == b || (a.first == b.second && a.second == b.first);
}

bool listed(const std::vector<Span>& spans, Span span) {
    return std::ranges::any_of(spans, [span](Span other) { return sameSpan(other, span); });
}

/// The join of two collinear spans that share an end and point away from it, if they do. Ids grow steadily along a
/// line through grid points, so their order is the order along the line.
std::optional<Span> joinOf(Span first, Span second) {
    const auto [u, t] = first;
    const auto [w, e] = second;
    if (u == w && (u - e) * (u - t) < 0) return Span{t, e};
    if (t == e && (t - w) * (t - u) < 0) return Span{u, w};
    if (u == e && (u - w) * (u - t) < 0) return Span{t, w};
    if (t == w && (t - e) * (t - u) < 0) return Span{u, e};
    return std::nullopt;
}

}  // namespace

bool covers(std::vector<Span> spans, int size, int x, int y) {
    const auto at = [size](int id) { return pointOf(id, size); };
    // Joined spans are appended, and take part in the later passes, so chains join into all their sub-spans.
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t j = i + 1; j < spans.size(); ++j) {
            const Span first = spans[i];
            const Span second = spans[j];
            if (sameSpan(first, second)) continue;
            if (orientation(at(first.first), at(first.second), at(second.first)) != 0 ||
                orientation(at(first.first), at(first.second), at(second.second)) != 0) {
                continue;
            }
            const auto joined = joinOf(first, second);
            if (joined && !listed(spans, *joined)) spans.push_back(*joined);
        }
    }
    const int low = std::min(x, y);
    const int high = std::max(x, y);
    for (const auto& [m, l] : spans) {
        if (sameSpan({m, l}, {x, y})) return true;
        if (m == l) continue;
        if (orientation(at(x), at(y), at(m)) == 0 && orientation(at(x), at(y), at(l)) == 0 && std::min(m, l) <= low &&
            low < high && high <= std::max(m, l)) {
            return true;
        }
    }
    return false;
}

bool coverEachOther(const std::vector<Span>& a, const std::vector<Span>& b, int size) {
    for (const auto& [x, y] : a) {
        if (!covers(b, size, x, y)) return false;
    }
    for (const auto& [x, y] : b) {
        if (!listed(a, {x, y}) && !covers(a, size, x, y)) return false;
    }
    return true;
}

}  // namespace weave
