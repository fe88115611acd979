#include "games/tangram/TangramLayer_Master.h"

#include <algorithm>

#include "base/Random.h"
#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Stage.h"
#include "frame/TutorialHand.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/SafeArea.h"
#include "games/tangram/Palette.h"
#include "games/tangram/PieceView.h"
#include "games/tangram/rules/Tray.h"

using namespace tangram;

namespace {

namespace act = engine::act;

constexpr int kTutorialLevel = 0;
constexpr float kDesignWidth = 1080;
/// How far the finger may stray before a press becomes a drag, how near a corner must come to snap, and how far the
/// finger may pull a snapped piece before it lets go, on a screen 1080 wide.
constexpr float kDeadZone = 15;
constexpr float kSnapWindow = 15;
constexpr float kKeepSnap = 25;
constexpr float kGlideSeconds = 0.1f;
constexpr float kHandSeconds = 1.5f;
constexpr float kLowestDrag = 250;
constexpr float kPoseTolerance = 0.2f;  // level units
constexpr int kHintPatternOpacity = 100;
constexpr float kHintPatternScale = 0.25f;
constexpr Color kLessonGreen = Color::rgb(60, 190, 90);
constexpr float kSayingSize = 50;
/// The lesson's hand hangs this far below its fingertip. Its words stand centred under the hand and the tray band,
/// this far below the lower of the two, where neither the tap nor the drag reaches.
constexpr float kHandReach = 210;
constexpr float kSayingGap = 40;
constexpr float kSayingMargin = 40;

/// The tray band reaches this far past the start layout's lowest and highest corners, and stops this far short of
/// the silhouette.
constexpr float kBandMargin = 40;
constexpr float kBandClearance = 24;
/// A start layout raised over a banner keeps this far below the silhouette.
constexpr float kRaisedClearance = 40;

constexpr char kSilhouetteRow[] = "tangram_figure";
constexpr char kBandRow[] = "tangram_bgTiao";

/// A turned or dragged piece keeps this far inside the edges of the screen.
constexpr float kScreenMargin = 8;

/// The held piece goes over the lesson's words and hand.
enum Depth { kBand = -1, kSilhouette = 0, kLesson = 2, kPieces = 3, kSaying = 40, kHeld = 120 };

Rect boxAround(const Outline& outline, Vec2 centre) {
    float reach = 0;
    for (const Vec2& p : outline) reach = std::max({reach, std::abs(p.x - centre.x), std::abs(p.y - centre.y)});
    reach += 4;
    return {-reach, -reach, 2 * reach, 2 * reach};
}

/// The seven or so pieces take colours spread round the wheel, so that pieces side by side differ clearly.
Color colourOf(int piece, int count) {
    return paletteColour(piece * kMostPieces / std::max(count, 1));
}

void dashed(engine::Canvas& canvas, const Outline& outline, Vec2 shift, Color colour) {
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Vec2 a = outline[k] + shift;
        const Vec2 b = outline[(k + 1) % outline.size()] + shift;
        for (int part = 0; part < 9; part += 2) {
            canvas.drawSegment(a + (b - a) * (static_cast<float>(part) / 9),
                               a + (b - a) * (static_cast<float>(part + 1) / 9), 3, colour);
        }
    }
}

}  // namespace

TangramLayer_Master::TangramLayer_Master()
    : PuzzleCore({.gameName = "Tangram_Master", .table = "TangramData_Master", .resumeSeparator = '^'},
                 runtime().getTangramLevel(), runtime().getTangramLevel() == kTutorialLevel) {}

Status TangramLayer_Master::load() {
    // A level id without its record refuses the level; it never falls back on another.
    const auto record = findLevel(g_mapTangramData_Master, m_level);
    if (!record) return record.failure();
    auto level = ClassicLevel::parse(record->name, record->solvedX, record->solvedY, record->shapes, record->widths,
                                     record->heights, record->solvedRotations, record->startX, record->startY,
                                     record->startRotations);
    if (!level) return level.failure();
    m_puzzle.emplace(*std::move(level));
    const float wide = m_visibleSize.width / kDesignWidth;
    m_deadZone = kDeadZone * wide;
    m_window = kSnapWindow * wide;
    m_keep = kKeepSnap * wide;
    m_base = Vec2(m_visibleSize.width / 2, 0) + kSilhouetteOrigin - Vec2(kDesignWidth / 2, 0);
    return {};
}

