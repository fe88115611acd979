/*
 * Shows the laser board and turns each drag of a block into a move of the puzzle, which alone
 * holds where the blocks are. load() parses the level and centres it on the screen, and build()
 * then makes the nodes that the other methods reach through kept pointers. After a move, show()
 * slides the blocks to the cells that the puzzle gives them and draws rays, lit targets and stars
 * anew from a fresh trace. An empty m_blocks means that the board is not built yet, so methods
 * that can be called that early check it first. Cell, block and target numbers double as places in
 * m_cells, m_blocks and m_targets.
 */
#include "games/raycast/RaycastLayer.h"

#include <algorithm>
#include <cmath>

#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "engine/graphics/Clipping.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"
#include "engine/layout/Layout.h"
#include "frame/LevelRef.h"
#include "frame/TutorialHand.h"
#include "frame/rules/BoardGrid.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/Dressing.h"
#include "games/raycast/RaycastPieces.h"

using namespace raycast;

namespace {

namespace act = engine::act;

constexpr char kResumeSeparator = '^';
// Levels 0 and 1 open as lessons.
constexpr int kLessons = 2;
/// A hint's id: the block times this, and the cell.
constexpr int kHintBase = 1000;
constexpr float kCell = static_cast<float>(Level::kCell);
/// The dragged block rides this far above the finger.
constexpr float kSlideSeconds = 0.12f;
constexpr float kHandSeconds = 0.75f;
// A scale across the ray's picture, not a width in board units; its length is scaled separately.
constexpr float kRayWidth = 0.75f;
constexpr float kRampScale = 1.5f;
constexpr float kSparkScale = 0.375f;
constexpr float kStarScale = 0.5f;
// How far the wood reaches beyond the board on each side, and so also how far down a note must go
// to clear it.
constexpr float kWoodMargin = 100;
/// Between a level's note, or the card it lies on, and the board's ground.
constexpr float kNoteGap = 12;
/// Around the words on the card that they lie on under a board.
constexpr Vec2 kNotePadding{32, 6};

/// A target lies on a cell's edge, where two blocks may meet over it, so it is drawn above the blocks.
enum Depth { kGround = 0, kCells = 1, kRays = 3, kBlocks = 6, kTargets = 7, kDragged = 8, kStars = 10, kNote = 11 };

constexpr char kGroundRow[] = "Lasers_gamebg";
constexpr char kRampRow[] = "lasers_ramp";
constexpr char kLightRow[] = "Lasers_light";
constexpr char kSparkRow[] = "Lasers_transfer";

// Mode and level must both match for a note to show. The key names the node in the layout that
// holds its words.
struct Note {
    int mode;
    int level;
    const char* key;
};
/// The notes of the levels that bring in a kind of block: one kind at a time in the classic packages, and all four
/// at once on the extension's first level, which a player may open before meeting any of them.
constexpr Note kNotes[] = {{0, 24, "raruzu_item_1"},
                           {0, 250, "raruzu_item_2"},
                           {0, 300, "raruzu_item_3"},
                           {0, 50, "raruzu_item_4"},
                           {1, 0, "raruzu_item_5"}};

/// The level id, within the table.
int levelId() {
    // Ids past the end wrap round: with 200 levels in the table, id 203 plays level 3. An empty
    // table leaves the id as it is, since there is nothing to divide by.
    const int id = runtime().getRaycastLevel();
    return g_mapRaycastData.empty() ? id : id % static_cast<int>(g_mapRaycastData.size());
}

/// Clockwise from up.
float degreesOf(Direction direction) {
    // Indexed by the direction's own value, so the order here must follow the enum's; a tenth
    // direction would need a tenth entry.
    constexpr float kDegrees[] = {0, 0, 180, -90, 90, -45, 45, 225, 135};
    return kDegrees[direction];
}

// A unit step away from the block, with y pointing up. Any other face gives no step, so its halo
// stays on the point itself.
Vec2 outwards(Face face) {
    switch (face) {
        case kTop: return {0, 1};
        case kBottom: return {0, -1};
        case kLeftFace: return {-1, 0};
        case kRightFace: return {1, 0};
        default: return {0, 0};
    }
}

}  // namespace

