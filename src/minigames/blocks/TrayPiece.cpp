/*
 * Shows one tray piece as nested nodes: a touch box in the layer, a node at its middle, and the
 * squares around that. Lifting creates a `Carry` in the layer's space, `follow` moves the touch
 * box by it, and going back drops it. The squares move separately inside the box between tray
 * spacing and board pitch. A drop needs a landing point set on every square before `FillItem`
 * sends them off.
 */
#include "minigames/blocks/TrayPiece.h"

#include "engine/scene/Action.h"
#include "engine/scene/Stage.h"

namespace minigames::blocks {
namespace {

namespace act = engine::act;

constexpr float kTouchSide = 300;
constexpr float kSlideFrom = 100;
/// A dragged square's scale, as `Game1010ItemCell::DragAction` gives it.
constexpr float kDragScale = 0.9f;

/// The box around a piece's squares at `pitch`, each of `side`, about the middle.
Size boxOf(const Piece& piece, float pitch, float side) {
    // The pitch spans the gaps, one fewer than the squares: three columns at pitch 84 with side
    // 73.8 are 241.8 wide.
    return {pitch * static_cast<float>(piece.cols() - 1) + side, pitch * static_cast<float>(piece.rows() - 1) + side};
}

}  // namespace

Game1010Item::Game1010Item(const Piece& piece, Vec2 slot, engine::Node& layer) : m_piece(piece), m_pos(slot) {
    m_touchLayout = layer.addChild(engine::Node::create(), 2);
    m_touchLayout->setName("piece");
    m_touchLayout->setSize({kTouchSide, kTouchSide});
    m_touchLayout->setAnchor({0.5f, 0.5f});
    m_touchLayout->setPosition(slot);
    m_cellNode = m_touchLayout->addChild(engine::Node::create(), 1);
    m_cellNodePos = {kTouchSide / 2, kTouchSide / 2};
    m_cellNode->setPosition(m_cellNodePos);

    const float unit = kTrayScale * MapCell::kSide;
    const int rows = piece.rows(), cols = piece.cols();
    m_cells.resize(rows);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            if (!piece.has(i, j)) {
                m_cells[i].push_back(nullptr);
                continue;
            }
            // Offsets are centred on the node, with row 0 on top. The unit is 0.6 * 82 = 49.2, so
            // three columns lie at -49.2, 0 and 49.2.
            const Vec2 at{unit * j - unit * (cols - 1) / 2, unit * (rows - 1) / 2 - unit * i};
            m_cells[i].push_back(std::make_unique<Game1010ItemCell>(at, piece.squares[i][j], *m_cellNode, kTrayScale));
            // The same layout at the board's pitch, -84, 0 and 84 for three columns.
            // `liftedSquare` repeats this formula, and the two must agree or a square would be
            // drawn away from the point reported for it.
            m_cells[i].back()->SetPosDrag({MapCell::kPitch * j - MapCell::kPitch / 2 * (cols - 1),
                                           MapCell::kPitch / 2 * (rows - 1) - MapCell::kPitch * i});
        }
    }
}

Game1010Item::~Game1010Item() {
    m_cells.clear();
    m_touchLayout->removeFromParent();
}

bool Game1010Item::covers(Vec2 world) const {
    // `m_canTouch` is not looked at here, so a piece can be covered while it is still sliding in.
    return m_touchLayout->isShown() && m_touchLayout->containsWorldPoint(world);
}

Vec2 Game1010Item::liftedSquare(int row, int col) const {
    const int rows = m_piece.rows(), cols = m_piece.cols();
    const Vec2 inNode{MapCell::kPitch * col - MapCell::kPitch / 2 * (cols - 1),
                      MapCell::kPitch / 2 * (rows - 1) - MapCell::kPitch * row};
    // It uses the resting place of the inner node and the final pitch, so the answer does not wait
    // for the 0.1 s spread to finish.
    return m_touchLayout->toWorld(m_cellNodePos + inNode);
}

void Game1010Item::ClickActionShow(Vec2 world) {
    const engine::Node& layer = *m_touchLayout->parent();
    // The carry works in the layer's space, so the window's corners are converted along with the
    // finger.
    const Vec2 low = layer.toLocal({0, 0});
    const Vec2 high = layer.toLocal(engine::Stage::get().size().corner());
    const Size resting = boxOf(m_piece, kTrayScale * MapCell::kSide, kTrayScale * MapCell::kSide);
    m_carry.emplace(Rect::around(m_pos, resting), boxOf(m_piece, MapCell::kPitch, kDragScale * MapCell::kSide),
                    layer.toLocal(world), Rect{low.x, low.y, high.x - low.x, high.y - low.y});
    m_cellNode->stopAllActions();
    // A glide from `ClickActionBack` may still be under way; without this the squares would sit
    // off the middle of the carried box.
    m_cellNode->setPosition(m_cellNodePos);
    follow(world);
    for (auto& row : m_cells) {
        for (auto& cell : row) {
            if (cell) cell->DragAction();
        }
    }
}

void Game1010Item::ClickActionBack() {
    // Without a carry, later calls of `follow` do nothing.
    m_carry.reset();
    m_touchLayout->setPosition(m_pos);
    m_cellNode->stopAllActions();
    m_cellNode->run(act::moveTo(0.1f, m_cellNodePos, engine::Ease::QuadOut));
    for (auto& row : m_cells) {
        for (auto& cell : row) {
            if (cell) cell->Resetpos();
        }
    }
}

void Game1010Item::follow(Vec2 world) {
    if (m_carry) m_touchLayout->setPosition(m_carry->boxAt(m_touchLayout->parent()->toLocal(world)).center());
}

void Game1010Item::FillItem() {
    for (auto& row : m_cells) {
        for (auto& cell : row) {
            if (cell) cell->FillItemCellAction();
        }
    }
}

void Game1010Item::slideIn(float delay) {
    m_canTouch = false;
    m_touchLayout->stopAllActions();
    m_touchLayout->setVisible(false);
    m_touchLayout->setPosition(m_pos + Vec2(kSlideFrom, 0));
    // Touches open only when the slide ends: with a delay of 0.1 s, that is 0.3 s after the call.
    m_touchLayout->run(act::sequence({act::delay(delay), act::show(), act::moveTo(0.2f, m_pos, engine::Ease::SineOut),
                                      act::call([this] { m_canTouch = true; })}));
}

}  // namespace minigames::blocks
