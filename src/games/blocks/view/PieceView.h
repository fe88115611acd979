#pragma once

#include <vector>

#include "games/blocks/view/FaceSheet.h"
#include "games/blocks/view/Items.h"

namespace blocks {

/// A piece that glides from pose to pose.
class PieceView : public engine::Node {
public:
    /// Both must outlive the view.
    PieceView(const Layout& layout, const FaceSheet& sheet, PieceId piece);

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
    /// Whether the finger carries it along.
    void setMoving(bool moving);
    void refreshSkin();
    /// Lays the sheet's picture of a square piece's face on each cell, from the top row down, so that each row covers
    /// the shadow of the row above it as the bodies cover every shadow. A lift does so where it is not done; none when
    /// the sheet has no picture.
    void bakeFaces();
    /// Lets go of its faces; the next lift lays them again.
    void dropFaces();
    /// The picture of a cell where the raised piece would land, in the texture of its faces, while it shows them; else
    /// empty, and the cell shows its own.
    const engine::SpriteFrame& previewFace() const;

private:
    Pose shown() const;
    void updateAroundPositionByScalse();
    /// While a square piece is carried along and nothing on it changes, each cell shows one picture of its shadow, body
    /// and highlights, so that the frames of a drag paint a cell once rather than three times. Otherwise, and once it
    /// holds still, the layers show, whose edges round a little otherwise.
    void showFaces();

    const Layout& m_layout;
    const FaceSheet& m_sheet;
    PieceId m_piece;
    std::vector<BlocksItem*> m_items;
    engine::Node* m_shadow;
    engine::Node* m_faces = nullptr;
    engine::SpriteFrame m_previewFace;
    bool m_raised = false;
    bool m_moving = false;
    Pose m_start;
    Pose m_target;
    float m_progress = 1;  ///< From the start to the target.
};

}  // namespace blocks
