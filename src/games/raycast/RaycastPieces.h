#pragma once

#include "engine/graphics/Sprite.h"
#include "games/raycast/rules/Level.h"

// The pieces of the laser board. Each is as large as a cell unless it says otherwise, its position its lower left
// corner, and each repaints itself from the skin rows.

/// A cell, with the highlight under a dragged block and the blinking goal of the lesson.
class RaycastBg : public engine::Node {
public:
    RaycastBg(int row, int column);
    bool init();

    int getRow() const { return m_row; }
    int getColumn() const { return m_column; }
    void setShowPreview(bool shown);
    bool isPreviewed() const { return m_preview->isVisible(); }
    void ShowPreviewByTutorial(bool shown);
    bool isMarked() const { return m_marker->isVisible(); }
    void refreshSkin();

private:
    int m_row;
    int m_column;
    engine::Sprite* m_body = nullptr;
    engine::Sprite* m_preview = nullptr;
    engine::Sprite* m_marker = nullptr;
};

/// A block of one kind; a fixed one wears four nails, and one that the finger may take
/// stands taller, its side showing under its foot.
class RaycastItem : public engine::Node {
public:
    RaycastItem(raycast::Kind kind, bool fixed);
    bool init();

    raycast::Kind kind() const { return m_kind; }
    /// Shows a block that may be taken standing tall, or lays it flat once a hint has set it.
    void setMovable(bool movable);
    bool looksMovable() const { return m_raise->isVisible(); }
    /// Makes `image` look like this block, half seen, for dragging.
    void getCopyImg(engine::Sprite& image) const;
    void refreshSkin();

private:
    void paintRaise();

    raycast::Kind m_kind;
    bool m_fixed;
    engine::Sprite* m_body = nullptr;
    engine::Sprite* m_emblem = nullptr;
    engine::Sprite* m_raise = nullptr;
    std::vector<engine::Sprite*> m_nails;
};

/// A target, centred on its position, white until a ray touches it; its ring pulses.
class RaycastCircle : public engine::Node {
public:
    bool init();

    bool isLit() const { return m_lit; }
    void setIfIntersect(bool lit);
    void refreshSkin();

private:
    bool m_lit = false;
    engine::Sprite* m_target = nullptr;
    engine::Sprite* m_ring = nullptr;
};
