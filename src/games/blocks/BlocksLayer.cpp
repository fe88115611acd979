/*
 * Plays one level of Blocks. load builds the board, its layouts and the puzzle, and build then
 * makes the view from them. A touch lifts a piece in the puzzle and the view, a move only carries
 * it in the view, and release drops it and reports the move. In the tutorial, tutorialAllows
 * filters what may be lifted and checkTutorialStep judges what was dropped. The probe methods at
 * the end read the same puzzle and layout, so they answer only once the view exists.
 */
#include "games/blocks/BlocksLayer.h"

#include <algorithm>

#include "core/state/RuntimeParam.h"
#include "engine/graphics/Label.h"
#include "frame/TutorialHand.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/SafeArea.h"
#include "games/blocks/Variant.h"
#include "games/blocks/rules/Grip.h"
#include "games/blocks/rules/Resume.h"
#include "games/blocks/view/BoardView.h"

using namespace blocks;

namespace {

constexpr int kTutorialLevel = 0;
constexpr float kHandSeconds = 1.5f;

frame::PuzzleCore::Setup setupOf(const Variant& variant) {
    return {
        .gameName = std::string(variant.gameName),
        .table = std::string(variant.table),
        .resumeSeparator = '^',
        .countsHints = variant.countsHints,
    };
}

}  // namespace

// The base needs the key before m_variant is set, so the variant is looked up anew for each
// argument. The tutorial is recognised by the key, not the level id: where keyOf wraps, a later id
// can lead to key 0 too.
BlocksLayer::BlocksLayer(BoardKind kind)
    : PuzzleCore(setupOf(variantOf(kind)), variantOf(kind).keyOf(runtime().getBlockLevel()),
                 variantOf(kind).keyOf(runtime().getBlockLevel()) == kTutorialLevel),
      m_variant(variantOf(kind)) {}

Status BlocksLayer::load() {
    auto level = m_variant.loadLevel(m_level);
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    // The plain layout is kept beside the fitted one because positions are saved and restored by
    // it, so a saved text does not depend on whether a banner takes up room.
    m_plainLayout.emplace(*m_board, m_visibleSize);
    m_layout.emplace(m_plainLayout->fitted(game_ui::bannerHeight() > 0));
    m_puzzle.emplace(*m_board);
    runtime().setBlockItemSize(m_plainLayout->cellSize());
    return {};
}

void BlocksLayer::build() {
    m_view = addChild(engine::make<BoardView>(*m_puzzle, *m_layout));
}

void BlocksLayer::show() {
    m_view->showPuzzle();
}

void BlocksLayer::refreshSkin() {
    if (m_view) m_view->refreshSkin();
}

bool BlocksLayer::onTouchBegan(const engine::Touch& touch) {
    const std::optional<Grip> grip = gripAt(*m_puzzle, *m_layout, touch.position, windowArea());
    if (!grip || !tutorialAllows(grip->piece)) return false;
    const Place from = m_puzzle->placeOf(grip->piece);
    // The grip's cell plus the piece's place is the board cell under the finger. It is asked
    // before the lift, while the piece still lies there.
    const bool translucent = from && m_puzzle->isTranslucent(grip->cell + *from);
    // A refused lift leaves m_held empty, so nothing is carried or released.
    if (!m_puzzle->lift(grip->piece)) return false;

    m_held = grip->piece;
    m_grip = grip;
    runtime().playEffectBlocksChoose();
    m_view->lift(grip->piece, grip->poseAt(touch.position), translucent);
    return true;
}

void BlocksLayer::onTouchMoved(const engine::Touch& touch) {
    if (m_held && m_grip) m_view->carry(*m_held, m_grip->poseAt(touch.position));
}

void BlocksLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    // The piece snaps from the pose the view is carrying it to, not from the bare touch position.
    if (m_held) release(m_layout->snap(*m_held, m_view->piece(*m_held).target()));
}

void BlocksLayer::onTouchCancelled(const engine::Touch& /*touch*/) {
    release(std::nullopt);
}

