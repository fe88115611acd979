/*
 * Redraws one terminal line in place each time a unit of work is done, under a lock.
 */
#include "levels/shared/ProgressBar.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>
#include <unistd.h>

namespace levels {
namespace {

constexpr int kWidth = 40;

}  // namespace

// A total of at least 1 keeps the divisions in draw() from dividing by zero.
ProgressBar::ProgressBar(std::string label, int total)
    : m_label(std::move(label)), m_total(std::max(total, 1)), m_shown(isatty(STDERR_FILENO) != 0) {
    draw();
}

ProgressBar::~ProgressBar() {
    if (m_shown) fmt::print(stderr, "\r\033[K");
}

void ProgressBar::advance() {
    const std::lock_guard lock(m_mutex);
    m_done = std::min(m_done + 1, m_total);
    draw();
}

void ProgressBar::draw() const {
    if (!m_shown) return;
    // Multiplying first keeps the fraction: 5 of 8 gives 200 / 8 = 25 marks.
    const std::string filled(kWidth * m_done / m_total, '#');
    fmt::print(stderr, "\r{:<28} [{:<{}}] {:>3}%", m_label, filled, kWidth, 100 * m_done / m_total);
}

}  // namespace levels
