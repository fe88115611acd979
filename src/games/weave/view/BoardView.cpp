/*
 * Turns a Puzzle's position into sprites and canvases and shows a drag on top of it, without ever
 * changing the puzzle. The nodes are made once, when the view first enters the scene, and the
 * methods of a drag need them to exist. A drag runs through lift, repeated bend and letGo, and
 * then either swingBack or showPuzzle brings the ropes to rest. The bends in m_bends are the
 * shared state: drawRopes reads them to shape the held lines, and leaves those lines to the swing
 * canvas while a swing runs.
 */
#include "games/weave/view/BoardView.h"

#include <fmt/core.h>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Action.h"
#include "frame/skin/SkinRows.h"

namespace weave {
namespace {

// Skin rows.
constexpr char kBoardFrame[] = "rope_normal_bj2";
constexpr char kBoardGround[] = "rope_normal_bj";
constexpr char kPreviewFrame[] = "rope_normal_dht1";
constexpr char kPreviewGround[] = "rope_normal_dht";
constexpr char kHole[] = "rope_normal_bjq1";
constexpr char kPreviewDot[] = "rope_normal_bjq2";
constexpr char kFigure[] = "rope_normal_dhx";
constexpr char kCrossing[] = "rope_cha";
constexpr char kMarker[] = "rope_normal_djq";
constexpr char kMirrorMarker[] = "rope_mirror_kd";
constexpr char kHighlight[] = "rope_normal_djh";
constexpr char kEndCircle[] = "rope_normal_jch";
constexpr char kPeg[] = "rope_normal_jcq";
/// The colours of the ropes and their pegs: the plain rope, the mirror rope, and two ropes answering and waiting.
constexpr char kRope[] = "rope_normal_jcx";
constexpr char kMirrorRope[] = "rope_mirror_kdh";
// Indexed by rope, then by whether it answers: 0 is the waiting look and 1 the answering one. Rope
// 1 while it waits thus takes rope_double_cha6.
constexpr const char* kTwoRopes[2][2] = {{"rope_double_cha3", "rope_normal_jcx"},
                                         {"rope_double_cha6", "rope_double_ljx2"}};
constexpr const char* kTwoPegs[2][2] = {{"rope_double_cha1", "rope_normal_jcq"},
                                        {"rope_double_cha4", "rope_double_djq2"}};

constexpr float kSwingSeconds = 1;
constexpr float kCircleSeconds = 0.25f;
constexpr float kFlashSeconds = 0.5f;
// Marks the swing's action, so that drawRopes and settle can ask whether a swing is under way.
constexpr int kSwingTag = 71;

// Drawing order from the bottom up. The two rope levels are handed out anew by drawRopes, as the
// answering rope can change.
enum Z {
    kFrameZ,
    kGroundZ,
    kHoleZ,
    kWaitingRopeZ,
    kAnsweringRopeZ,
    kSwingZ,
    kCircleZ,
    kMarkZ = 9,
    kPegZ = 10,
    kMarkerZ = 20,
};

}  // namespace

// Both arguments are kept as references, so the puzzle and the layout must outlive the view.
BoardView::BoardView(const Puzzle& puzzle, const Layout& layout) : m_puzzle(puzzle), m_layout(layout) {}

// A node can enter a scene more than once; the flag keeps a second entry from adding all the
// children again.
void BoardView::onEnter() {
    if (!m_built) build();
}

void BoardView::build() {
    // Set before the rest because showPuzzle, called at the end of this method, returns at once
    // while the flag is false.
    m_built = true;
    const float item = m_layout.item();
    const Size square{Layout::kBoardSide, Layout::kBoardSide};
    // The factors keep frame and ground in proportion to the board: a side of 900 would give a
    // frame of 950 and a ground of 915, so a rim of 17.5 shows on each side.
    m_boardFrame = addChild(frame::skinSprite(kBoardFrame, m_layout.boardCenter(), square * (950.f / 900)), kFrameZ);
    m_boardGround = addChild(frame::skinSprite(kBoardGround, m_layout.boardCenter(), square * (915.f / 900)), kGroundZ);
    const float previewSide = Layout::kPreviewSide;
    m_previewFrame =
        addChild(frame::skinSprite(kPreviewFrame, m_layout.previewCenter(), {previewSide, previewSide}), kFrameZ);
    const float groundSide = previewSide * 330 / 350;
    m_previewGround =
        addChild(frame::skinSprite(kPreviewGround, m_layout.previewCenter(), {groundSide, groundSide}), kGroundZ);
    const int count = m_layout.size() * m_layout.size();
    // Ids run from 0 to size² − 1, so a level of size 5 gets 25 holes and 25 preview dots.
    for (int id = 0; id < count; ++id) {
        m_holes.push_back(addChild(frame::skinSprite(kHole, m_layout.board(id), {item, item}), kHoleZ));
        const float dot = m_layout.previewItem();
        m_previewDots.push_back(addChild(frame::skinSprite(kPreviewDot, m_layout.preview(id), {dot, dot}), kHoleZ));
    }
    m_preview = addChild(engine::Canvas::create(), kHoleZ);
    for (auto*& canvas : m_ropes) canvas = addChild(engine::Canvas::create(), kWaitingRopeZ);
    m_swing = addChild(engine::Canvas::create(), kSwingZ);
    m_circles = addChild(engine::Node::create(), kCircleZ);
    m_flashes = addChild(engine::Node::create(), kCircleZ);
    m_flashes->setName("flashes");
    m_marks = addChild(engine::Node::create(), kMarkZ);
    m_pegs = addChild(engine::Node::create(), kPegZ);
    m_pegs->setName("pegs");
    m_marks->setName("marks");
    const bool mirror = m_puzzle.level().variant == Variant::Mirror;
    for (const char* row : {kMarker, mirror ? kMirrorMarker : kMarker}) {
        m_markers.push_back(addChild(frame::skinSprite(row, {}, {item, item}), kMarkerZ));
        m_markers.back()->setVisible(false);
    }
    // The list's length tells the variants apart later: bend and paintFixed touch a second marker
    // only if the list still holds one.
    if (!mirror) m_markers.pop_back();
    m_highlight = addChild(frame::skinSprite(kHighlight, {}, {2 * item, 2 * item}), kMarkerZ);
    m_highlight->setVisible(false);
    // Painting comes last since it reaches for the highlight and the first marker, which must
    // exist by then.
    paintFixed();
    drawPreview();
    showPuzzle();
}

RopeLook BoardView::lookOf(int rope) const {
    const Variant variant = m_puzzle.level().variant;
    // Once the figure is covered no rope waits: both show whole, as the solved board's picture does.
    const bool answering = rope == m_puzzle.activeRope() || m_puzzle.solved();
    const char* row = kRope;
    if (variant == Variant::Mirror && rope == 1) row = kMirrorRope;
    // The flag serves as the column: with rope 0 active and the level unsolved, rope 1 reads
    // column 0, and once solved both ropes read column 1.
    if (variant == Variant::Two) row = kTwoRopes[rope][answering];
    RopeLook look{frame::skinColor(row), nullptr, m_layout.ropeRadius()};
    if (frame::isWoodTheme()) {
        const int picture = ropePicture(rope, answering, variant == Variant::Mirror);
        look.texture = engine::textures().get(fmt::format("weave/line{}.png", picture));
    }
    return look;
}

engine::Canvas& BoardView::canvasOf(int rope) const {
    return *m_ropes[rope];
}

void BoardView::showPuzzle() {
    if (!m_built) return;
    // Without bends drawRopes lays every line straight, which is how a drag's leftovers vanish
    // here.
    m_bends.clear();
    drawRopes();
    placePegs();
}

void BoardView::drawRopes() {
    const Variant variant = m_puzzle.level().variant;
    for (int rope = 0; rope < 2; ++rope) {
        // Both canvases are emptied before any line is drawn, because the lines of the two ropes
        // may alternate in the list.
        canvasOf(rope).clear();
        // The answering rope lies above the other; a mirror rope lies below the player's.
        const bool above = variant == Variant::Mirror ? rope == 0 : rope == m_puzzle.activeRope();
        canvasOf(rope).setZOrder(above ? kAnsweringRopeZ : kWaitingRopeZ);
    }
    const auto& lines = m_puzzle.position().lines;
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        const Segment& line = lines[index];
        const RopeLook look = lookOf(line.rope);
        const Vec2 a = m_layout.board(line.a);
        const Vec2 b = m_layout.board(line.b);
        // Each line is drawn as two pieces that meet at this point. Unbent, that is the middle:
        // ends at (0, 0) and (100, 0) meet at (50, 0), so the same two calls serve straight and
        // held lines.
        Vec2 at = (a + b) / 2.f;
        bool bent = false;
        for (const Bend& held : m_bends) {
            // A bend names its line by index in the position, so it holds only as long as the
            // position's lines stay as they are.
            if (held.line == index) {
                at = held.at;
                bent = true;
            }
        }
        if (bent && m_swing->hasActions(kSwingTag)) continue;  // the swing draws it
        drawPiece(canvasOf(line.rope), a, at, look);
        drawPiece(canvasOf(line.rope), b, at, look);
    }
}