void BlocksLayer::release(Place place) {
    // m_held is emptied first, so the game no longer counts as moving when moved() runs, and a
    // second release without a new touch does nothing.
    const std::optional<PieceId> piece = std::exchange(m_held, std::nullopt);
    if (!piece) return;
    if (place && m_puzzle->drop(*piece, *place)) {
        runtime().playEffectBlocksComplete();
    } else {
        runtime().playEffectBlocksGiveUp();
    }
    // This comes before moved(), so that a wrongly laid tutorial piece is back in the tray by the
    // time the move is reported.
    if (m_ifTutorial) checkTutorialStep(*piece);
    moved();
}

void BlocksLayer::celebrate() {
    m_view->celebrate();
    // Variants with completesByTutorial report this in tutorial() instead, once no piece is left
    // to teach, so it is not sent twice.
    if (m_level == kTutorialLevel && !m_variant.completesByTutorial) addAnalyticsByTutorial("Complete");
}

void BlocksLayer::layHint(int hint) {
    if (hint >= 0 && hint < m_board->pieceCount()) m_puzzle->layHint(hint);
}

std::vector<int> BlocksLayer::hints() const {
    return {m_puzzle->hints().begin(), m_puzzle->hints().end()};
}

std::string BlocksLayer::position() const {
    return savePosition(*m_puzzle, *m_plainLayout);
}

Status BlocksLayer::restore(std::string_view text) {
    auto position = restorePosition(text, *m_plainLayout);
    // On failure the current puzzle stays as it is.
    if (!position) return position.failure();
    *m_puzzle = *std::move(position);
    // A held piece belongs to the position just replaced, so the end of its touch must not drop it
    // into the new one.
    m_held.reset();
    return {};
}

std::optional<PieceId> BlocksLayer::taughtPiece() const {
    // The search looks at places rather than at m_tutorialStep, so pieces that the player laid
    // ahead of their turn are skipped.
    for (const PieceId piece : m_board->tray) {
        if (m_puzzle->placeOf(piece) != kInAnswer) return piece;
    }
    return std::nullopt;
}

void BlocksLayer::tutorial() {
    // The marks of the last step go first, also when the lesson turns out to be over.
    for (const auto& marks : std::exchange(m_tutorialSprites, {})) marks->removeFromParent();
    const std::optional<PieceId> taught = taughtPiece();
    if (!taught) {
        if (m_variant.completesByTutorial) addAnalyticsByTutorial("Complete");
        return;
    }
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    if (m_pTutorialText) game_ui::setTextKey(*m_pTutorialText, m_variant.lessonLine);
    reportLessonStep(m_tutorialStep);
    m_tutorialSprites.push_back(m_view->addTargetMarks(*taught));
    showHand();
}

bool BlocksLayer::tutorialAllows(PieceId piece) {
    if (!m_ifTutorial) return true;
    // Any piece not yet in its place may be laid, in any order.
    const bool open = m_puzzle->placeOf(piece) != kInAnswer;
    // The hand rests during the drag. It is shown again by the next step or after an error.
    if (open) m_pTutorialHand->stop();
    if (!open) {
        // Several refused touches in a row are reported once. Taking an allowed piece arms the
        // report again.
        if (!m_triedOther) addAnalyticsByTutorial("Try_To_Move_Other");
        refuseLessonMove();
    }
    m_triedOther = !open;
    return open;
}

void BlocksLayer::checkTutorialStep(PieceId piece) {
    // A piece let go off the board has no place, so it counts as an error just like one laid on
    // the wrong cells.
    if (m_puzzle->placeOf(piece) == kInAnswer) {
        ++m_tutorialStep;
        return tutorial();
    }
    addAnalyticsByTutorial("Move_Step_But_Error");
    m_puzzle->returnToTray(piece);
    showHand();
    refuseLessonMove();
}

void BlocksLayer::showHand() {
    const std::optional<PieceId> taught = taughtPiece();
    if (!taught) return;
    const Drag lesson = lessonFor(*m_puzzle, *m_layout, *taught);
    m_pTutorialHand->drag(lesson.from, lesson.to, kHandSeconds);
}

