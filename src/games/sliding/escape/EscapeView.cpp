/*
 * Draws the sliding block board and animates it from the state of a game that it only reads.
 * geometryOf fixes the cell size and origin, and EscapeBoard builds the scenery and one
 * UnblockItem per block from them. While a finger moves, drag shifts a single item; show then
 * brings the items back to the cells the game gives them, and leave plays the key's exit once the
 * puzzle is solved. Items are stored in the order of the game's blocks, and that shared index ties
 * the two together.
 */
#include "games/sliding/escape/EscapeView.h"

#include "core/state/RuntimeParam.h"
#include "frame/skin/SkinRows.h"

namespace escape {
namespace {

namespace act = engine::act;

constexpr float kBoardSide = 805;
constexpr float kSnapSeconds = 0.1f;
constexpr float kLeaveSeconds = 0.5f;
// The strips hide a block only while its draw order stays below 80. The frame, the exit and the
// target markers lie above the strips and so remain visible.
constexpr int kGroundZ = -1;
constexpr int kStripZ = 80;
constexpr int kFrameZ = 90;
constexpr int kExitZ = 92;
constexpr int kMarkZ = 93;

/// The pictures are drawn at this many units to a cell.
constexpr float kPictureCell = 100;

constexpr char kKeyRow[] = "unblock200X1002";
constexpr char kEndRow[] = "unblock_arrow";
constexpr char kCircleRow[] = "unblock_circle_L";
constexpr char kDotRow[] = "unblock_circle_S";
constexpr char kHintRow[] = "arrowUp";

}  // namespace

// The side must not be zero, as this is an integer division. A side of 6 gives cells of 134 and a
// grid of 804; the origin centres the full 805, so the spare unit falls at the right and top.
BoardGeometry geometryOf(int side, Size visible) {
    const float cell = static_cast<float>(static_cast<int>(kBoardSide) / side);
    return {{(visible.width - kBoardSide) / 2, (visible.height - kBoardSide) / 2}, cell, side};
}

// Keeps its own copy of the block, of which it uses the shape and not the place; the board
// positions the item.
UnblockItem::UnblockItem(const sliding::Block& block, float cell) : m_block(block), m_cell(cell) {
    const Size size = block.horizontal ? Size{cell * block.length, cell} : Size{cell, cell * block.length};
    setSize(size);
    const Vec2 middle{size.width / 2, size.height / 2};
    // The body's lip hangs a tenth of a cell below the block's cells.
    m_body = addChild(engine::Sprite::create(), 1);
    m_body->setAnchor({0, 0});
    m_body->setPosition(0, -cell / 10);
    // Pictures are drawn at 100 to a cell, so a cell of 134 scales the body by 1.34.
    m_body->setScale(cell / kPictureCell);
    if (block.key) {
        // The order matters: refreshSkin repaints entry 0 as the circle and entry 1 as the dot.
        m_ends.push_back(
            addChild(frame::skinSprite(kCircleRow, {size.width * 0.75f, middle.y}, {cell * 0.5f, cell * 0.5f}), 8));
        m_ends.push_back(
            addChild(frame::skinSprite(kDotRow, {size.width * 0.75f, middle.y}, {cell * 0.2f, cell * 0.2f}), 9));
    } else {
        // The arrows sit 0.3 of a cell in from each end. A horizontal block of 3 cells of 134 is
        // 402 long and has them at 40.2 and 361.8.
        const float end = cell * 0.3f;
        const Vec2 low = block.horizontal ? Vec2{end, middle.y} : Vec2{middle.x, end};
        const Vec2 high = block.horizontal ? Vec2{size.width - end, middle.y} : Vec2{middle.x, size.height - end};
        auto* lowArrow = addChild(frame::skinSprite(kEndRow, low, {cell * 0.22f, cell * 0.22f}), 9);
        auto* highArrow = addChild(frame::skinSprite(kEndRow, high, {cell * 0.22f, cell * 0.22f}), 9);
        lowArrow->setRotation(block.horizontal ? 270 : 180);
        highArrow->setRotation(block.horizontal ? 90 : 0);
        m_ends = {lowArrow, highArrow};
    }
    // Back means towards lower columns or rows and forward towards higher ones, matching the signs
    // used in showHintUI.
    m_arrowBack = addChild(frame::skinSprite(kHintRow, middle, {cell * 0.5f, cell * 0.5f}), 10);
    m_arrowForward = addChild(frame::skinSprite(kHintRow, middle, {cell * 0.5f, cell * 0.5f}), 10);
    m_arrowBack->setRotation(block.horizontal ? 270 : 180);
    m_arrowForward->setRotation(block.horizontal ? 90 : 0);
    m_arrowBack->setVisible(false);
    m_arrowForward->setVisible(false);
    // Has to come last, since it touches the body, the ends and both hint arrows.
    refreshSkin();
}

// The key is tested first and has one row whatever its length. For a null result refreshSkin
// leaves the body's picture alone.
const char* UnblockItem::bodyRow() const {
    if (m_block.key) return kKeyRow;
    if (m_block.length != 2 && m_block.length != 3) return nullptr;
    if (m_block.horizontal) return m_block.length == 3 ? "unblock300X100_old" : "unblock200X100_old";
    return m_block.length == 3 ? "unblock100X300_old" : "unblock100X200_lod";
}

void UnblockItem::showHintUI(bool forward) {
    // Stops an earlier hint first; otherwise a loop the other way would go on beside the new one.
    hideHintUI();
    engine::Sprite* arrow = forward ? m_arrowForward : m_arrowBack;
    const Vec2 middle{size().width / 2, size().height / 2};
    // With a cell of 134 the arrow travels about 89 from the middle.
    const float reach = m_cell * 2 / 3;
    const Vec2 way = m_block.horizontal ? Vec2{forward ? reach : -reach, 0} : Vec2{0, forward ? reach : -reach};
    const float seconds = m_block.horizontal ? 1.0f : 0.5f;
    arrow->run(act::forever(act::sequence({
        act::call([arrow, middle] {
            arrow->setVisible(true);
            arrow->setOpacity(255);
            arrow->setPosition(middle);
        }),
        act::moveBy(seconds, way, engine::Ease::QuadOut),
        act::fadeOut(0.5f),
    })));
}

void UnblockItem::hideHintUI() {
    for (engine::Sprite* arrow : {m_arrowBack, m_arrowForward}) {
        arrow->stopAllActions();
        arrow->setVisible(false);
    }
}

void UnblockItem::refreshSkin() {
    if (const char* row = bodyRow()) {
        m_body->setPicture(RuntimeParam::getSkinParamByName(row).frame);
        frame::paintAs(*m_body, row);
    }
    if (m_block.key) {
        frame::paintAs(*m_ends[0], kCircleRow);
        frame::paintAs(*m_ends[1], kDotRow);
    } else {
        for (engine::Sprite* end : m_ends) frame::paintAs(*end, kEndRow);
    }
    // The plain and the wood themes show the blocks bare.
    const Theme theme = RuntimeParam::getInstance()->getColorModel();
    const bool marked = theme != Theme::Normal && theme != Theme::Wood;
    // The ends are painted above even when hidden here, so their colours are already right when a
    // theme shows them.
    for (engine::Sprite* end : m_ends) end->setVisible(marked);
    frame::paintAs(*m_arrowBack, kHintRow);
    frame::paintAs(*m_arrowForward, kHintRow);
}

// The game is held by reference and must outlive the board; the geometry is copied.
EscapeBoard::EscapeBoard(const sliding::Escape& game, BoardGeometry geometry) : m_game(game), m_geometry(geometry) {
    const float grid = geometry.cell * geometry.side;
    const Vec2 middle = geometry.origin + Vec2(grid / 2, grid / 2);
    const auto paint = [&](std::string_view row, Vec2 centre, Size size, int z) {
        auto sprite = frame::skinSprite(row, centre, size);
        engine::Node* node = addChild(sprite, z);
        // Only the character pointer is kept for refreshSkin, so the row names passed to paint
        // must be string literals, which last and end in a null.
        m_painted.emplace_back(node, row.data());
        return node;
    };
    paint("unblock_bg", middle, {grid + 60, grid + 60}, kGroundZ);
    paint("unblock_bg3", middle, {grid + 60, grid + 60}, kFrameZ);
    const float exitY = geometry.origin.y + (m_game.level().exitRow() + 0.5f) * geometry.cell;
    // The exit is 0.4 of a cell wide and its centre lies 0.2 of a cell past the frame's outer
    // edge, so its left side meets the frame exactly.
    const Vec2 exit{geometry.origin.x + grid + 30 + geometry.cell * 0.2f, exitY};
    paint("unblock_bg2_2", exit + Vec2(0, -6), {geometry.cell * 0.4f, geometry.cell * 0.9f}, kExitZ - 1);
    paint("unblock_bg2_1", exit, {geometry.cell * 0.4f, geometry.cell * 0.9f}, kExitZ);
    // The strips beside the board hide a block that leaves it, the key above all on its way out. They reach no
    // higher or lower than the frame, so that the bars above and below stay whole.
    const float far = 2000;
    const Size strip{far, grid + 60};
    // Shifting the centre by half the strip's width puts its inner edge flush with the frame, 30
    // outside the grid.
    paint("unblock_bg4", {geometry.origin.x - 30 - far / 2, middle.y}, strip, kStripZ);
    paint("unblock_bg4", {geometry.origin.x + grid + 30 + far / 2, middle.y}, strip, kStripZ);
    for (const auto& block : game.blocks()) {
        // Added in the order of game.blocks(), so that an index from the game also finds its item
        // here.
        UnblockItem* item = addChild(engine::make<UnblockItem>(block, geometry.cell));
        m_items.push_back(item);
    }
    m_markLow = addChild(frame::skinSprite("huohao_left", {}, {geometry.cell * 0.16f, geometry.cell}), kMarkZ);
    m_markHigh = addChild(frame::skinSprite("huohao_right", {}, {geometry.cell * 0.16f, geometry.cell}), kMarkZ);
    markTarget(nullptr);
    show(false);
}

void EscapeBoard::show(bool animated) {
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        const sliding::Block& block = m_game.blocks()[index];
        UnblockItem& item = *m_items[index];
        // Ends the state that drag switched on.
        item.setKeepsBackdrop(false);
        item.setZOrder(m_game.drawOrder(static_cast<int>(index)));
        // Once solved, the key belongs to leave; going on would stop its exit and pull it back
        // onto the board.
        if (m_game.solved() && block.key) continue;
        const Vec2 target = m_geometry.cornerOf(block);
        // Stopping before the comparison lets an interrupted glide continue from where the item
        // stands now.
        item.stopAllActions();
        if (animated && item.position() != target) {
            item.run(act::moveTo(kSnapSeconds, target, engine::Ease::QuadOut));
        } else {
            item.setPosition(target);
        }
    }
}

