#include "games/blocks/view/BoardView.h"

#include <algorithm>

#include "core/state/RuntimeParam.h"
#include "engine/graphics/NineSlice.h"
#include "frame/skin/SkinRows.h"
#include "games/blocks/view/Look.h"

namespace blocks {
namespace {

namespace act = engine::act;
using engine::Ease;

enum Depth { kGround, kCells, kPreviews, kMarks, kResting, kPreviewsOverPieces, kStars, kMoving };

constexpr char kTrayRow[] = "blocks_bgTiao";
constexpr float kTrayInset = 12;
constexpr float kLipDepth = 10;
constexpr Cell kBelow{0, -1};
constexpr float kStarScale = 0.3f;
/// A lesson's target marks show the piece's colour at this opacity at most, so that they never pass for it.
constexpr int kMarkOpacity = 110;

constexpr float kLiftSeconds = 0.11f;
/// A carried piece that has not moved for this long is painted as it is at rest, as a picture of the board shows it.
constexpr float kStillSeconds = 0.1f;
constexpr float kSnapSeconds = 0.08f;
/// To the tray, or from it by a hint.
constexpr float kFlightSeconds = 0.24f;
/// From the first piece's entrance to the last one's.
constexpr float kEntranceSeconds = 0.25f;
constexpr float kEntranceRise = 50;
/// Units a second.
constexpr float kWaveSpeed = 1800;

}  // namespace

BoardView::BoardView(const Puzzle& puzzle, const Layout& layout)
    : m_puzzle(puzzle), m_layout(layout), m_faceSheet(layout) {
    setName("board");
}

bool BoardView::init() {
    addTray();
    addBgKuang();
    // The previews change as a piece is carried, so they lie above every cell, where the board's still layers beneath
    // them can be kept as one picture. Only square cells stand apart; the edges of triangles and hexagons touch their
    // neighbours', where the order of painting shows.
    if (m_puzzle.level().lattice() == Lattice::Square) m_previews = addChild(Node::create(), kPreviews);
    for (const Cell cell : m_puzzle.level().outline) {
        m_cells.push_back(addChild(engine::make<bgItemByBlocks>(m_layout, cell), kCells));
        if (m_previews) m_cells.back()->placePreviewIn(*m_previews);
    }
    addPieces();
    m_stars = addChild(Node::create(), kStars);
    m_stars->setName("stars");
    refreshSkin();
    showTranslucency();
    showStars(0);
    keepBoardStill();
    return true;
}

void BoardView::addTray() {
    const Rect bar = m_layout.trayBar();
    const Size size{bar.width - 2 * kTrayInset, bar.height};
    m_trayBar = addChild(engine::NineSlice::create(RuntimeParam::getSkinParamByName(kTrayRow).frame, size), kGround);
    m_trayBar->setName("tray");
    m_trayBar->setPosition(bar.center());
}

void BoardView::addBgKuang() {
    m_lip = addChild(Node::create(), kGround);
    m_lip->setPositionY(-kLipDepth);
    m_lip->setCascadeColor(true);
    m_ground = addChild(Node::create(), kGround);
    m_ground->setName("ground");
    m_ground->setCascadeColor(true);

    const Look& look = lookOf(m_puzzle.level().lattice());
    const Cells& outline = m_puzzle.level().outline;
    for (const Cell cell : outline) {
        const Rect box = m_layout.boxOf(cell);
        // A square plate is opaque, so the lip under one that has a plate below it cannot be seen and is not drawn.
        const bool lipHidden = m_puzzle.level().lattice() == Lattice::Square && holds(outline, cell + kBelow);
        addGround(look.platePicture, box.center(), {0.5f, 0.5f}, isFlipped(m_layout, cell), !lipHidden);
        for (const FramePiece& piece : look.frame) {
            if (holds(outline, cell + piece.missing) || holds(outline, cell + piece.alsoMissing)) continue;
            const Vec2 corner = box.origin() + Vec2(piece.x, piece.y) * m_layout.boardScale();
            addGround(RuntimeParam::getSkinParamByName(piece.row).frame, corner, {0, 0}, false, true);
        }
    }
}

void BoardView::addGround(const std::string& picture, Vec2 position, Vec2 anchor, bool flipped, bool withLip) {
    for (Node* layer : {m_lip, m_ground}) {
        if (layer == m_lip && !withLip) continue;
        engine::Sprite* sprite = layer->addChild(engine::Sprite::create(picture));
        sprite->setAnchor(anchor);
        sprite->setPosition(position);
        sprite->setScale(m_layout.boardScale());
        sprite->setFlipped(false, flipped);
    }
}

void BoardView::addPieces() {
    const Level& level = m_puzzle.level();
    m_pieces.resize(level.pieces.size());
    float delay = 0;
    for (const PieceId id : level.tray) {
        PieceView* piece = m_pieces[id] = addChild(engine::make<PieceView>(m_layout, m_faceSheet, id), kResting);
        const Pose pose = m_layout.poseOf(id, m_puzzle.placeOf(id));
        piece->jumpTo(pose);
        if (m_puzzle.placeOf(id)) continue;

        delay += kEntranceSeconds / static_cast<float>(level.pieceCount());
        piece->blockItemMovePosition({0, -kEntranceRise});
        piece->glideTo(pose, delay + kFlightSeconds, Ease::BackOut);
        piece->setOpacity(0);
        piece->run(act::fadeIn(delay + kSnapSeconds));
    }
}

void BoardView::lift(PieceId id, const Pose& carried, bool translucent) {
    // Only the piece carried last keeps the pictures of its faces.
    if (m_carriedLast && *m_carriedLast != id) piece(*m_carriedLast).dropFaces();
    m_carriedLast = id;
    m_raised = id;
    PieceView& raised = piece(id);
    raised.cancel("landing");
    raised.setZOrder(kMoving);
    raised.setRaised(true);
    raised.glideTo(carried, kLiftSeconds, Ease::CubicOut);
    for (BlocksItem* item : raised.items()) item->setIfTouming(translucent);
    showTranslucency();
    carry(id, carried);
}

void BoardView::carry(PieceId id, const Pose& to) {
    PieceView& carried = piece(id);
    const Vec2 delta = to.corner - carried.target().corner;
    carried.blockItemMovePosition(delta);
    if (delta != Vec2(0, 0)) {
        carried.setMoving(true);
        after(kStillSeconds, "still", [this] { holdStill(); });
    }
    showLanding(id);
}

void BoardView::holdStill() {
    if (!m_raised) return;
    piece(*m_raised).setMoving(false);
    showLanding(*m_raised);
}

void BoardView::showLanding(PieceId id) {
    const Place place = m_layout.snap(id, piece(id).target());
    showPreview(place ? m_puzzle.preview(id, *place) : Cells{}, colorOf(m_puzzle.level(), id), piece(id).previewFace());
}

void BoardView::keepBoardStill() {
    if (!m_previews) return;
    // The board beneath the previews changes only where a piece lands or leaves, so it is kept as one picture for the
    // whole level. Kept only while a piece was carried, the frames of a pick-up and of a landing packed everything
    // above it anew, and painted the bars' buttons again though nothing there had changed. Where no preview can lie
    // under a piece or a mark, the resting pieces are kept with it.
    const bool overPieces = m_puzzle.level().rules().layers == 1 && !child("marks");
    m_previews->setZOrder(overPieces ? kPreviewsOverPieces : kPreviews);
    m_previews->setKeepsBackdrop(true);
}

void BoardView::showPuzzle() {
    cancel("still");
    if (m_raised) piece(*m_raised).setMoving(false);
    for (PieceId id = 0; id < m_puzzle.level().pieceCount(); ++id) settle(id);
    m_raised.reset();
    showPreview({}, {}, {});
    showTranslucency();
    showStars(kFlightSeconds);
}

void BoardView::settle(PieceId id) {
    PieceView& moved = piece(id);
    const Place place = m_puzzle.placeOf(id);
    const Pose pose = m_layout.poseOf(id, place);
    if (pose == moved.target() && id != m_raised) return;

    const float seconds = place && id == m_raised ? kSnapSeconds : kFlightSeconds;
    moved.setRaised(false);
    moved.setZOrder(kMoving);
    moved.glideTo(pose, seconds, Ease::CubicOut);
    moved.after(seconds, "landing", [&moved] { moved.setZOrder(kResting); });
    if (!place) return;
    for (BlocksItem* item : moved.items()) item->flash(seconds);
}

void BoardView::showTranslucency() {
    for (PieceId id = 0; id < m_puzzle.level().pieceCount(); ++id) {
        if (id == m_raised) continue;
        const Place place = m_puzzle.placeOf(id);
        const Cells& cells = m_puzzle.level().pieces[id].cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            piece(id).items()[i]->setIfTouming(place && m_puzzle.isTranslucent(cells[i] + *place));
        }
    }
}