void BoardView::placePegs() {
    // Pegs are made anew each time, since a drop or an undo can change their number as well as
    // their look.
    m_pegs->removeAllChildren();
    const Variant variant = m_puzzle.level().variant;
    const float item = m_layout.item();
    for (const Peg& peg : m_puzzle.position().pegs) {
        const char* row = kPeg;
        if (variant == Variant::Two) row = kTwoPegs[peg.rope][peg.rope == m_puzzle.activeRope() || m_puzzle.solved()];
        // The shift scales with the item: 5 units for an item of 80, 2.5 for one of 40.
        auto sprite = frame::skinSprite(kPeg, m_layout.board(peg.id) + Vec2(0, 5 * item / 80), {item, item});
        frame::paintAs(*sprite, row);
        if (variant == Variant::Mirror && peg.rope == 1) frame::paintAs(*sprite, kMirrorMarker);
        // Follows the painting so that white replaces whatever tint the chosen row left.
        if (frame::isWoodTheme()) sprite->setColor(Color::white());
        const bool above = variant == Variant::Mirror ? peg.rope == 0 : peg.rope == m_puzzle.activeRope();
        m_pegs->addChild(sprite, above ? 1 : 0);
    }
}

// Takes the figure from the level and not from the position, so moves never call for a redraw;
// only building and a change of skin do.
void BoardView::drawPreview() {
    m_preview->clear();
    const Color color = frame::skinColor(kFigure);
    const float radius = m_layout.previewRadius();
    for (const auto& [a, b] : m_puzzle.level().figure()) {
        m_preview->drawSegment(m_layout.preview(a), m_layout.preview(b), radius, color);
    }
}

