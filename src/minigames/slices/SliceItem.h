#pragma once

#include <string>

#include "base/Geometry.h"
#include "engine/scene/Node.h"
#include "minigames/slices/rules/Slices.h"

namespace minigames::slices {

/// The picture side of a slice, a target and their masks.
inline constexpr float kSliceSide = 280;

/// The pictures of the current theme.
std::string sliceTexture();
std::string sliceMask(int type);
/// Adds the lines at the edges of the slice and between its sectors, about `middle`.
void addSliceLines(engine::Node& parent, Slice slice, Vec2 middle);

/// One slice as it shows: the theme's texture under a stencil of its turned mask, with lines at its edges and
/// between its sectors. The node belongs to the scene; deleting the item takes it away.
class SliceItem {
public:
    SliceItem(Slice slice, Vec2 pos, engine::Node& parent);
    ~SliceItem();
    SliceItem(const SliceItem&) = delete;
    SliceItem& operator=(const SliceItem&) = delete;

    Slice slice() const { return m_slice; }
    engine::Node& sprite() const { return *m_sprite; }
    /// Draws it again in the theme, where it is.
    void CreateSp();

private:
    Slice m_slice;
    engine::Node* m_sprite = nullptr;
    engine::Node* m_parent;
    Vec2 m_pos;
};

}  // namespace minigames::slices