void TangramLayer_Master::build() {
    spreadStarts();
    raiseOverBanner();
    addBand();
    m_silhouette = addChild(engine::Canvas::create(), kSilhouette);
    m_silhouette->setName("silhouette");
    for (int piece = 0; piece < m_puzzle->pieces(); ++piece) {
        engine::Ref<PieceView> view = engine::make<PieceView>();
        view->setName(fmt::format("piece{}", piece));
        view->setTag(piece);
        m_pieces.push_back(addChild(view, kPieces + piece));
        m_stack.push_back(piece);
        drawPiece(piece);
        place(piece, false);
    }
    drawSilhouette();
}

TangramLayer_Master::StartExtent TangramLayer_Master::startExtent() const {
    StartExtent extent;
    // Each piece with the whole circle that it sweeps as it turns, which the band holds.
    for (int piece = 0; piece < m_puzzle->pieces(); ++piece) {
        const float centre = m_puzzle->level().shapes[piece].start.centre.y * kClassicScale;
        extent.low = std::min(extent.low, centre - m_puzzle->reach(piece));
        extent.high = std::max(extent.high, centre + m_puzzle->reach(piece));
    }
    for (const Target& target : m_puzzle->targets()) {
        for (const Vec2& p : target.outline) extent.silhouette = std::min(extent.silhouette, p.y);
    }
    return extent;
}

void TangramLayer_Master::spreadStarts() {
    float bottom = 1e6f;
    std::vector<float> reaches;
    for (int piece = 0; piece < m_puzzle->pieces(); ++piece) {
        for (const Vec2& p : m_puzzle->outlineAt(piece, m_puzzle->level().shapes[piece].start)) {
            bottom = std::min(bottom, p.y);
        }
        reaches.push_back(m_puzzle->reach(piece));
    }
    m_puzzle->moveStarts(
        layTurningTray(reaches, screenArea().x - m_base.x, screenArea().x + screenArea().width - m_base.x, bottom));
}

void TangramLayer_Master::raiseOverBanner() {
    // A banner pushes the bottom bar up, and the start layout rises with its band, as far as the silhouette allows.
    const auto [low, high, silhouette] = startExtent();
    const float lowest = game_ui::bannerHeight() + kFreeAboveBanner - m_offsetPosY;
    const float wanted = lowest - (m_base.y + low - kBandMargin);
    const float room = silhouette - kRaisedClearance - high;
    if (const float lift = std::min(wanted, room); lift > 0) m_puzzle->raiseStarts(lift);
}

void TangramLayer_Master::addBand() {
    const auto [low, high, silhouette] = startExtent();
    const float bottom = m_base.y + low - kBandMargin;
    const float top = m_base.y + std::min(high + kBandMargin, silhouette - kBandClearance);
    m_band = addChild(
        frame::skinSprite(kBandRow, {m_visibleSize.width / 2, (bottom + top) / 2}, {m_visibleSize.width, top - bottom}),
        kBand);
    m_band->setName("tangramTray");
}

void TangramLayer_Master::drawSilhouette() {
    m_silhouette->clear();
    const Color colour = frame::skinColor(kSilhouetteRow);
    // The silhouette's outlines are drawn in its own colour, so that the seams between its parts do not show.
    for (int k = 0; k < m_puzzle->pieces(); ++k) m_silhouette->fillPolygon(m_puzzle->targets()[k].outline, colour);
    for (const Target& target : m_puzzle->targets()) m_silhouette->drawPolyline(target.outline, 3, colour, true);
    m_silhouette->setPosition(m_base);
}

void TangramLayer_Master::drawPiece(int piece) {
    PieceView& view = *m_pieces[piece];
    const Pose& pose = m_puzzle->pose(piece);
    const Vec2 centre = pose.centre * kClassicScale;
    const Outline outline = m_puzzle->outline(piece);
    std::vector<Vec2> own;
    for (const Vec2& p : outline) own.push_back(p - centre);
    view.setShape({own}, boxAround(outline, centre));
    view.setFill(colourOf(piece, m_puzzle->pieces()));
    if (m_puzzle->hinted(piece)) {
        view.setPattern(frame::kHintStarPicture, kHintPatternScale, kHintPatternOpacity);
    } else {
        view.setPattern(fmt::format("figure{}.png", piece % kMostPieces + 1), 1, 255);
    }
}