void BoardView::paintFixed() {
    const bool wood = frame::isWoodTheme();
    frame::paintAs(*m_boardFrame, kBoardFrame);
    frame::paintAs(*m_boardGround, kBoardGround);
    frame::paintAs(*m_previewFrame, kPreviewFrame);
    frame::paintAs(*m_previewGround, kPreviewGround);
    m_boardGround->setVisible(!wood);
    for (auto* hole : m_holes) frame::paintAs(*hole, kHole);
    for (auto* dot : m_previewDots) frame::paintAs(*dot, kPreviewDot);
    frame::paintAs(*m_highlight, kHighlight);
    frame::paintAs(*m_markers[0], kMarker);
    if (m_markers.size() > 1) frame::paintAs(*m_markers[1], kMirrorMarker);
    if (wood) {
        m_highlight->setColor(Color::white());
        for (auto* marker : m_markers) marker->setColor(Color::white());
    }
}

// The circles start transparent at scale 3 and close in to scale 2 while they fade in. The line
// must be a valid index into the position's lines.
void BoardView::addCircles(int line) {
    const Segment& held = m_puzzle.position().lines[line];
    const float item = m_layout.item();
    Color color = frame::skinColor(kEndCircle);
    if (m_puzzle.level().variant != Variant::Plain) color = lookOf(held.rope).color;
    if (frame::isWoodTheme()) color = Color::white();
    for (const int end : {held.a, held.b}) {
        auto circle = frame::skinSprite(kEndCircle, m_layout.board(end), {item, item});
        circle->setColor(color);
        circle->setScale(3);
        circle->setOpacity(0);
        circle->run(
            engine::act::together({engine::act::scaleTo(kCircleSeconds, 2), engine::act::fadeIn(kCircleSeconds)}));
        m_circles->addChild(circle);
    }
}

void BoardView::flash(Vec2 at, int rope, int times) {
    const float item = m_layout.item();
    auto ring = frame::skinSprite(kEndCircle, at, {item, item});
    ring->setColor(frame::isWoodTheme() ? Color::white() : lookOf(rope).color);
    ring->setOpacity(0);
    std::vector<engine::Action> beats;
    for (int time = 0; time < times; ++time) {
        // Each beat ends at scale 3 and fully faded, so the next must reset both. The ring is
        // captured as a plain pointer, since an owning one inside the ring's own action would keep
        // the ring alive through itself.
        beats.push_back(engine::act::call([ring = ring.get()] {
            ring->setScale(1);
            ring->setOpacity(255);
        }));
        beats.push_back(
            engine::act::together({engine::act::scaleTo(kFlashSeconds, 3), engine::act::fadeOut(kFlashSeconds)}));
    }
    beats.push_back(engine::act::removeSelf());
    ring->run(engine::act::sequence(std::move(beats)));
    // Rings have a parent of their own, so lift and letGo, which clear or shrink the circles,
    // leave them running.
    m_flashes->addChild(ring);
}

void BoardView::showCatches(const std::vector<Peg>& pegs) {
    for (const Peg& peg : pegs) flash(m_layout.board(peg.id), peg.rope, 2);
}

void BoardView::beckon(int line) {
    const Segment& rope = m_puzzle.position().lines[line];
    for (const int end : {rope.a, rope.b}) flash(m_layout.board(end), rope.rope, 1);
}