RaycastLayer::RaycastLayer()
    : PuzzleCore(
          {.gameName = "Raruzu", .table = "RaycastData", .resumeSeparator = kResumeSeparator, .countsHints = false},
          levelId(), levelId() < kLessons) {}

// On failure it returns before m_board and m_puzzle are filled, and both must be filled before
// build() or any method that reads them.
Status RaycastLayer::load() {
    const auto record = findLevel(g_mapRaycastData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->cells, record->blocks, record->fixedBlocks, record->targets,
                               record->rays, record->solution});
    if (!level) return level.failure();
    // The board goes into its member first, because the puzzle is made from that stored copy and
    // not from the local one.
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    // Half of the space left over on each axis: a board 600 wide on a screen 720 wide starts at x
    // = 60.
    m_origin = Vec2(m_visibleSize.width - static_cast<float>(m_board->width()),
                    m_visibleSize.height - static_cast<float>(m_board->height())) /
               2.0f;
    runtime().setRaycastItemSize({kCell, kCell});
    return {};
}

// The board comes first: the note is measured against its origin, and the wood needs the ground
// and the ray clip that buildBoard() makes.
void RaycastLayer::build() {
    buildBoard();
    buildNote();
    showWood();
    // Counted before the first show(), so that targets already lit when the board opens do not set
    // off the sound.
    m_litCount = m_puzzle->trace().litCount();
    show();
}

void RaycastLayer::buildBoard() {
    // The ground reaches one margin beyond the board on all four sides.
    const Size area{static_cast<float>(m_board->width() + 2 * Level::kMarginX),
                    static_cast<float>(m_board->height() + 2 * Level::kMarginY)};
    m_ground = addChild(engine::NineSlice::create(RuntimeParam::getSkinParamByName(kGroundRow).frame, area), kGround);
    m_ground->setName("raycastBoard");
    m_ground->setPosition(m_origin + Vec2(m_board->width() / 2, m_board->height() / 2));
    frame::paintAs(*m_ground, kGroundRow);

    for (int cell = 0; cell < m_board->cellCount(); ++cell) {
        RaycastBg* background = addChild(engine::make<RaycastBg>(m_board->row(cell), m_board->column(cell)), kCells);
        background->setAnchor({0, 0});
        background->setPosition(toBoard(m_board->corner(cell)));
        // A hole in the board gets a hidden node rather than none, so that a cell's number stays
        // its place in m_cells.
        background->setVisible(m_board->isCell(cell));
        m_cells.push_back(background);
    }
    // Kept in the level's order, because show() matches m_targets with the trace's lit flags by
    // place.
    for (const Target& target : m_board->targets) {
        RaycastCircle* circle = addChild(engine::make<RaycastCircle>(), kTargets);
        circle->setName(fmt::format("target{}", m_targets.size()));
        circle->setPosition(toBoard(m_board->edgePoint(target.cell, target.side)));
        m_targets.push_back(circle);
    }
    for (int block = 0; block < std::ssize(m_board->blocks); ++block) {
        const Block& each = m_board->blocks[block];
        RaycastItem* item = addChild(engine::make<RaycastItem>(each.kind, each.fixed), kBlocks);
        item->setAnchor({0, 0});
        item->setName(fmt::format("block{}", block));
        item->setPosition(toBoard(m_board->corner(m_puzzle->cellOf(block))));
        m_blocks.push_back(item);
    }
    // The stencil is an empty node for now; showWood() puts in the real shape, which depends on
    // the theme.
    m_rayClip = addChild(engine::ClipStencil::create(engine::Node::create()), kRays);
    m_rays = m_rayClip->addChild(engine::Node::create());
    m_rays->setName("rays");
    m_stars = addChild(engine::Node::create(), kStars);
    m_stars->setName("stars");
    // One picture serves every drag: it is dressed as the block when a drag begins and hidden when
    // it ends.
    m_dragImage = addChild(engine::Sprite::create(), kDragged);
    m_dragImage->setName("carried");
    m_dragImage->setVisible(false);
}