std::vector<frame::ProbeStroke> BlocksLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_view || m_ifSuccess || m_held) return strokes;
    // The strokes are planned on a copy that takes each move as it is added, so every drag starts
    // from where the earlier ones leave the pieces, and the real puzzle is untouched.
    Puzzle planned = *m_puzzle;
    const auto add = [&](PieceId piece, Place place) {
        const Drag drag = dragFor(planned, *m_layout, piece, place);
        strokes.push_back({.points = {toWorld(drag.from), toWorld(drag.to)}, .part = piece});
    };
    // The last laid lies on top, so taking them off newest first never reaches under another.
    const std::vector<PieceId> stack = planned.stack();
    for (auto piece = stack.rbegin(); piece != stack.rend(); ++piece) {
        if (planned.placeOf(*piece) == kInAnswer) continue;
        add(*piece, std::nullopt);
        planned.lift(*piece);
        planned.returnToTray(*piece);
    }
    for (const PieceId piece : m_board->tray) {
        // Pieces that still have a place here are in the answer already, since the first loop
        // cleared the others.
        if (planned.placeOf(piece)) continue;
        add(piece, kInAnswer);
        planned.drop(piece, kInAnswer);
    }
    return strokes;
}

std::optional<Vec2> BlocksLayer::whereIs(std::string_view thing) const {
    if (!m_view) return std::nullopt;
    if (const auto piece = frame::probeIndex(thing, "piece"); piece && *piece < m_board->pieceCount()) {
        return toWorld(dragFor(*m_puzzle, *m_layout, *piece, m_puzzle->placeOf(*piece)).from);
    }
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && *cell < m_board->columns * m_board->rows) {
        // With 5 columns, cell 7 is column 2 of row 1, both counted from 0.
        return toWorld(m_layout->boxOf({*cell % m_board->columns, *cell / m_board->columns}).center());
    }
    return std::nullopt;
}

bool BlocksLayer::restsInPlace(PieceId piece) const {
    const Pose pose = m_layout->poseOf(piece, m_puzzle->placeOf(piece));
    const Cells& cells = m_board->pieces[piece].cells;
    const std::vector<BlocksItem*>& items = m_view->piece(piece).items();
    // The view's items are matched to the piece's cells by index, so both must keep the same
    // order. World positions are compared, which also reveals a piece still on its way.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec2 expected = toWorld(m_layout->boxOf(piece, cells[i], pose).origin());
        if (glm::distance(items[i]->worldPosition(), expected) > 0.1f) return false;
    }
    return true;
}

int BlocksLayer::marksShown(std::string_view kind) const {
    if (!m_view) return 0;
    if (kind == "hint" || kind == "lesson") {
        // The marks are found by node name. Without such a node none are shown.
        const engine::Node* marks = find(kind == "hint" ? "stars" : "marks");
        return marks ? static_cast<int>(marks->children().size()) : 0;
    }
    if (kind == "preview") {
        return static_cast<int>(std::ranges::count_if(m_view->cells(), &bgItemByBlocks::isPreviewed));
    }
    int count = 0;
    if (kind == "misplaced") {
        for (PieceId piece = 0; piece < m_board->pieceCount(); ++piece) count += restsInPlace(piece) ? 0 : 1;
    }
    if (const auto piece = frame::probeIndex(kind, "translucent"); piece && *piece < m_board->pieceCount()) {
        // A cell counts as translucent as soon as it is not fully opaque.
        for (const BlocksItem* item : m_view->piece(*piece).items()) count += item->opacity() < 255 ? 1 : 0;
    }
    return count;
}

Rect BlocksLayer::pictureArea() const {
    if (!m_layout) return PuzzleCore::pictureArea();
    const Rect board = m_layout->boardBox();
    // The area is a square with 24 to spare at each end of the longer side: a board of 600 by 480
    // gives 648 by 648.
    const float side = std::max(board.width, board.height) + 48;
    const Vec2 middle = board.center();
    return {middle.x - side / 2, middle.y - side / 2, side, side};
}
