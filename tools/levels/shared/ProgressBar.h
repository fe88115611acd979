#pragma once

#include <mutex>
#include <string>

namespace levels {

/// A bar on the error stream that fills as work is done. Silent unless that is a terminal. Any thread may advance it.
class ProgressBar {
public:
    ProgressBar(std::string label, int total);

    /// Wipes the bar, so that a result can take its line.
    ~ProgressBar();

    void advance();

private:
    void draw() const;

    std::string m_label;
    int m_total;
    int m_done = 0;
    bool m_shown;
    std::mutex m_mutex;
};

}  // namespace levels