void TangramLayer_Master::place(int piece, bool glide) {
    PieceView& view = *m_pieces[piece];
    const Vec2 to = onScreen(m_puzzle->pose(piece).centre * kClassicScale);
    view.stopAllActions();
    if (glide && view.position() != to) {
        view.run(act::moveTo(kGlideSeconds, to, engine::Ease::QuadOut));
    } else {
        view.setPosition(to);
    }
}

Rect TangramLayer_Master::screenArea() const {
    return {kScreenMargin, kScreenMargin, m_visibleSize.width - 2 * kScreenMargin,
            m_visibleSize.height - 2 * kScreenMargin};
}

Vec2 TangramLayer_Master::shiftIntoView(int piece, Pose pose, Rect area) const {
    float left = 1e6f;
    float right = -1e6f;
    float low = 1e6f;
    float high = -1e6f;
    for (const Vec2& p : m_puzzle->outlineAt(piece, pose)) {
        const Vec2 shown = onScreen(p);
        left = std::min(left, shown.x);
        right = std::max(right, shown.x);
        low = std::min(low, shown.y);
        high = std::max(high, shown.y);
    }
    const auto into = [](float from, float to, float start, float end) {
        if (to - from > end - start) return (start + end - from - to) / 2;
        if (from < start) return start - from;
        if (to > end) return end - to;
        return 0.f;
    };
    return {into(left, right, area.x, area.x + area.width), into(low, high, area.y, area.y + area.height)};
}

Pose TangramLayer_Master::turned(int piece, Pose pose) const {
    // A piece turns about a point that may lie on its edge, so a turn may swing it out of the tray or off the screen:
    // it moves back in by as little as it takes.
    Rect area = screenArea();
    if (m_band) {
        const Rect band = m_band->bounds();
        const float at = onScreen(pose.centre * kClassicScale).y;
        if (at >= band.y && at <= band.y + band.height) {
            area.y = band.y;
            area.height = band.height;
        }
    }
    pose.turn = (pose.turn + 1) % kTurns;
    pose.centre += shiftIntoView(piece, pose, area) / kClassicScale;
    return pose;
}

void TangramLayer_Master::raise(int piece) {
    std::erase(m_stack, piece);
    m_stack.push_back(piece);
    for (int k = 0; k < std::ssize(m_stack); ++k) m_pieces[m_stack[k]]->setZOrder(kPieces + k);
}

void TangramLayer_Master::refreshSkin() {
    if (m_band) frame::paintAs(*m_band, kBandRow);
    if (m_silhouette) drawSilhouette();
}

Vec2 TangramLayer_Master::gripOf(int piece) const {
    Vec2 sum{0, 0};
    const Outline outline = m_puzzle->outline(piece);
    for (const Vec2& p : outline) sum += p;
    return onScreen(sum / static_cast<float>(outline.size()));
}

std::optional<int> TangramLayer_Master::pieceAt(Vec2 point) const {
    for (auto piece = m_stack.rbegin(); piece != m_stack.rend(); ++piece) {
        if (contains(m_puzzle->outline(*piece), point - m_base)) return *piece;
    }
    return std::nullopt;
}

bool TangramLayer_Master::showsSolutionTurn(int piece) const {
    const Shape& shape = m_puzzle->level().shapes[piece];
    return showsTurn(shape.kind, m_puzzle->pose(piece).turn, shape.solution.turn);
}

bool TangramLayer_Master::atSolution(int piece) const {
    const Vec2 gap = m_puzzle->pose(piece).centre - m_puzzle->level().shapes[piece].solution.centre;
    return std::abs(gap.x) <= kPoseTolerance && std::abs(gap.y) <= kPoseTolerance && showsSolutionTurn(piece);
}