// The offset counts from the block's resting cell, not from the last drag, so repeated calls do
// not add up. With cells of 134, a horizontal block in column 2 dragged by 50 stands 318 right of
// the origin. The game itself is not changed.
void EscapeBoard::drag(int block, float offset) {
    const sliding::Block& rest = m_game.blocks()[block];
    UnblockItem& item = *m_items[block];
    // While it is dragged, what lies beneath holds still and is painted from one kept picture.
    item.setKeepsBackdrop(true);
    item.stopAllActions();
    item.setPosition(m_geometry.cornerOf(rest) + (rest.horizontal ? Vec2{offset, 0} : Vec2{0, offset}));
}

void EscapeBoard::leave(std::function<void()> done) {
    UnblockItem& key = *m_items[m_game.level().key];
    // The distance depends on where the key stands, so it always ends side + 1 cells right of the
    // origin. For 6 cells of 134 that is 938, past the strip's inner edge at 834. Stopping the
    // key's actions before the end would also drop the call to done.
    const float far = (m_geometry.side + 1) * m_geometry.cell + m_geometry.origin.x - key.position().x;
    key.stopAllActions();
    key.run(act::sequence({act::moveBy(kLeaveSeconds, {far, 0}, engine::Ease::QuadIn), act::call(std::move(done))}));
}