void RaycastLayer::buildNote() {
    const int mode = frame::LevelRef::current().mode;
    const auto note =
        std::ranges::find_if(kNotes, [&](const Note& each) { return each.mode == mode && each.level == m_level; });
    // Most levels end here with m_note null, which refreshSkin() and marksShown() allow for.
    if (note == std::end(kNotes)) return;
    m_note = addChild(engine::loadLayout("InGame/RaycastNote.csb", m_visibleSize), kNote);
    m_note->setAnchor({0, 0});
    m_note->setPosition(0, 0);
    // The layout holds the words of all the notes, so the others must be hidden. Entries are
    // compared by address, which picks out just the one found.
    for (const Note& each : kNotes) m_note->get(each.key).setVisible(&each == &*note);
    game_ui::applyTheme(*m_note);
    // The words must be set before they are measured below, since their length decides where they
    // go.
    game_ui::applyTexts(*m_note);
    // A board too tall to leave room for the words above it has them under it instead.
    // There, clear of the top bar's offers, they may take the width of the screen.
    m_noteWords = &m_note->get<engine::Label>(note->key);
    const float boardTop = m_origin.y + static_cast<float>(m_board->height() + Level::kMarginY);
    // The words' lower edge is compared with the top of the ground: with that top at 900, words
    // that start below 912 go under the board.
    if (m_noteWords->transform().apply(m_noteWords->textBounds()).y < boardTop + kNoteGap) {
        const float width = m_visibleSize.width - 8 * kNoteGap;
        m_noteWords->setMaxWidth(width);
        m_noteWords->setBox({width, m_noteWords->box().height});
        // A visible plate is also how refreshSkin() knows that the note lies under the board and
        // has to be placed again.
        m_note->get("plate").setVisible(true);
        placeNoteUnderBoard();
    }
}

void RaycastLayer::placeNoteUnderBoard() {
    engine::Node& plate = m_note->get("plate");
    const float margin = frame::isWoodTheme() ? kWoodMargin : static_cast<float>(Level::kMarginY);
    // The card hangs one gap below whatever frames the board: in the wood theme, an origin at y =
    // 400 gives 400 - 100 - 12 = 288.
    const float plateTop = m_origin.y - margin - kNoteGap;
    const Rect shown = m_noteWords->transform().apply(m_noteWords->textBounds());
    // Moves the words by the distance between their top and where it should be. With the plate's
    // top at 288 the words' top belongs at 282, so words whose top is at 500 go down by 218. Once
    // they are there the distance is zero, so a second call with the same theme moves nothing.
    m_noteWords->setPositionY(m_noteWords->position().y - (shown.top() - (plateTop - kNotePadding.y)));
    // Measured again after the move, because the plate is sized and centred round the words' new
    // place.
    const Rect under = m_noteWords->transform().apply(m_noteWords->textBounds());
    plate.setSize({under.width + 2 * kNotePadding.x, under.height + 2 * kNotePadding.y});
    plate.setPosition(under.center());
}

void RaycastLayer::showWood() {
    const bool wood = frame::isWoodTheme();
    // Hidden under wood but kept, as its position and size still give the clip when the theme
    // changes back.
    m_ground->setVisible(!wood);
    const Rect board{m_origin.x, m_origin.y, static_cast<float>(m_board->width()),
                     static_cast<float>(m_board->height())};
    m_wood.show(*this, kGround, board.grown(kWoodMargin));
    // A ray that meets nothing ends on the border of the ground, where the corners of its square end, and its end in a
    // rounded corner of the ground would show past it: the ground's own shape clips them. The wood is smaller than
    // the ground, so there its panel does.
    const Rect clip = wood ? frame::WoodGround::panel(board.grown(kWoodMargin))
                           : Rect::around(m_ground->position(), m_ground->size());
    // The same frame shapes the clip in both themes; only the rectangle that it is stretched to
    // differs.
    const engine::Ref<engine::NineSlice> shape =
        engine::NineSlice::create(RuntimeParam::getSkinParamByName(kGroundRow).frame, clip.size());
    shape->setPosition(clip.center());
    m_rayClip->setStencil(shape);
}