bool TangramLayer_Master::onTouchBegan(const engine::Touch& touch) {
    const std::optional<int> piece = pieceAt(touch.position);
    if (!piece || !m_puzzle->canPick(*piece)) return false;
    // A lesson takes its pieces one at a time: only the step's piece can be touched.
    if (m_ifTutorial && *piece != m_tutorialStep) {
        if (!std::exchange(m_triedOther, true)) addAnalyticsByTutorial("Try_To_Move_Other");
        refuseLessonMove();
        return false;
    }
    m_held = Held{.piece = *piece,
                  .from = m_puzzle->pose(*piece),
                  .pressedAt = touch.position,
                  .grip = touch.position - onScreen(m_puzzle->pose(*piece).centre * kClassicScale)};
    raise(*piece);
    m_pieces[*piece]->setZOrder(kHeld);
    runtime().playEffectBlocksChoose();
    return true;
}

void TangramLayer_Master::onTouchMoved(const engine::Touch& touch) {
    if (!m_held) return;
    const int piece = m_held->piece;
    if (m_ifTutorial && (atSolution(piece) || !showsSolutionTurn(piece))) return;
    const Vec2 finger{std::clamp(touch.position.x, 0.f, m_visibleSize.width),
                      std::clamp(touch.position.y, kLowestDrag, m_visibleSize.height)};
    if (m_held->tap) {
        const Vec2 stray = finger - m_held->pressedAt;
        if (std::abs(stray.x) <= m_deadZone && std::abs(stray.y) <= m_deadZone) return;
        m_held->tap = false;
    }
    // The piece keeps the point that the finger took, and all of it stays on the screen.
    const Vec2 carried = finger - m_held->grip;
    const Vec2 centre =
        (carried +
         shiftIntoView(piece, {(carried - m_base) / kClassicScale, m_puzzle->pose(piece).turn}, screenArea()) -
         m_base) /
        kClassicScale;
    const std::optional<Vec2> target = m_puzzle->snap(piece, centre, m_window);
    const Vec2 free = onScreen(centre * kClassicScale);
    const bool keeps = target && std::abs(onScreen(*target * kClassicScale).x - free.x) <= m_keep &&
                       std::abs(onScreen(*target * kClassicScale).y - free.y) <= m_keep;
    const bool jumps = keeps != m_held->snapped;
    m_held->snapped = keeps;
    m_puzzle->moveTo(piece, keeps ? *target : centre);
    place(piece, jumps);
}

void TangramLayer_Master::onTouchEnded(const engine::Touch& /*touch*/) {
    const std::optional<Held> held = std::exchange(m_held, std::nullopt);
    if (!held) return;
    const int piece = held->piece;
    if (held->tap && m_ifTutorial && showsSolutionTurn(piece)) {
        // The lesson's piece is turned as the silhouette wants it: a further turn would take it away.
        refuseLessonMove();
    } else if (held->tap) {
        const Vec2 before = m_puzzle->pose(piece).centre;
        const Pose after = turned(piece, m_puzzle->pose(piece));
        m_puzzle->tap(piece);
        if (after.centre != before) {
            m_puzzle->moveTo(piece, after.centre);
            m_puzzle->settle(piece);
        }
        runtime().playEffectBlocksChoose();
    } else if (m_ifTutorial && !atSolution(piece)) {
        // A lesson's piece dropped off its place goes back where it was taken.
        m_puzzle->moveTo(piece, held->from.centre);
        refuseLessonMove();
    } else {
        if (held->snapped) runtime().playEffectBlocksComplete();
        m_puzzle->settle(piece);
    }
    // A release while the piece still glides puts it where the rules have it at once.
    drawPiece(piece);
    place(piece, false);
    if (m_ifTutorial) {
        tutorial();
    }
    moved();
}

void TangramLayer_Master::onTouchCancelled(const engine::Touch& /*touch*/) {
    endMove();
}

void TangramLayer_Master::endMove() {
    const std::optional<Held> held = std::exchange(m_held, std::nullopt);
    if (!held) return;
    // Back where it was taken, and never turned.
    m_puzzle->moveTo(held->piece, held->from.centre);
    place(held->piece, true);
    if (m_ifTutorial) tutorial();
}