void BoardView::keepGroundStill(bool still) {
    // The first rope drawn is the first thing that moves: all beneath it is painted from one kept picture.
    for (engine::Canvas* rope : m_ropes) {
        // The canvases are null until the view is built.
        if (rope) rope->setKeepsBackdrop(still);
    }
}

void BoardView::lift(const std::vector<int>& lines) {
    keepGroundStill(true);
    // Circles from the last drag may still be shrinking; they go at once so that they don't mix
    // with the new ones.
    m_circles->removeAllChildren();
    for (const int line : lines) addCircles(line);
}

void BoardView::bend(const std::vector<Bend>& bends, const std::vector<Vec2>& markers, std::optional<Vec2> highlight,
                     const std::vector<GridSpot>& marks) {
    // Stored before the redraw, which reads the bends from the member.
    m_bends = bends;
    drawRopes();
    for (std::size_t i = 0; i < m_markers.size(); ++i) {
        // Markers without a position in the list are hidden, so an empty list hides them all.
        m_markers[i]->setVisible(i < markers.size());
        if (i < markers.size()) m_markers[i]->setPosition(markers[i]);
    }
    m_highlight->setVisible(highlight.has_value());
    if (highlight) m_highlight->setPosition(*highlight);
    m_marks->removeAllChildren();
    for (const GridSpot spot : marks) {
        auto mark = frame::skinSprite(kCrossing, m_layout.at(spot), {m_layout.item() * 0.6f, m_layout.item() * 0.6f});
        m_marks->addChild(mark);
    }
}

// The bends stay in place, so the ropes remain drawn as held until swingBack or showPuzzle
// follows.
void BoardView::letGo() {
    keepGroundStill(false);
    for (auto* marker : m_markers) marker->setVisible(false);
    m_highlight->setVisible(false);
    m_marks->removeAllChildren();
    for (const auto& circle : m_circles->children()) {
        // Ends a fade-in that may still run, which would otherwise pull scale and opacity against
        // the shrinking.
        circle->stopAllActions();
        circle->run(engine::act::sequence(
            {engine::act::together({engine::act::scaleTo(kCircleSeconds, 0), engine::act::fadeOut(kCircleSeconds)}),
             engine::act::removeSelf()}));
    }
}

void BoardView::swingBack(const std::vector<Bend>& bends, std::function<void()> done) {
    // Cuts off an earlier swing before its closing call, so that swing's callback does not run.
    m_swing->stopAllActions();
    m_swing->clear();
    m_bends = bends;
    struct Swing {
        Vec2 a, b, bend;
        int rope;
    };
    std::vector<Swing> swings;
    for (const Bend& held : bends) {
        const Segment& line = m_puzzle.position().lines[held.line];
        swings.push_back({m_layout.board(line.a), m_layout.board(line.b), held.at, line.rope});
    }
    // The swings are captured by value because the tween calls this long after the method has
    // returned.
    const auto drawAt = [this, swings](float progress) {
        m_swing->clear();
        const float factor = swingFactor(progress);
        for (const Swing& swing : swings) {
            const Vec2 middle = (swing.a + swing.b) / 2.f;
            // Factor 1 puts the control point at the bend and 0 at the middle, where the curve is
            // straight. With the middle at (50, 0) and the bend at (50, 40), a factor of 0.5 gives
            // (50, 20).
            const Vec2 control = middle + (swing.bend - middle) * factor;
            const std::vector<Vec2> points = bezierPoints(swing.a, control, swing.b);
            drawCurve(*m_swing, points, lookOf(swing.rope));
        }
    };
    m_swing->run(engine::act::sequence({engine::act::tween(kSwingSeconds, drawAt), engine::act::call([this, done] {
                                            m_swing->clear();
                                            // Empties the bends first, so the held lines return to
                                            // the rope canvases even if the tagged action still
                                            // counts as running.
                                            showPuzzle();
                                            if (done) done();
                                        })}),
                 kSwingTag);
    // Must follow the start of the action: only with the tag present does drawRopes skip the held
    // lines. The first drawing at progress 0 then fills the gap at once.
    drawRopes();
    drawAt(0);
}

void BoardView::settle() {
    // Without a swing nothing is redrawn, so bends of a drag in progress survive the call.
    if (!m_swing->hasActions(kSwingTag)) return;
    m_swing->stopAllActions();
    m_swing->clear();
    showPuzzle();
}

void BoardView::refreshSkin() {
    if (!m_built) return;
    paintFixed();
    drawPreview();
    // Called directly and not through showPuzzle, which would drop the bends and straighten a rope
    // that is still held.
    drawRopes();
    placePegs();
    for (const auto& circle : m_circles->children()) circle->setVisible(false);
}

}  // namespace weave
