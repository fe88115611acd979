/*
 * Runs the tangram board on screen: it lays out a level, lets the player drag pieces between tray
 * and board, and teaches the first level with a moving hand. load reads the level and works out
 * cell size and places, and build then makes the views from them. The puzzle object holds where
 * each piece belongs, while the held record holds where a dragged one hangs, so a drag changes the
 * puzzle at release and not before. After a change, show brings the views back in line with the
 * puzzle. The last methods describe the board to a probe, as strokes, points and counts.
 */
#include "games/tangram/TangramLayer.h"

#include <algorithm>

#include "base/Random.h"
#include "core/data/LevelTables.h"
#include "core/progress/GameInfo.h"
#include "core/state/RuntimeParam.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/Layout.h"
#include "frame/LevelRef.h"
#include "frame/TutorialHand.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/SafeArea.h"
#include "games/tangram/Palette.h"
#include "games/tangram/PieceView.h"

using namespace tangram;

namespace {

namespace act = engine::act;

constexpr int kTutorialLevel = 0;
/// How far the board's middle stands above the screen's, and how far the board and the tray stand lower than the
/// tray's own layout has them, to leave room for the lesson's title above the board.
constexpr float kBoardRaise = 200;
constexpr float kLower = 100;
/// How far outside the board a piece may hang and still be dropped on it.
constexpr float kDropMargin = 60;
// How long a piece takes to glide and scale to its resting place once show finds it elsewhere.
constexpr float kSettleSeconds = 0.12f;
/// A carried piece that has not moved for this long shows its layers, as a picture of the board shows them.
constexpr float kStillSeconds = 0.1f;
constexpr float kHandSeconds = 1.5f;
constexpr float kBlinkSeconds = 1;
constexpr Color kFixedGrey = Color::rgb(166, 166, 166);
constexpr char kFixedPattern[] = "flowWarpsBg.png";
constexpr int kFixedPatternOpacity = 75;
constexpr int kHintPatternOpacity = 100;
constexpr float kHintPatternScale = 0.25f;

constexpr char kGroundRow[] = "tangram_bg";
constexpr char kBandRow[] = "tangram_bgTiao";
constexpr char kPreviewRow[] = "tangram_preview";

// Z orders of the layer's children. The preview lies over the resting pieces but under the held
// one, so a carried piece covers its own landing mark.
enum Depth {
    kBehind = -1,
    kGround = 0,
    kLines = 1,
    kLesson = 2,
    kFixedPieces = 3,
    kPieces = 4,
    kPreview = 5,
    /// Over the lesson's words and hand, which stand above the board.
    kHeld = 120
};

/// The classic levels just after the lesson show no place of any piece, so a line above the board says what the
/// pieces fill.
constexpr int kWordedLevels[] = {1, 2};
constexpr char kFillWordKey[] = "tan_fill_square";

// Finds the table of this kind for the level's place: in classic mode the one that lists no
// packages, otherwise the one that lists the given package. Without a match the first table of all
// answers, whatever its kind, so the list must not be empty.
const TableFacts& factsOf(BoardKind kind, const frame::LevelRef& where) {
    for (const TableFacts& facts : allTables()) {
        if (facts.kind != kind) continue;
        if (where.mode == kClassicMode ? facts.extensionPackages.empty()
                                       : std::ranges::count(facts.extensionPackages, where.package) > 0) {
            return facts;
        }
    }
    return allTables().front();
}

bool teaches(BoardKind kind) {
    return factsOf(kind, frame::LevelRef::current()).teaches && runtime().getTangramLevel() == kTutorialLevel;
}

frame::PuzzleCore::Setup setupOf(BoardKind kind) {
    const bool rect = kind == BoardKind::Rectangles;
    return {.gameName = rect ? "Tangram_Rect" : "Tangram",
            .table = rect ? "TangramData_Rect" : "TangramData",
            .resumeSeparator = '^'};
}

// Whether the point lies in the triangle, whichever way round its corners run: it is outside when
// it is left of one side and right of another. A point on an edge gives a zero, which counts as
// neither, so it is inside.
bool inside(const std::vector<Vec2>& triangle, Vec2 p) {
    const auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    const float d1 = side(triangle[0], triangle[1], p);
    const float d2 = side(triangle[1], triangle[2], p);
    const float d3 = side(triangle[2], triangle[0], p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

}  // namespace

// The base class is built before m_kind has a value, so setupOf and teaches are free functions
// that take the kind as an argument.
TangramLayer::TangramLayer(BoardKind kind)
    : PuzzleCore(setupOf(kind), runtime().getTangramLevel(), teaches(kind)), m_kind(kind) {}

// Reads and parses the level, then derives the layout from it. A missing record or one that does
// not parse returns its failure before any member is changed.
Status TangramLayer::load() {
    const bool rect = m_kind == BoardKind::Rectangles;
    const auto record = rect ? findLevel(g_mapTangramData_Rect, m_level) : findLevel(g_mapTangramData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse(rect ? Board::Rectangles : Board::Picture, record->size, record->pieces,
                              record->triangles, record->tray, record->pieceValues);
    if (!level) return level.failure();
    // The board must be in place first, because both the puzzle and the colours are made from it.
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    m_colours = pieceColours(*m_board);

    m_cell = kBoardSide / static_cast<float>(m_board->size);
    // The board's bottom left corner. The board is centred across the screen, and its middle
    // stands 200 - 100 = 100 units above the screen's.
    m_origin =
        Vec2((m_visibleSize.width - kBoardSide) / 2, (m_visibleSize.height - kBoardSide) / 2 + kBoardRaise - kLower);
    runtime().setTangramItemSize({m_cell, m_cell});
    std::vector<float> widths;
    std::vector<float> heights;
    // Sizes go in at board scale and in tray order, so m_tray.places[k] belongs to the piece
    // m_board->tray[k]. The scale that shrinks the pieces to fit comes back in m_tray.scale.
    for (const int piece : m_board->tray) {
        widths.push_back(static_cast<float>(m_board->pieces[piece].width) * m_cell);
        heights.push_back(static_cast<float>(m_board->pieces[piece].height) * m_cell);
    }
    m_tray = layTray(widths, heights, m_visibleSize.width);
    for (TrayBox& box : m_tray.places) box.y -= kLower;
    return {};
}

// Makes the nodes from what load worked out. It adds the lift to m_origin and the tray boxes in
// place, so a second run without a new load would raise them twice.
void TangramLayer::build() {
    // A banner pushes the bottom bar up, and the board and the tray rise with it, at most to the tray's own layout.
    const float lowest = game_ui::bannerHeight() + kFreeAboveBanner - m_offsetPosY;
    // The tray's bottom would stand at kTrayBottom - 100. If the banner needs it 30 higher the
    // lift is 30; if it needs 130, the lift stops at 100.
    const float lift = std::clamp(lowest - (kTrayBottom - kLower), 0.0f, kLower);
    // This comes before any node is placed, since the board, the lines and the pieces all take
    // their positions from the origin.
    m_origin.y += lift;
    for (TrayBox& box : m_tray.places) box.y += lift;
    const Vec2 middle = m_origin + Vec2(kBoardSide / 2);
    m_ground = addChild(frame::skinSprite(kGroundRow, middle, {kBoardSide, kBoardSide}), kGround);
    m_ground->setName("tangramBoard");
    m_band =
        addChild(frame::skinSprite(kBandRow, {m_visibleSize.width / 2, kTrayBottom + kTrayHeight / 2 - kLower + lift},
                                   {m_visibleSize.width, kTrayHeight}),
                 kGround);
    m_band->setName("tangramTray");
    m_lines = addChild(engine::Canvas::create(), kLines);
    m_preview = addChild(engine::Canvas::create(), kPreview);
    m_preview->setName("preview");

    // A view's index in m_pieces is the piece's number in the level, which the rest of the layer
    // relies on to go from one to the other.
    for (int piece = 0; piece < std::ssize(m_board->pieces); ++piece) {
        engine::Ref<PieceView> view = engine::make<PieceView>();
        view->setName(fmt::format("piece{}", piece));
        view->setTag(piece);
        const Piece& shape = m_board->pieces[piece];
        view->setShape(polygonsOf(piece),
                       {0, 0, static_cast<float>(shape.width) * m_cell, static_cast<float>(shape.height) * m_cell});
        // The view has to be in m_pieces before paintPiece, which looks it up there by number.
        m_pieces.push_back(addChild(view, shape.fixed ? kFixedPieces : kPieces));
        paintPiece(piece);
        view->setPosition(cornerOf(piece));
        view->setScale(m_puzzle->inTray(piece) ? m_tray.scale : 1.f);
    }
    const frame::LevelRef where = frame::LevelRef::current();
    if (m_kind == BoardKind::Picture && !m_ifTutorial && where.mode == kClassicMode && where.package == 0 &&
        std::ranges::count(kWordedLevels, m_level) > 0) {
        m_fillWord = addChild(engine::loadLayout("gameUI/tutorial_title.csb", m_visibleSize), kGround);
        m_fillWord->setName("fillWord");
        m_fillWord->setAnchor({0, 0});
        m_fillWord->setPosition(0, 0);
        game_ui::applyTexts(*m_fillWord);
        game_ui::setTextKey(m_fillWord->get<engine::Label>("title"), kFillWordKey);
    }
    // Draws the grid lines and the theme's dressing for the first time, now that the nodes exist
    // and the origin is final.
    refreshSkin();
    // The first picture taken has the rasteriser compile its programs for pictures, which no frame of a drag should
    // wait for; taken as the board is built, it serves the first piece of the tray. The others follow, one a frame.
    if (!m_board->tray.empty()) m_pieces[m_board->tray.front()]->takePicture();
    takeNextPicture();
}

// Takes one missing picture and then calls itself for the next, until no movable piece lacks one.
// hasPicture also says yes after a failed try, so a piece that cannot be pictured does not hold up
// the chain.
void TangramLayer::takeNextPicture() {
    for (int piece = 0; piece < std::ssize(m_pieces); ++piece) {
        if (m_board->pieces[piece].fixed || m_pieces[piece]->hasPicture()) continue;
        after(0, "pictures", [this, piece] {
            m_pieces[piece]->takePicture();
            takeNextPicture();
        });
        return;
    }
}

// The piece's triangles at board scale, measured from the piece's own bottom left corner. Callers
// add the corner where it stands. They do not fit a piece drawn in the tray, which is scaled down.
std::vector<std::vector<Vec2>> TangramLayer::polygonsOf(int piece) const {
    std::vector<std::vector<Vec2>> polygons;
    for (const Triangle& triangle : m_board->pieces[piece].shape) {
        std::vector<Vec2> corners;
        for (const Corner& corner : triangle) {
            corners.emplace_back(static_cast<float>(corner.column) * m_cell, static_cast<float>(corner.row) * m_cell);
        }
        polygons.push_back(std::move(corners));
    }
    return polygons;
}

// Sets colour and pattern from the piece's state. Calling it again with nothing changed costs
// little, because the view's setters return early on equal values and so keep the picture it has
// taken.
void TangramLayer::paintPiece(int piece) {
    PieceView& view = *m_pieces[piece];
    const Piece& shape = m_board->pieces[piece];
    switch (m_puzzle->place(piece).state) {
        case State::Fixed:
            view.setFill(kFixedGrey);
            view.setPattern(kFixedPattern, 1, kFixedPatternOpacity);
            break;
        case State::Hinted:
            view.setFill(m_colours[piece]);
            view.setPattern(frame::kHintStarPicture, kHintPatternScale, kHintPatternOpacity);
            break;
        default:
            view.setFill(m_colours[piece]);
            // Figures count from 0 and their pictures from 1, so figure 0 shows figure1.png.
            view.setPattern(fmt::format("figure{}.png", shape.figure + 1), 1, 255);
            break;
    }
}

// Repaints what depends on the theme. Before build there is no ground node, and the call does
// nothing.
void TangramLayer::refreshSkin() {
    if (!m_ground) return;
    frame::paintAs(*m_ground, kGroundRow);
    frame::paintAs(*m_band, kBandRow);
    if (m_fillWord) game_ui::applyTheme(*m_fillWord);
    m_lines->clear();
    const Color line = frame::shadowOf(frame::skinColor(kGroundRow));
    const Color faint = Color::rgb(line.r, line.g, line.b, 70);
    // Inner lines alone: a board of size 5 gets four each way, and its border gets none.
    for (int k = 1; k < m_board->size; ++k) {
        const float at = static_cast<float>(k) * m_cell;
        m_lines->drawSegment(m_origin + Vec2(at, 0), m_origin + Vec2(at, kBoardSide), 1.5f, faint);
        m_lines->drawSegment(m_origin + Vec2(0, at), m_origin + Vec2(kBoardSide, at), 1.5f, faint);
    }
    showWood();
    showPreview();
}

void TangramLayer::showWood() {
    const bool wood = frame::isWoodTheme();
    m_ground->setVisible(!wood);
    // The wood reaches 50 units past the board at the left and right and 40 above and below, so
    // the extents grow by 100 and 80.
    m_wood.show(*this, kBehind, {m_origin.x - 50, m_origin.y - 40, kBoardSide + 100, kBoardSide + 80});
}

// The piece's fixed slot in the tray's order, which it keeps while it lies on the board, or -1 if
// the tray does not list it. cornerOf and gripOf use the result as an index unchecked, so they ask
// just for pieces now in the tray.
int TangramLayer::trayPlaceOf(int piece) const {
    const auto place = std::ranges::find(m_board->tray, piece);
    return place == m_board->tray.end() ? -1 : static_cast<int>(place - m_board->tray.begin());
}

// Where the piece's bottom left corner rests according to the puzzle. A drag in progress does not
// show here; its corner is in m_held.
Vec2 TangramLayer::cornerOf(int piece) const {
    const Place& place = m_puzzle->place(piece);
    if (place.state == State::Tray) {
        const TrayBox& box = m_tray.places[trayPlaceOf(piece)];
        return {box.x, box.y};
    }
    return m_origin + Vec2(static_cast<float>(place.at.column), static_cast<float>(place.at.row)) * m_cell;
}

// A point where a finger can take hold of the piece. On the board pieceAt tests the outline, and
// the middle of the piece's box may fall outside that, so the middle of its first triangle serves
// instead.
Vec2 TangramLayer::gripOf(int piece) const {
    if (m_puzzle->inTray(piece)) {
        const TrayBox& box = m_tray.places[trayPlaceOf(piece)];
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    const std::vector<Vec2> first = polygonsOf(piece).front();
    return cornerOf(piece) + (first[0] + first[1] + first[2]) / 3.f;
}

Vec2 TangramLayer::homeOf(int piece) const {
    const Piece& shape = m_board->pieces[piece];
    return m_origin + Vec2(static_cast<float>(shape.home.column) + static_cast<float>(shape.width) / 2,
                           static_cast<float>(shape.home.row) + static_cast<float>(shape.height) / 2) *
                          m_cell;
}

Vec2 TangramLayer::cellCorner(Corner at) const {
    return m_origin + Vec2(static_cast<float>(at.column), static_cast<float>(at.row)) * m_cell;
}

// Where the finger must let go for the piece, gripped at gripOf, to have its bottom left corner on
// that corner of the grid.
Vec2 TangramLayer::dropPoint(int piece, Corner at) const {
    return carryFrom(piece, gripOf(piece)).fingerFor(cellCorner(at));
}

// The piece under a point. Pieces on the board are tested first, by their triangles, and where
// several match the lowest number wins. Fixed and hinted pieces can be found too, so the caller
// still has to ask canPick.
std::optional<int> TangramLayer::pieceAt(Vec2 point) const {
    for (int piece = 0; piece < std::ssize(m_pieces); ++piece) {
        if (m_puzzle->inTray(piece)) continue;
        for (const std::vector<Vec2>& triangle : polygonsOf(piece)) {
            std::vector<Vec2> placed;
            for (const Vec2& corner : triangle) placed.push_back(corner + cornerOf(piece));
            if (inside(placed, point)) return piece;
        }
    }
    // True where a tray place still holds its piece, so that the place of a piece lying on the
    // board is not picked.
    std::vector<bool> free;
    for (const int piece : m_board->tray) free.push_back(m_puzzle->inTray(piece));
    const std::optional<int> place = trayPlaceAt(m_tray, free, point.x, point.y);
    if (!place) return std::nullopt;
    return m_board->tray[*place];
}

// Describes a drag from the piece's box as it now shows to its full size. With cells of 100 and a
// tray scale of 0.5, a piece of 2 by 1 cells starts as 100 by 50 and is carried as 200 by 100. The
// puzzle must still have the piece at its starting place.
Carry TangramLayer::carryFrom(int piece, Vec2 finger) const {
    const Piece& shape = m_board->pieces[piece];
    const Size carried = Size(static_cast<float>(shape.width), static_cast<float>(shape.height)) * m_cell;
    const float scale = m_puzzle->inTray(piece) ? m_tray.scale : 1.f;
    const Vec2 corner = cornerOf(piece);
    return Carry({corner.x, corner.y, carried.width * scale, carried.height * scale}, carried, finger, windowArea());
}

// Picks up the piece under the finger, or returns false to leave the touch alone. The puzzle is
// not told, so giving up the drag later needs no undoing.
bool TangramLayer::onTouchBegan(const engine::Touch& touch) {
    const std::optional<int> piece = pieceAt(touch.position);
    if (!piece || !m_puzzle->canPick(*piece)) return false;
    // In the lesson a piece that already stands right must stay put. The attempt is reported once,
    // however often it is repeated.
    if (m_ifTutorial && standsRight(*piece)) {
        if (!std::exchange(m_triedOther, true)) addAnalyticsByTutorial("Try_To_Move_Other");
        refuseLessonMove();
        return false;
    }
    if (m_ifTutorial) m_pTutorialHand->stop();
    const Carry carry = carryFrom(*piece, touch.position);
    m_held = Held{*piece, carry, carry.boxAt(touch.position).origin()};
    PieceView& view = *m_pieces[*piece];
    // A glide from show may still be running and would pull the piece away from the finger.
    view.stopAllActions();
    view.setZOrder(kHeld);
    view.setScale(1);
    view.setPosition(m_held->corner);
    view.takePicture();
    keepBoardStill(true);
    runtime().playEffectBlocksChoose();
    showPreview();
    return true;
}

void TangramLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_held) return;
    m_held->corner = m_held->carry.boxAt(touch.position).origin();
    PieceView& view = *m_pieces[m_held->piece];
    view.setPosition(m_held->corner);
    // A touch event without movement does not count as carrying, so the timer from the last real
    // move is left to run out.
    if (touch.delta() != Vec2(0, 0)) {
        view.setCarried(true);
        after(kStillSeconds, "still", [this] { stopCarrying(); });
    }
    showPreview();
}

// Puts the held piece's layers back on show. It finds the piece through m_held, so it must run
// before m_held is emptied, or the view would stay marked as carried.
void TangramLayer::stopCarrying() {
    cancel("still");
    if (m_held) m_pieces[m_held->piece]->setCarried(false);
}

// Turns the held corner into cells from the board's corner and asks the puzzle where the piece
// would land. With cells of 100 and the origin at (50, 300), a corner at (260, 510) is (2.1, 2.1).
// onTouchEnded passes the same values to drop.
std::optional<Corner> TangramLayer::slotUnder(const Held& held) const {
    const Vec2 cells = (held.corner - m_origin) / m_cell;
    return m_puzzle->slotFor(held.piece, cells.x, cells.y, kDropMargin / m_cell);
}

void TangramLayer::showPreview() {
    if (!m_preview) return;
    // Clearing comes first, so the mark also goes when nothing is held or the piece hangs over no
    // slot.
    m_preview->clear();
    if (!m_held) return;
    const std::optional<Corner> slot = slotUnder(*m_held);
    if (!slot) return;
    const Vec2 corner = m_origin + Vec2(static_cast<float>(slot->column), static_cast<float>(slot->row)) * m_cell;
    const Color tone = m_colours[m_held->piece];
    const int opacity = runtime().getSkinParamByName(kPreviewRow).opacity;
    // The skin sets the strength within limits: 30 becomes 60 and 200 becomes 160, so the mark
    // stays visible without looking like a laid piece.
    const Color shade = Color::rgb(tone.r, tone.g, tone.b, std::clamp(opacity, 60, 160));
    for (const std::vector<Vec2>& triangle : polygonsOf(m_held->piece)) {
        std::vector<Vec2> placed;
        for (const Vec2& point : triangle) placed.push_back(point + corner);
        m_preview->fillPolygon(placed, shade);
    }
}

void TangramLayer::keepBoardStill(bool still) {
    // While a piece is held, all beneath the preview holds still and is painted from one kept picture.
    if (m_preview) m_preview->setKeepsBackdrop(still);
}

// Lets go of the piece and has the puzzle decide where it lands. In the lesson the result is then
// judged against the answers.
void TangramLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    stopCarrying();
    // With m_held empty, show no longer passes over this piece and can settle it.
    const std::optional<Held> held = std::exchange(m_held, std::nullopt);
    if (!held) return;
    keepBoardStill(false);
    const Vec2 cells = (held->corner - m_origin) / m_cell;
    const Drop drop = m_puzzle->drop(held->piece, cells.x, cells.y, kDropMargin / m_cell);
    if (m_ifTutorial) {
        // Any piece laid where an answer has it is taken; one laid elsewhere goes back to the tray.
        if (m_puzzle->standsAsInAnAnswer(held->piece)) {
            runtime().playEffectBlocksComplete();
            // The step goes up before tutorial runs, which reports it and takes step 0 for the
            // lesson's start.
            ++m_tutorialStep;
            tutorial();
        } else {
            addAnalyticsByTutorial("Move_Step_But_Error");
            // The piece goes back before tutorial runs, because the hand sets out from gripOf,
            // which reads the puzzle.
            m_puzzle->toTray(held->piece);
            runtime().playEffectBlocksGiveUp();
            tutorial();
            refuseLessonMove();
        }
    } else if (drop == Drop::OffBoard) {
        runtime().playEffectBlocksGiveUp();
    } else {
        runtime().playEffectBlocksComplete();
    }
    moved();
}

void TangramLayer::onTouchCancelled(const engine::Touch& /*touch*/) {
    endMove();
}

// Gives up a drag. The puzzle still has the piece where it was picked up, so show is enough to
// bring it back. In the lesson the hand, stopped at the pick-up, starts again.
void TangramLayer::endMove() {
    stopCarrying();
    if (!std::exchange(m_held, std::nullopt)) return;
    keepBoardStill(false);
    show();
    if (m_ifTutorial) tutorial();
}

// Brings each view in line with the puzzle in look, depth, place and scale, except the held one,
// which follows the finger. Views already in place are left alone; the others glide from wherever
// they are now.
void TangramLayer::show() {
    if (m_pieces.empty()) return;
    showPreview();
    for (int piece = 0; piece < std::ssize(m_pieces); ++piece) {
        if (m_held && m_held->piece == piece) continue;
        PieceView& view = *m_pieces[piece];
        paintPiece(piece);
        view.setZOrder(m_board->pieces[piece].fixed ? kFixedPieces : kPieces);
        const Vec2 corner = cornerOf(piece);
        const float scale = m_puzzle->inTray(piece) ? m_tray.scale : 1.f;
        if (view.position() == corner && view.scale().x == scale) continue;
        view.stopAllActions();
        view.run(act::together({act::moveTo(kSettleSeconds, corner, engine::Ease::QuadOut),
                                act::scaleTo(kSettleSeconds, scale, engine::Ease::QuadOut)}));
    }
}

std::optional<int> TangramLayer::nextHint() const {
    const std::vector<int> pieces = m_puzzle->hintable();
    if (pieces.empty()) return std::nullopt;
    return Random::shared().pick(pieces);
}

// Lays the hint if the number is that of a movable piece, and notes it in m_hintOrder if the
// puzzle took it.
void TangramLayer::layHint(int hint) {
    if (hint < 0 || hint >= m_board->movable()) return;
    if (m_puzzle->layHint(hint)) m_hintOrder.push_back(hint);
}

// Takes over a saved state. If the text is refused, the drag and the hint order stay as they were.
// The views are not moved here; show does that.
Status TangramLayer::restore(std::string_view text) {
    if (const Status restored = m_puzzle->restore(text); !restored) return restored;
    stopCarrying();
    m_held.reset();
    m_hintOrder.clear();
    // The hint order is rebuilt by piece number, which need not be the order in which the hints
    // were laid.
    for (int piece = 0; piece < m_board->movable(); ++piece) {
        if (m_puzzle->place(piece).state == State::Hinted) m_hintOrder.push_back(piece);
    }
    return {};
}

void TangramLayer::celebrate() {
    // What the pieces fill is done with; the solved board's picture shows the board alone.
    if (m_fillWord) m_fillWord->setVisible(false);
    if (m_teaches) addAnalyticsByTutorial("Complete");
}

bool TangramLayer::standsRight(int piece) const {
    return m_puzzle->standsAsInAnAnswer(piece);
}

// The lesson's next piece: the first in tray order that does not yet stand as in an answer. None
// means there is nothing left to teach.
std::optional<int> TangramLayer::taughtPiece() const {
    for (const int piece : m_board->tray) {
        if (!standsRight(piece)) return piece;
    }
    return std::nullopt;
}

// Sets up the lesson's current step. Old marks and the hand are cleared first, so it can be called
// again after each drop or cancelled drag, and with no piece left to teach nothing stays on
// screen.
void TangramLayer::tutorial() {
    for (const auto& marks : std::exchange(m_tutorialSprites, {})) marks->removeFromParent();
    m_pTutorialHand->stop();
    const std::optional<int> taught = taughtPiece();
    if (!taught) return;
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    reportLessonStep(m_tutorialStep);
    if (m_pTutorialText) game_ui::setTextKey(*m_pTutorialText, "help_tan_1");

    const int piece = *taught;
    engine::Ref<engine::Canvas> marks = engine::Canvas::create();
    marks->setName("lesson");
    // The target is asked of the puzzle and not read from the piece's home, since the lesson
    // accepts a place from any answer.
    const Vec2 home = cellCorner(m_puzzle->answerPlaceOf(piece));
    const Color tone = m_colours[piece];
    for (const std::vector<Vec2>& triangle : polygonsOf(piece)) {
        std::vector<Vec2> placed;
        for (const Vec2& point : triangle) placed.push_back(point + home);
        marks->fillPolygon(placed, Color::rgb(tone.r, tone.g, tone.b, 110));
    }
    marks->run(act::blink(kBlinkSeconds, 80));
    addChild(marks, kLesson);
    m_tutorialSprites.push_back(marks);

    const Vec2 from = gripOf(piece);
    // The hand ends where a finger would be when the piece lies on its target, not on the target's
    // corner itself.
    const Vec2 to = carryFrom(piece, from).fingerFor(home);
    m_pTutorialHand->setTrailColor(Color::rgb(tone.r, tone.g, tone.b, 110));
    m_pTutorialHand->drag(from, to, kHandSeconds);
}

// Lists the drags that would solve the board from its present state, in world coordinates, without
// making them. It is empty before build, after success and while a piece is held.
std::vector<frame::ProbeStroke> TangramLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (m_pieces.empty() || m_ifSuccess || m_held) return strokes;
    // Pieces that stand wrong go back to the tray first, over the top of the board.
    for (int piece = 0; piece < m_board->movable(); ++piece) {
        const Place& place = m_puzzle->place(piece);
        if (place.state != State::Placed || place.at == m_board->pieces[piece].home) continue;
        const Vec2 from = gripOf(piece);
        // To the window's edge beside the board, where the piece hangs too far off it to land.
        const Rect window = windowArea();
        const Vec2 to{from.x < m_origin.x + kBoardSide / 2 ? window.x + 1 : window.right() - 1, from.y};
        strokes.push_back({.points = {toWorld(from), toWorld(to)}, .part = piece});
    }
    // Then each piece of the tray to its home, in the tray's order, which is also the lesson's.
    for (const int piece : m_board->tray) {
        const Place& place = m_puzzle->place(piece);
        const Corner home = m_board->pieces[piece].home;
        // Fixed and hinted pieces are passed over, as they need no drag.
        if (place.state != State::Tray && place.state != State::Placed) continue;
        if (place.state == State::Placed && place.at == home) continue;
        // The tray box is read directly, because gripOf would still give the place on the board
        // for a piece that an earlier stroke sends back.
        const TrayBox& box = m_tray.places[trayPlaceOf(piece)];
        const Vec2 from{box.x + box.width / 2, box.y + box.height / 2};
        const Vec2 to = carryFrom(piece, from).fingerFor(cellCorner(home));
        strokes.push_back({.points = {toWorld(from), toWorld(to)}, .part = piece});
    }
    return strokes;
}