void TangramLayer_Master::show() {
    if (m_pieces.empty()) return;
    for (int piece = 0; piece < m_puzzle->pieces(); ++piece) {
        if (m_held && m_held->piece == piece) continue;
        drawPiece(piece);
        place(piece, true);
    }
    drawSilhouette();
}

std::optional<int> TangramLayer_Master::nextHint() const {
    const std::vector<int> pieces = m_puzzle->hintable();
    if (pieces.empty()) return std::nullopt;
    return Random::shared().pick(pieces);
}

void TangramLayer_Master::layHint(int hint) {
    if (m_puzzle->layHint(hint)) m_hintOrder.push_back(hint);
}

Status TangramLayer_Master::restore(std::string_view text) {
    if (const Status restored = m_puzzle->restore(text); !restored) return restored;
    m_held.reset();
    m_hintOrder.clear();
    for (int piece = 0; piece < m_puzzle->pieces(); ++piece) {
        if (m_puzzle->hinted(piece)) m_hintOrder.push_back(piece);
    }
    return {};
}

void TangramLayer_Master::celebrate() {
    if (m_teaches) addAnalyticsByTutorial("Complete");
}

void TangramLayer_Master::tutorial() {
    for (const auto& marks : std::exchange(m_tutorialSprites, {})) marks->removeFromParent();
    m_pTutorialHand->stop();
    int piece = 0;
    while (piece < m_puzzle->pieces() && atSolution(piece)) ++piece;
    if (piece >= m_puzzle->pieces()) return;
    m_tutorialStep = piece;
    runtime().setIfTutorialStart(piece == 0);
    reportLessonStep(piece);

    engine::Ref<engine::Canvas> marks = engine::Canvas::create();
    marks->setName("lesson");
    dashed(*marks, m_puzzle->targets()[piece].outline, m_base, kLessonGreen);
    addChild(marks, kLesson);
    m_tutorialSprites.push_back(marks);

    const Vec2 grip = gripOf(piece);
    const bool turns = !showsSolutionTurn(piece);
    // The silhouette fills the place of the title, so each step says under its piece what to do.
    if (m_pTutorialText) m_pTutorialText->setVisible(false);
    m_pTutorialHand->setTrailColor(colourOf(piece, m_puzzle->pieces()));
    engine::Ref<engine::Label> say =
        engine::Label::create(game_ui::localized(turns ? "Tangram-graphics" : "help_tan_1_5_2"), kSayingSize);
    say->setName("saying");
    if (m_pTutorialText) {
        say->setTextColor(m_pTutorialText->textColor());
        say->setColor(m_pTutorialText->color());
    }
    say->setMaxWidth(m_visibleSize.width - 2 * kSayingMargin);
    // One place for every step: under the hand wherever it shows a piece of the tray, as the lesson begins.
    const float half = say->size().height / 2;
    if (!m_sayingHeight) {
        float above = m_band ? m_band->bounds().y : grip.y;
        for (int each = 0; each < m_puzzle->pieces(); ++each) above = std::min(above, gripOf(each).y - kHandReach);
        m_sayingHeight = std::max(above - kSayingGap - half, half + kSayingMargin);
    }
    say->setPosition(m_visibleSize.width / 2, *m_sayingHeight);
    addChild(say, kSaying);
    m_tutorialSprites.push_back(say);
    if (turns) {
        m_pTutorialHand->tap(grip, 1);
    } else if (!atSolution(piece)) {
        m_pTutorialHand->drag(grip, onScreen(m_puzzle->level().shapes[piece].solution.centre * kClassicScale),
                              kHandSeconds);
    }
}