void RaycastLayer::refreshSkin() {
    // A skin change can arrive before the board is built, when the ground and the other nodes are
    // still null.
    if (m_blocks.empty()) return;
    frame::paintAs(*m_ground, kGroundRow);
    for (RaycastBg* cell : m_cells) cell->refreshSkin();
    for (RaycastItem* block : m_blocks) block->refreshSkin();
    for (RaycastCircle* target : m_targets) target->refreshSkin();
    for (const auto& star : m_stars->children()) star->setColor(frame::skinColor(kLightRow));
    // Rays are not repainted but made again, so they take the new skin's pictures as well as its
    // colours.
    drawRays(m_puzzle->trace());
    showWood();
    if (m_note) {
        game_ui::applyTheme(*m_note);
        // The wood's frame reaches less far below the board than the ground does.
        if (m_note->get("plate").isVisible()) placeNoteUnderBoard();
    }
}

// Brings the screen in line with the puzzle. It changes nothing in the puzzle, so it may be called
// at any time, and blocks that are already in place stay still.
void RaycastLayer::show() {
    if (m_blocks.empty()) return;
    for (int block = 0; block < std::ssize(m_blocks); ++block) {
        const Vec2 corner = toBoard(m_board->corner(m_puzzle->cellOf(block)));
        RaycastItem& item = *m_blocks[block];
        item.setMovable(m_puzzle->canLift(block));
        // Ends a slide still under way before the position is compared, so that the new one starts
        // from where the block is now and two never pull at it together.
        item.stopAllActions();
        if (item.position() != corner) item.run(act::moveTo(kSlideSeconds, corner, engine::Ease::CubicOut));
    }
    // The trace uses the blocks' cells in the puzzle, so the rays show the final state at once
    // while a block may still be sliding.
    const Trace traced = m_puzzle->trace();
    drawRays(traced);
    for (std::size_t target = 0; target < m_targets.size(); ++target)
        m_targets[target]->setIfIntersect(traced.lit[target]);
    const int lit = traced.litCount();
    // Plays when the number of lit targets changes to another number above zero, up or down. Zero
    // is not remembered: going from 2 to 0 and back to 2 is silent, while 2 to 3 sounds.
    if (lit != 0 && lit != m_litCount) {
        m_litCount = lit;
        runtime().playEffectRaruzuComplete();
    }
    showStars();
}

void RaycastLayer::drawRays(const Trace& traced) {
    // The rays are drawn from nothing each time, so the halos of the last trace go with them.
    m_rays->removeAllChildren();
    const SkinParam light = RuntimeParam::getSkinParamByName(kLightRow);
    for (const RayLineParam& segment : traced.segments) {
        const Vec2 start = toBoard(segment.start);
        const float length = glm::distance(start, toBoard(segment.end));
        // A segment without length has nothing to show.
        if (length <= 0) continue;
        engine::Sprite* ray = m_rays->addChild(engine::Sprite::create(light.frame));
        // Anchored at the middle of its lower edge, so that it both stretches and turns about the
        // segment's start.
        ray->setAnchor({0.5f, 0});
        ray->setPosition(start);
        // The scale is the wanted length over the picture's height: a segment of 120 with a
        // picture 40 high needs 3.
        ray->setScale({kRayWidth, length / ray->size().height});
        ray->setRotation(degreesOf(segment.direction));
        frame::paintAs(*ray, kLightRow);
    }
    for (const Halo& halo : traced.halos) addHalo(halo);
}