void BoardView::showPreview(const Cells& cells, Color color, const engine::SpriteFrame& picture) {
    for (bgItemByBlocks* cell : m_cells) {
        holds(cells, cell->cell()) ? cell->showPreview(picture, color) : cell->hidePreview();
    }
}

void BoardView::showStars(float delaySeconds) {
    const float scale = kStarScale * m_layout.boardScale();
    for (const PieceId id : m_puzzle.hints()) {
        if (std::ranges::count(m_starred, id) > 0) continue;
        m_starred.push_back(id);
        for (const Cell cell : m_puzzle.level().pieces[id].cells) {
            Node* star = m_stars->addChild(engine::Sprite::create(frame::kHintStarPicture));
            star->setPosition(m_layout.centreOf(cell, m_layout.boxOf(cell)));
            star->setScale(0);
            star->run(act::sequence({act::delay(delaySeconds), act::scaleTo(kFlightSeconds, scale, Ease::BackOut)}));
        }
    }
}

void BoardView::celebrate() {
    const Vec2 source = m_cells.front()->position();
    for (PieceId id = 0; id < m_puzzle.level().pieceCount(); ++id) {
        const Cells& cells = m_puzzle.level().pieces[id].cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Vec2 corner = m_layout.boxOf(id, cells[i], piece(id).target()).origin();
            piece(id).items()[i]->flash(kSnapSeconds + glm::distance(source, corner) / kWaveSpeed);
        }
    }
}

