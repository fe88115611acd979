#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "minigames/blocks/rules/Pieces.h"

namespace minigames::blocks {

/// The colour of a colour type, as the screens draw it.
Color colorOfType(ColorType type);

/// One coloured square with a home position and scale, and the short moves it makes while its piece is dragged,
/// dropped or sent back. The sprite belongs to the scene; this only steers it.
class Game1010ItemCell {
public:
    Game1010ItemCell(Vec2 pos, Color color, engine::Node& parent, float scale);
    Game1010ItemCell(Vec2 pos, ColorType type, engine::Node& parent, float scale);

    engine::Sprite& sprite() const { return *m_sprite; }
    ColorType colorType() const { return m_colorType; }

    void SetPosDrag(Vec2 pos) { m_dragPos = pos; }
    /// Where the square lands, on the screen.
    void SetFillPos(Vec2 world) { m_fillPos = world; }
    /// Shrinks a little and goes to its place in the lifted piece.
    void DragAction();
    /// Flies onto its board cell, growing to full size.
    void FillItemCellAction();
    /// Back to its place in the tray at once.
    void Resetpos();
    void SetVisible(bool visible, Color color, float scale, int opacity);

private:
    engine::Sprite* m_sprite = nullptr;
    Vec2 m_pos;
    float m_scale = 1;
    Vec2 m_fillPos;
    Vec2 m_dragPos;
    Color m_color;
    ColorType m_colorType = kNoSquare;
};

/// One cell of a board: a background square with a square over it that shows the cell empty, previewed, filled,
/// clearing or blinking for the tutorial.
class MapCell {
public:
    /// The side of a cell, and the distance between two cells' middles.
    static constexpr float kSide = 82;
    static constexpr float kPitch = 84;

    MapCell(Vec2 pos, engine::Node& parent);
    ~MapCell();
    MapCell(const MapCell&) = delete;
    MapCell& operator=(const MapCell&) = delete;

    Vec2 position() const { return m_pos; }
    engine::Sprite& background() const { return *m_bgSprite; }
    Game1010ItemCell& overlay() const { return *m_itemCell; }
    bool isFilled() const { return m_isFill; }
    ColorType colorType() const { return m_colorType; }
    Color color() const { return m_color; }

    void FillMap(bool fill);
    /// As `FillMap`; emptying also forgets the colour type.
    void FillMapColorType(bool fill);
    /// Shows where a square would land, in its colour.
    void TmpFillColorType(ColorType type);
    /// Hides a preview.
    void HidePreview();
    /// A filled cell is empty at once, and its square shrinks away after `delay`.
    void ClearAction(float delay);
    void ClearActionColorType(float delay);
    /// Blinks a square of the colour where the tutorial wants one.
    void HelpBling(ColorType type);
    /// The tint of the empty cell.
    void SetColor(Color color);

private:
    Game1010ItemCell* m_itemCell = nullptr;
    Color m_color = Color::black();
    ColorType m_colorType = kNoSquare;
    engine::Sprite* m_bgSprite = nullptr;
    Vec2 m_pos;
    bool m_isFill = false;
};

}  // namespace minigames::blocks
