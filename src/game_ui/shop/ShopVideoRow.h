#pragma once

#include "engine/scene/Node.h"

namespace game_ui {

/// Runs the shop's free-coins row, as a child of it: shows whether a video is ready, and plays one.
class ShopVideoRow : public engine::Node {
public:
    explicit ShopVideoRow(engine::Node& row) : m_row(row) {}
    bool init();

    /// The row's tap.
    void watch();
    /// Shows the row as loading until the next video is ready, or as used up for today.
    void awaitVideo();

private:
    void update(float seconds) override;
    void poll();
    void setVideoState(bool ready);

    engine::Node& m_row;
    bool m_ready = false;
    int m_shouldShowReports = 0;
};

}  // namespace game_ui