std::vector<frame::ProbeStroke> TangramLayer_Master::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (m_pieces.empty() || m_ifSuccess || m_held) return strokes;
    // In piece order, which is also the lesson's: turn it by taps, then drag it home.
    for (int piece = 0; piece < m_puzzle->pieces(); ++piece) {
        if (m_puzzle->hinted(piece) || atSolution(piece)) continue;
        const Shape& shape = m_puzzle->level().shapes[piece];
        // A triangle turns about the middle of its long side, which lies on its edge: a finger there may miss it. So
        // each touch goes inside the piece as it then stands: to the middle of its corners, or halfway from there to
        // one of them, whichever lies nearest the middle of the screen. A piece that lies low in the tray may reach
        // under the bottom bar's buttons, which take a touch before the board does.
        const Vec2 screenMiddle = engine::Stage::get().size().center();
        // Where the finger takes the piece, in this node's space.
        const auto gripAt = [&](Pose pose) {
            const Outline outline = m_puzzle->outlineAt(piece, pose);
            Vec2 middle{0, 0};
            for (const Vec2& p : outline) middle += p;
            middle /= static_cast<float>(outline.size());
            Vec2 best = onScreen(middle);
            for (const Vec2& corner : outline) {
                const Vec2 halfway = onScreen((middle + corner) / 2.f);
                if (glm::distance(toWorld(halfway), screenMiddle) < glm::distance(toWorld(best), screenMiddle)) {
                    best = halfway;
                }
            }
            return best;
        };
        Pose pose = m_puzzle->pose(piece);
        while (!showsTurn(shape.kind, pose.turn, shape.solution.turn)) {
            strokes.push_back({.points = {toWorld(gripAt(pose))}, .part = piece});
            pose = turned(piece, pose);
        }
        const Vec2 grip = gripAt(pose);
        // The piece keeps the point that the finger took.
        const Vec2 home =
            onScreen(shape.solution.centre * kClassicScale) + grip - onScreen(pose.centre * kClassicScale);
        // Out of the dead zone first, so that a piece that lies close to home is dragged and not turned.
        const Vec2 away = grip + Vec2(0, 3 * m_deadZone);
        strokes.push_back({.points = {toWorld(grip), toWorld(away), toWorld(home)}, .part = piece});
    }
    return strokes;
}

std::optional<Vec2> TangramLayer_Master::whereIs(std::string_view thing) const {
    if (m_pieces.empty()) return std::nullopt;
    if (const auto piece = frame::probeIndex(thing, "piece"); piece && *piece < m_puzzle->pieces()) {
        return toWorld(gripOf(*piece));
    }
    if (const auto piece = frame::probeIndex(thing, "target"); piece && *piece < m_puzzle->pieces()) {
        return toWorld(onScreen(m_puzzle->level().shapes[*piece].solution.centre * kClassicScale));
    }
    return std::nullopt;
}

int TangramLayer_Master::marksShown(std::string_view kind) const {
    if (m_pieces.empty()) return 0;
    if (kind == "hint") {
        int starred = 0;
        for (const PieceView* view : m_pieces) starred += view->pattern() == frame::kHintStarPicture ? 1 : 0;
        return starred;
    }
    if (kind == "lesson") return static_cast<int>(m_tutorialSprites.size());
    if (kind == "snapped") return m_held && m_held->snapped ? 1 : 0;
    if (kind == "misplaced") {
        int misplaced = 0;
        for (int piece = 0; piece < m_puzzle->pieces(); ++piece) {
            const Vec2 at = onScreen(m_puzzle->pose(piece).centre * kClassicScale);
            const bool turned = m_pieces[piece]->polygons().front() != [&] {
                std::vector<Vec2> own;
                for (const Vec2& p : m_puzzle->outline(piece))
                    own.push_back(p - m_puzzle->pose(piece).centre * kClassicScale);
                return own;
            }();
            misplaced += glm::distance(m_pieces[piece]->position(), at) < 0.01f && !turned ? 0 : 1;
        }
        return misplaced;
    }
    return 0;
}

Rect TangramLayer_Master::pictureArea() const {
    if (m_pieces.empty()) return PuzzleCore::pictureArea();
    Rect box{m_base.x + 1e6f, m_base.y + 1e6f, 0, 0};
    float right = -1e6f;
    float top = -1e6f;
    for (int piece = 0; piece < m_puzzle->pieces(); ++piece) {
        for (const Vec2& p : m_puzzle->targets()[piece].outline) {
            box.x = std::min(box.x, m_base.x + p.x);
            box.y = std::min(box.y, m_base.y + p.y);
            right = std::max(right, m_base.x + p.x);
            top = std::max(top, m_base.y + p.y);
        }
    }
    const float side = std::max(right - box.x, top - box.y) + 80;
    const Vec2 middle{(box.x + right) / 2, (box.y + top) / 2};
    return {middle.x - side / 2, middle.y - side / 2, side, side};
}
