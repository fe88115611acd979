/*
 * Steers the sprites of one tray square and one board cell through positions, tints and short
 * actions. A `MapCell` puts a background sprite into its parent and a coloured square into that
 * background, so the square moves and leaves with it. Its fill flag is kept apart from what is
 * visible: a preview stores colour and type without filling, and `FillMap(true)` then paints with
 * that stored colour. `TmpFillColorType` must therefore run before a cell is filled.
 */
#include "minigames/blocks/BoardCell.h"

#include "engine/scene/Action.h"

namespace minigames::blocks {
namespace {

namespace act = engine::act;

constexpr char kSquare[] = "subRes/1010/Item_bg.png";
constexpr char kCellBackground[] = "subRes/1010/map_item.png";
constexpr int kPreviewOpacity = 120;
constexpr int kHintOpacity = 105;

}  // namespace

Color colorOfType(ColorType type) {
    const Rgb rgb = colorOf(type);
    return Color::rgb(rgb.r, rgb.g, rgb.b);
}

Game1010ItemCell::Game1010ItemCell(Vec2 pos, Color color, engine::Node& parent, float scale)
    : m_pos(pos), m_scale(scale), m_color(color) {
    m_sprite = parent.addChild(engine::Sprite::create(kSquare), 1);
    m_sprite->setPosition(pos);
    m_sprite->setColor(color);
    m_sprite->setScale(scale);
}

Game1010ItemCell::Game1010ItemCell(Vec2 pos, ColorType type, engine::Node& parent, float scale)
    : Game1010ItemCell(pos, colorOfType(type), parent, scale) {
    m_colorType = type;
}

void Game1010ItemCell::DragAction() {
    m_sprite->stopAllActions();
    m_sprite->run(act::together({act::scaleTo(0.1f, 0.9f), act::moveTo(0.1f, m_dragPos)}));
}

void Game1010ItemCell::FillItemCellAction() {
    m_sprite->stopAllActions();
    // `m_fillPos` is a screen point while `moveTo` works in the parent's space. The conversion
    // happens once, here, so the parent has to stay still during the 0.1 s flight.
    const Vec2 target = m_sprite->parent() ? m_sprite->parent()->toLocal(m_fillPos) : m_fillPos;
    m_sprite->run(act::together({act::moveTo(0.1f, target, engine::Ease::QuadOut), act::scaleTo(0.1f, 1.0f)}));
}

void Game1010ItemCell::Resetpos() {
    m_sprite->stopAllActions();
    m_sprite->setPosition(m_pos);
    m_sprite->setScale(m_scale);
}

void Game1010ItemCell::SetVisible(bool visible, Color color, float scale, int opacity) {
    m_sprite->setVisible(visible);
    m_sprite->setColor(color);
    m_sprite->setOpacity(opacity);
    m_sprite->setScale(scale);
}

MapCell::MapCell(Vec2 pos, engine::Node& parent) : m_pos(pos) {
    m_bgSprite = parent.addChild(engine::Sprite::create(kCellBackground), 1);
    m_bgSprite->setPosition(pos);
    // The position is in the background's own space: (41, 41), the middle of its 82 side.
    m_itemCell = new Game1010ItemCell({kSide / 2, kSide / 2}, Color::white(), *m_bgSprite, 0.9f);
    m_itemCell->SetVisible(false, Color::white(), 0.9f, 255);
}

MapCell::~MapCell() {
    // This frees only the steering object; its sprite is a child of the background and goes with
    // the next line.
    delete m_itemCell;
    m_bgSprite->removeFromParent();
}

void MapCell::FillMap(bool fill) {
    m_isFill = fill;
    // A clear that is still running would otherwise shrink and hide the square just shown.
    m_itemCell->sprite().stopAllActions();
    if (fill) {
        m_itemCell->SetVisible(true, m_color, 1.0f, 255);
    } else {
        m_itemCell->SetVisible(false, Color::white(), 0.9f, 255);
    }
}

void MapCell::FillMapColorType(bool fill) {
    FillMap(fill);
    if (!fill) m_colorType = kNoSquare;
}

void MapCell::TmpFillColorType(ColorType type) {
    m_colorType = type;
    m_color = colorOfType(type);
    m_itemCell->SetVisible(true, m_color, 0.9f, kPreviewOpacity);
}

void MapCell::HidePreview() {
    // A filled cell keeps its square. For an empty one only the sprite is hidden, and the
    // previewed colour and type stay stored.
    if (m_isFill) return;
    m_itemCell->SetVisible(false, Color::white(), 0.9f, 255);
}

void MapCell::ClearAction(float delay) {
    if (!m_isFill) return;
    m_isFill = false;
    engine::Sprite& square = m_itemCell->sprite();
    square.stopAllActions();
    // The square ends at scale 0, so once hidden it gets its 0.9 back for the next use.
    square.run(act::sequence({act::delay(delay), act::scaleTo(0.2f, 0, engine::Ease::BackIn), act::hide(),
                              act::call([&square] { square.setScale(0.9f); })}));
}

void MapCell::ClearActionColorType(float delay) {
    // The type is forgotten even when `ClearAction` returns early because the cell is not filled.
    m_colorType = kNoSquare;
    ClearAction(delay);
}

void MapCell::HelpBling(ColorType type) {
    m_itemCell->SetVisible(true, colorOfType(type), 0.9f, kHintOpacity);
    engine::Sprite* square = &m_itemCell->sprite();
    // The loop runs on the background and starts a one-second fade on the square in turn, a
    // two-second cycle. Stopping the square's actions alone does not end it.
    m_bgSprite->run(
        act::forever(act::sequence({act::call([square] { square->run(act::fadeIn(1)); }), act::delay(1),
                                    act::call([square] { square->run(act::fadeOut(1)); }), act::delay(1)})));
}

void MapCell::SetColor(Color color) {
    m_bgSprite->setColor(color);
}

}  // namespace minigames::blocks
