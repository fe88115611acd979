#pragma once

#include <vector>

#include "games/blocks/view/Items.h"

namespace blocks {

/// A piece that glides from pose to pose.
class PieceView : public engine::Node {
public:
    PieceView(const Layout& layout, PieceId piece);

    /// In the order of the piece's cells.
    const std::vector<BlocksItem*>& items() const { return m_items; }
    /// Where it is, or is on its way to.
    const Pose& target() const { return m_target; }

    void jumpTo(const Pose& pose);
    void glideTo(const Pose& pose, float seconds, engine::Ease ease);
    /// Moves at once, and takes a glide that is under way along.
    void blockItemMovePosition(Vec2 delta);
    /// A raised piece casts a shadow.
    void setRaised(bool raised);

private:
    Pose shown() const;
    void updateAroundPositionByScalse();

    const Layout& m_layout;
    PieceId m_piece;
    std::vector<BlocksItem*> m_items;
    engine::Node* m_shadow;
    Pose m_start;
    Pose m_target;
    float m_progress = 1;  ///< From the start to the target.
};

}  // namespace blocks
