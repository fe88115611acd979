#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Carry.h"
#include "engine/scene/Node.h"
#include "minigames/blocks/BoardCell.h"
#include "minigames/blocks/rules/Pieces.h"

namespace minigames::blocks {

/// A piece in the tray, as the player drags it: small squares at rest, at the board's pitch while dragged, held by the
/// point that the finger took. It knows nothing of the board; the game decides where it fits.
class Game1010Item {
public:
    /// The squares' scale in the tray.
    static constexpr float kTrayScale = 0.6f;

    Game1010Item(const Piece& piece, Vec2 slot, engine::Node& layer);
    ~Game1010Item();
    Game1010Item(const Game1010Item&) = delete;
    Game1010Item& operator=(const Game1010Item&) = delete;

    const Piece& piece() const { return m_piece; }
    engine::Node& touchLayout() const { return *m_touchLayout; }
    Vec2 slot() const { return m_pos; }
    /// Whether a finger at this point of the screen takes the piece.
    bool covers(Vec2 world) const;
    /// Where the square of the box's (row, col) lies on the screen once the piece is lifted.
    Vec2 liftedSquare(int row, int col) const;
    /// The square of the box's (row, col); null at a hole.
    Game1010ItemCell* cell(int row, int col) const { return m_cells[row][col].get(); }

    /// The finger took it at this point of the screen: its squares spread to the board's pitch around that point.
    void ClickActionShow(Vec2 world);
    /// Back into the tray, at once where it lies and gliding where it floats.
    void ClickActionBack();
    /// Follows the finger, now at this point of the screen, within the window.
    void follow(Vec2 world);
    /// Every square flies onto the board cell given to it.
    void FillItem();
    /// Slides into its slot from the right, after `delay`, and takes touches once it is there.
    void slideIn(float delay);

    bool m_canTouch = false;
    /// -1 in play; during a tutorial 0 for a piece that must stay, else the step that it belongs to.
    int m_helpIndex = -1;
    /// The fit check runs on every other move.
    bool m_moveToggle = true;

private:
    Piece m_piece;
    Vec2 m_pos;
    engine::Node* m_touchLayout = nullptr;
    engine::Node* m_cellNode = nullptr;
    Vec2 m_cellNodePos;
    std::vector<std::vector<std::unique_ptr<Game1010ItemCell>>> m_cells;
    std::optional<Carry> m_carry;
};

}  // namespace minigames::blocks
