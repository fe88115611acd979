#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "minigames/slices/SliceItem.h"

namespace minigames::slices {

/// One target of the ring as it shows: its background, the slices laid in it, its counts and its burst. The game
/// decides what a tap does; the target only reports it.
class SliceTargetItem {
public:
    /// Tutorial marks.
    static constexpr int kHelpNone = 0;
    static constexpr int kHelpIgnored = 1;
    static constexpr int kHelpTarget = 2;

    SliceTargetItem(int index, Vec2 pos, engine::Node& parent, std::function<void(int index)> tapped);
    ~SliceTargetItem();
    SliceTargetItem(const SliceTargetItem&) = delete;
    SliceTargetItem& operator=(const SliceTargetItem&) = delete;

    engine::Node& layout() const { return *m_layout; }
    Vec2 position() const { return m_pos; }
    int sliceCount() const { return static_cast<int>(m_placed.size()); }

    /// Takes a slice that has flown here; it becomes part of the target, which shows all its slices under one
    /// stencil.
    void ChangeFillItemParent(std::unique_ptr<SliceItem> slice);
    /// Shows "+1" over each sector of the mask.
    void showAdded(unsigned sectors);
    /// Bursts with the count of sectors that it had, and lets its slices go. Nothing shows for a count of 0.
    void Boom(int count, float size);
    /// Lets its slices go at once.
    void ResetTarget();
    /// Shows saved sectors, each as a slice of one sixth.
    void LoadSlice(unsigned sectors);
    /// The flash of a tap that counts.
    void ClickAction();
    void setThemeSkin();

    int m_helpState = kHelpNone;

private:
    int m_index;
    Vec2 m_pos;
    std::function<void(int)> m_tapped;
    engine::Node* m_layout = nullptr;
    engine::Sprite* m_bgSprite = nullptr;
    engine::Sprite* m_circleSprite = nullptr;
    engine::Sprite* m_clickSprite = nullptr;
    engine::Skeleton* m_boomAnim = nullptr;
    std::array<engine::Label*, 6> m_addLabels{};
    engine::Label* m_totalLabel = nullptr;
    /// Draws the slices laid in it: the texture under their masks, and their lines.
    void redraw();

    std::vector<Slice> m_placed;
    engine::Node* m_masks = nullptr;
    engine::Sprite* m_texture = nullptr;
    engine::Node* m_lines = nullptr;
};

}  // namespace minigames::slices