std::optional<Vec2> TangramLayer::whereIs(std::string_view thing) const {
    if (m_pieces.empty()) return std::nullopt;
    const int count = static_cast<int>(m_pieces.size());
    if (const auto piece = frame::probeIndex(thing, "piece"); piece && *piece < count) return toWorld(gripOf(*piece));
    if (const auto piece = frame::probeIndex(thing, "home"); piece && *piece < count) return toWorld(homeOf(*piece));
    // Cells count from 0 along the rows, starting at the bottom left: on a board of size 5, cell 7
    // is column 2 of row 1, and its middle lies 2.5 and 1.5 cells from the origin.
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && *cell < m_board->size * m_board->size) {
        const int n = m_board->size;
        return toWorld(m_origin +
                       Vec2(static_cast<float>(*cell % n) + 0.5f, static_cast<float>(*cell / n) + 0.5f) * m_cell);
    }
    return std::nullopt;
}

int TangramLayer::marksShown(std::string_view kind) const {
    if (m_pieces.empty()) return 0;
    const auto count = [&](State state) {
        int n = 0;
        for (int piece = 0; piece < std::ssize(m_pieces); ++piece) n += m_puzzle->place(piece).state == state ? 1 : 0;
        return n;
    };
    if (kind == "hint") {
        int starred = 0;
        // Counts the stars that the views show and not the hints that the puzzle holds, so the two
        // can be compared.
        for (const PieceView* view : m_pieces) starred += view->pattern() == frame::kHintStarPicture ? 1 : 0;
        return starred;
    }
    if (kind == "tray") return count(State::Tray);
    if (kind == "fixed") return count(State::Fixed);
    if (kind == "preview") return m_preview->empty() ? 0 : 1;
    if (kind == "lesson") return static_cast<int>(m_tutorialSprites.size());
    if (kind == "wood") return m_wood.isShown() ? 1 : 0;
    if (kind == "misplaced") {
        int misplaced = 0;
        for (int piece = 0; piece < std::ssize(m_pieces); ++piece) {
            if (m_held && m_held->piece == piece) continue;
            const float scale = m_puzzle->inTray(piece) ? m_tray.scale : 1.f;
            // A piece still gliding to its place counts as misplaced, so the count falls to 0 once
            // the board has settled. The small tolerances allow for rounding.
            const bool rests = glm::distance(m_pieces[piece]->position(), cornerOf(piece)) < 0.01f &&
                               std::abs(m_pieces[piece]->scale().x - scale) < 1e-4f;
            misplaced += rests ? 0 : 1;
        }
        return misplaced;
    }
    return 0;
}

// The board with 40 units around it, without the tray. Before build the base class's area is used.
Rect TangramLayer::pictureArea() const {
    if (m_pieces.empty()) return PuzzleCore::pictureArea();
    constexpr float kMargin = 40;
    return {m_origin.x - kMargin, m_origin.y - kMargin, kBoardSide + 2 * kMargin, kBoardSide + 2 * kMargin};
}