engine::Ref<engine::Node> BoardView::addTargetMarks(PieceId id) {
    const Level& level = m_puzzle.level();
    // With two layers the marks may fall on a piece of their own colour, so there they are white and lie above it.
    const bool layered = level.rules().layers > 1;
    auto marks = Node::create();
    marks->setName("marks");
    for (const Cell cell : level.pieces[id].cells) {
        Node* mark = marks->addChild(cellSprite(m_layout, cell, lookOf(level.lattice()).markRow));
        mark->setPosition(m_layout.boxOf(cell).center());
        mark->setColor(layered ? Color::white() : colorOf(level, id));
        // At the top of its blink a mark is still a ghost of the piece, never the piece itself.
        mark->setOpacity(kMarkOpacity);
    }
    marks->run(act::blink(1));
    addChild(marks, layered ? kStars : kMarks);
    keepBoardStill();
    return marks;
}

void BoardView::refreshSkin() {
    frame::paintAs(*m_trayBar, kTrayRow);
    const Color ground = frame::skinColor(lookOf(m_puzzle.level().lattice()).plateRow);
    m_ground->setColor(ground);
    m_lip->setColor(frame::shadowOf(ground));
    for (bgItemByBlocks* cell : m_cells) cell->refreshSkin();
    // Taken as the board is built, this is also the first picture, for which the rasteriser compiles its programs, so
    // that no frame of a drag waits for them.
    m_faceSheet.take();
    for (PieceView* each : m_pieces) each->refreshSkin();
}

}  // namespace blocks
