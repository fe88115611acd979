#pragma once

#include <utility>
#include <vector>

namespace weave {

/// A straight piece between two grid points, by id, first end first.
using Span = std::pair<int, int>;

/// Whether the segment x–y lies within the figure of `spans` on a board of `size`. Collinear spans that meet end to end
/// count as one, so a figure drawn in pieces covers a longer segment; spans that overlap do not join.
bool covers(std::vector<Span> spans, int size, int x, int y);

/// Whether each of the figures `a` and `b` lies within the other.
bool coverEachOther(const std::vector<Span>& a, const std::vector<Span>& b, int size);

}  // namespace weave