// The block is read only during the call, so it may be a temporary.
void EscapeBoard::markTarget(const sliding::Block* block) {
    m_markLow->setVisible(block != nullptr);
    m_markHigh->setVisible(block != nullptr);
    if (!block) return;
    const Vec2 corner = m_geometry.cornerOf(*block);
    const Size size = m_geometry.sizeOf(*block);
    if (block->horizontal) {
        // The rotation is set in both branches because the same two markers serve horizontal and
        // vertical targets in turn. For a horizontal block of 2 cells of 134 they are centred at
        // (0, 67) and (268, 67) from its corner.
        m_markLow->setRotation(0);
        m_markHigh->setRotation(0);
        m_markLow->setPosition(corner + Vec2(0, size.height / 2));
        m_markHigh->setPosition(corner + Vec2(size.width, size.height / 2));
    } else {
        m_markLow->setRotation(90);
        m_markHigh->setRotation(90);
        m_markLow->setPosition(corner + Vec2(size.width / 2, 0));
        m_markHigh->setPosition(corner + Vec2(size.width / 2, size.height));
    }
}

// Repaints in place and leaves positions and running actions alone, so the theme may change during
// a glide.
void EscapeBoard::refreshSkin() {
    for (const auto& [node, row] : m_painted) frame::paintAs(*node, row);
    frame::paintAs(*m_markLow, "huohao_left");
    frame::paintAs(*m_markHigh, "huohao_right");
    for (UnblockItem* item : m_items) item->refreshSkin();
}

}  // namespace escape