void RaycastLayer::addHalo(const Halo& halo) {
    // Half a gap out from the block's face, which puts the glow midway between that cell and the
    // next.
    const Vec2 at = toBoard(halo.point) + outwards(halo.face) * static_cast<float>(Level::kGap / 2);
    engine::Sprite* ramp =
        m_rays->addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kRampRow).frame), 1);
    ramp->setPosition(at);
    ramp->setScale(kRampScale);
    frame::paintAs(*ramp, kRampRow);
    // Drawn over the ramp, and both over the rays. It takes the light's colour and not that of its
    // own row, so it matches the ray.
    engine::Sprite* spark =
        m_rays->addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kSparkRow).frame), 2);
    spark->setPosition(at);
    spark->setScale(kSparkScale);
    spark->setColor(frame::skinColor(kLightRow));
}

void RaycastLayer::showStars() {
    // Rebuilt whole, so the number of children is the number of hinted blocks, which is what
    // marksShown() reports.
    m_stars->removeAllChildren();
    for (int block = 0; block < std::ssize(m_blocks); ++block) {
        if (!m_puzzle->isHinted(block)) continue;
        engine::Sprite* star = m_stars->addChild(engine::Sprite::create(frame::kHintStarPicture));
        star->setPosition(centreOf(m_puzzle->cellOf(block)));
        star->setScale(kStarScale);
        star->setColor(frame::skinColor(kLightRow));
    }
}

Vec2 RaycastLayer::centreOf(int cell) const {
    // A cell's corner is its lower left one, so the middle lies half a cell along both axes.
    return toBoard(m_board->corner(cell)) + Vec2(kCell / 2);
}

std::optional<int> RaycastLayer::cellAt(Vec2 point) const {
    const frame::BoardGrid grid{.origin = m_origin,
                                .cell = kCell,
                                .columns = m_board->columns,
                                .rows = m_board->rows,
                                .gap = static_cast<float>(Level::kGap)};
    const std::optional<int> cell = grid.cellAt(point);
    // The grid knows only rows and columns, so a hole inside that rectangle has to be turned away
    // here.
    if (!cell || !m_board->isCell(*cell)) return std::nullopt;
    return cell;
}

Vec2 RaycastLayer::dropPointFor(int cell) const {
    return centreOf(cell);
}

// Takes hold of the block under the finger. Returning false means that no drag starts, so m_held
// is set only once every refusal is behind.
bool RaycastLayer::onTouchBegan(const engine::Touch& touch) {
    std::optional<int> taken;
    for (int block = 0; block < std::ssize(m_blocks); ++block) {
        const Vec2 corner = toBoard(m_board->corner(m_puzzle->cellOf(block)));
        const Vec2 inside = touch.position - corner;
        if (inside.x >= 0 && inside.y >= 0 && inside.x <= kCell && inside.y <= kCell) {
            taken = block;
            break;
        }
    }
    if (!taken || !m_puzzle->canLift(*taken)) return false;
    // In a lesson a block that already lies on its answer cell may not be taken away again.
    if (m_ifTutorial && m_puzzle->onAnswerCell(*taken)) {
        // The exchange sets the flag and gives its old value, so this is reported once, however
        // often the player tries.
        if (!std::exchange(m_triedOther, true)) addAnalyticsByTutorial("Try_To_Move_Other");
        refuseLessonMove();
        return false;
    }
    m_held = taken;
    const Vec2 corner = toBoard(m_board->corner(m_puzzle->cellOf(*taken)));
    m_carry.emplace(Rect{corner.x, corner.y, kCell, kCell}, Size(kCell, kCell), touch.position, windowArea());
    // The picture may still be gliding home from the last drag; left running, that glide would
    // pull it from the finger and then hide it.
    m_dragImage->stopAllActions();
    m_blocks[*taken]->getCopyImg(*m_dragImage);
    m_dragImage->setPosition(m_carry->boxAt(touch.position).center());
    m_dragImage->setVisible(true);
    // While it is carried, the board beneath holds still and is painted from one kept picture.
    m_dragImage->setKeepsBackdrop(true);
    // Put out until the drag ends, so that the blinking cell is not mistaken for the one where the
    // block would land.
    markLessonCell(false);
    runtime().playEffectRaruzuMove();
    return true;
}

void RaycastLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_held || !m_carry) return;
    m_dragImage->setPosition(m_carry->boxAt(touch.position).center());
    // The cell is chosen by the middle of the picture, not by the finger, which may hold the block
    // near an edge. onTouchEnded() chooses in the same way, so the block lands where the preview
    // showed.
    showPreview(cellAt(m_dragImage->position()));
}

void RaycastLayer::showPreview(std::optional<int> cell) {
    // An empty optional equals no number, so passing none clears every preview.
    for (int each = 0; each < std::ssize(m_cells); ++each) m_cells[each]->setShowPreview(each == cell);
}

void RaycastLayer::onTouchEnded(const engine::Touch& touch) {
    if (!m_held) return;
    // Cleared first, so that isMoving() is already false when the calls below reach the base
    // class.
    const int block = *std::exchange(m_held, std::nullopt);
    m_dragImage->setKeepsBackdrop(false);
    // The last touch may differ from the last move, so the picture is brought up to date before
    // its cell is read.
    if (m_carry) m_dragImage->setPosition(m_carry->boxAt(touch.position).center());
    const std::optional<int> cell = cellAt(m_dragImage->position());
    showPreview(std::nullopt);
    markLessonCell(true);
    // A lesson takes only the drops that lessonTakes() allows. Any other returns before the puzzle
    // is asked and without calling moved().
    if (m_ifTutorial && (!cell || !m_puzzle->lessonTakes(block, *cell))) {
        // The block stays where it was.
        addAnalyticsByTutorial("Move_Step_But_Error");
        return sendBackCarried(block);
    }
    const bool stays = cell == m_puzzle->cellOf(block);
    // The order of the tests matters: drop() makes the move as it answers, so it must not run when
    // the block stays or no cell was hit.
    if (!stays && (!cell || !m_puzzle->drop(block, *cell))) {
        sendBackCarried(block);
        return moved();
    }
    m_dragImage->setVisible(false);
    if (!stays) {
        runtime().playEffectRaruzuEnd();
        if (m_ifTutorial) {
            // Counted up before tutorial() runs, since that reports and shows the step by this
            // number.
            ++m_tutorialStep;
            tutorial();
        }
    }
    moved();
}

void RaycastLayer::sendBackCarried(int block) {
    // The puzzle still has the block on its old cell, so that cell is home. The block's own node
    // never left it; only the picture travels.
    const Vec2 home = toBoard(m_board->corner(m_puzzle->cellOf(block))) + Vec2(kCell / 2);
    sendBack(*m_dragImage, home, [image = m_dragImage] { image->setVisible(false); });
}

void RaycastLayer::onTouchCancelled(const engine::Touch& /*touch*/) {
    letGo();
}

// Ends a drag at once, without a glide and without asking the puzzle, so the block is still on its
// cell.
void RaycastLayer::letGo() {
    m_held.reset();
    m_dragImage->setKeepsBackdrop(false);
    m_dragImage->stopAllActions();
    m_dragImage->setVisible(false);
    showPreview(std::nullopt);
    markLessonCell(true);
}

void RaycastLayer::markLessonCell(bool shown) {
    if (m_ifTutorial && m_tutorialCell) m_cells[*m_tutorialCell]->ShowPreviewByTutorial(shown);
}

void RaycastLayer::endMove() {
    if (m_held) letGo();
}

std::optional<int> RaycastLayer::nextHint() const {
    const auto hint = m_puzzle->nextHint();
    if (!hint) return std::nullopt;
    // Packs both numbers into one: block 3 to cell 12 is 3012, which layHint() splits into 3 and
    // 12 again. This holds only while cell numbers stay below 1000.
    return hint->first * kHintBase + hint->second;
}

void RaycastLayer::layHint(int hint) {
    // A negative id stands for no hint and is passed over.
    if (hint >= 0) m_puzzle->layHint(hint / kHintBase, hint % kHintBase);
}

std::vector<int> RaycastLayer::hints() const {
    std::vector<int> ids;
    // Packed just as in nextHint(), so that the ids of given hints and of the next one can be
    // compared.
    for (const auto& [block, cell] : m_puzzle->hints()) ids.push_back(block * kHintBase + cell);
    return ids;
}

void RaycastLayer::celebrate() {
    if (m_level < kLessons) addAnalyticsByTutorial("Complete");
}

void RaycastLayer::closeTutorial() {
    // Must come first: it needs both the lesson flag and the cell, which the next two lines may
    // take away.
    markLessonCell(false);
    m_tutorialCell.reset();
    PuzzleCore::closeTutorial();
}

void RaycastLayer::tutorial() {
    // The last step's hand and mark are cleared before anything else, because the return below
    // would otherwise leave them on a finished lesson, and the old cell is forgotten when the new
    // one is set.
    m_pTutorialHand->stop();
    if (m_tutorialCell) m_cells[*m_tutorialCell]->ShowPreviewByTutorial(false);
    const std::optional<int> block = m_puzzle->lessonBlock();
    m_tutorialCell = block ? m_puzzle->tutorialCell(*block) : std::nullopt;
    if (!m_tutorialCell || m_puzzle->solved()) return;
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    reportLessonStep(m_tutorialStep);
    if (m_pTutorialText) game_ui::setTextKey(*m_pTutorialText, "raycast_tip_drag");
    m_cells[*m_tutorialCell]->ShowPreviewByTutorial(true);
    const Vec2 from = centreOf(m_puzzle->cellOf(*block));
    m_pTutorialHand->drag(from, dropPointFor(*m_tutorialCell), kHandSeconds);
}

std::vector<frame::ProbeStroke> RaycastLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (m_blocks.empty() || m_ifSuccess) return strokes;
    // The moves are tried out on a copy, so asking for the strokes leaves the board in play as it
    // is.
    Puzzle plan = *m_puzzle;
    while (!plan.solved()) {
        std::optional<std::pair<int, int>> move;
        // In a lesson the strokes must follow its own steps, since onTouchEnded() refuses other
        // moves; elsewhere the hints lead to the answer.
        if (m_ifTutorial) {
            const std::optional<int> block = plan.lessonBlock();
            const std::optional<int> cell = block ? plan.tutorialCell(*block) : std::nullopt;
            if (cell) move = std::pair{*block, *cell};
        } else {
            move = plan.nextHint();
        }
        // With no move left, or one that is refused, the strokes found so far are returned, even
        // though they do not solve the board.
        if (!move) break;
        const auto [block, cell] = *move;
        // Read before the drop, which changes the block's cell in the plan.
        const Vec2 from = centreOf(plan.cellOf(block));
        if (!plan.drop(block, cell)) break;
        strokes.push_back({.points = {toWorld(from), toWorld(dropPointFor(cell))}, .part = block});
    }
    return strokes;
}

std::optional<Vec2> RaycastLayer::whereIs(std::string_view thing) const {
    if (m_blocks.empty()) return std::nullopt;
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && m_board->isCell(*cell)) {
        return toWorld(centreOf(*cell));
    }
    if (const auto block = frame::probeIndex(thing, "block"); block && *block < std::ssize(m_blocks)) {
        // The place that the puzzle gives, even while the block is still sliding there.
        return toWorld(centreOf(m_puzzle->cellOf(*block)));
    }
    return std::nullopt;
}

int RaycastLayer::marksShown(std::string_view kind) const {
    if (m_blocks.empty()) return 0;
    if (kind == "hint") return static_cast<int>(m_stars->children().size());
    // Counts what the circles show, which is as of the last show(), and does not trace again.
    if (kind == "lit") return static_cast<int>(std::ranges::count_if(m_targets, &RaycastCircle::isLit));
    if (kind == "note") return m_note ? 1 : 0;
    if (kind == "preview") return static_cast<int>(std::ranges::count_if(m_cells, &RaycastBg::isPreviewed));
    if (kind == "lesson") return static_cast<int>(std::ranges::count_if(m_cells, &RaycastBg::isMarked));
    if (kind == "wood") return m_wood.isShown() ? 1 : 0;
    return 0;
}
