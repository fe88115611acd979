#include "games/folding/FoldingBlocks.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include "base/Random.h"
#include "core/data/LevelTables.h"
#include "core/sound/SoundManager.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Time.h"
#include "frame/TutorialHand.h"
#include "games/folding/rules/Catalogue.h"

using namespace folding;
using game_ui::localized;

namespace {

constexpr float kCell = 100;
/// A board of fewer cells a side than this is drawn larger, until it is as wide as a board of this many.
constexpr float kSmallestSide = 6;
/// A piece cell is a block this high on the board; it turns about the middle of its height, so that it lands as high.
constexpr float kBlockHeight = 60;
constexpr float kTileHeight = 4;
constexpr float kPlateHeight = 10;
/// The eye stands this far from the board's middle, leaning toward the player by `kTilt` degrees, so that a block
/// shows its near side and a fold turns over in depth.
constexpr float kEyeDistance = 1800;
constexpr float kTilt = 28;
/// Frames of a fold; a refused one goes up to `kRefusedTop` and back.
constexpr int kFoldSteps = 20;
constexpr int kRefusedTop = 10;
constexpr float kDegreesPerStep = 180.f / kFoldSteps;
/// How far a finger goes before a swipe folds.
constexpr float kSwipe = 10;
constexpr float kHandSeconds = 0.5f;
constexpr int kTextures = 13;
/// Sides of a block show its picture a little darker.
constexpr Color kSideShade = Color::rgb(205, 205, 205);

enum Depth { kBoard = 0 };

RunState& runState() {
    return runtime().slot<RunState>(PuzzleFamily::Folding);
}

engine::SpriteFrame pictureOf(const std::string& name) {
    return engine::spriteFrames().get(name);
}

engine::Box flatBox(Vec2 centre, float z, Size size, float height, const engine::SpriteFrame& top, Color side) {
    engine::Box box;
    box.center = {centre.x, centre.y, z};
    box.size = {size.width, size.height, height};
    for (Color& tint : box.tints) tint = side;
    box.tint(engine::Face::Front) = Color::white();
    box.picture(engine::Face::Front) = top;
    return box;
}

glm::quat turnOf(Fold fold, float degrees) {
    const float radians = glm::radians(degrees);
    switch (fold) {
        case Fold::Right: return glm::angleAxis(radians, glm::vec3(0, 1, 0));
        case Fold::Left: return glm::angleAxis(-radians, glm::vec3(0, 1, 0));
        case Fold::Up: return glm::angleAxis(-radians, glm::vec3(1, 0, 0));
        case Fold::Down: break;
    }
    return glm::angleAxis(radians, glm::vec3(1, 0, 0));
}

}  // namespace

FoldingBlocks::FoldingBlocks()
    : PuzzleCore({.gameName = "FoldingBlocks", .table = "FoldingBlocks_Data", .countsHints = false, .resumes = false},
                 runtime().getFoldingLevel(), runtime().getFoldingLevel() == kLessonLevel) {}

Status FoldingBlocks::load() {
    const auto record = findLevel(g_mapFoldingBlocks_Data, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->cells, record->solution});
    if (!level) return level.failure();
    m_puzzle.emplace(*std::move(level));
    const Level& parsed = m_puzzle->level();
    m_origin = Vec2(m_visibleSize.width - parsed.columns * kCell, m_visibleSize.height - parsed.rows * kCell) / 2.f;
    m_zoom = std::max(1.f, kSmallestSide / static_cast<float>(std::max(parsed.columns, parsed.rows)));
    m_shown.assign(static_cast<std::size_t>(parsed.cells()), -1);
    for (int cell = 0; cell < parsed.cells(); ++cell) m_shown[cell] = m_puzzle->ownerOf(cell);
    pickTextures();
    return {};
}

void FoldingBlocks::pickTextures() {
    RunState& state = runState();
    if (!state.keepTextures) state.textures.clear();
    state.keepTextures = false;
    std::vector<int> pool;
    for (int texture = 1; texture <= kTextures; ++texture) {
        if (std::ranges::none_of(state.textures, [&](const auto& each) { return each.second == texture; })) {
            pool.push_back(texture);
        }
    }
    for (const int value : m_puzzle->level().values) {
        if (value == 0 || state.textures.contains(value) || pool.empty()) continue;
        const int pick = Random::shared().below(static_cast<int>(pool.size()));
        state.textures[value] = pool[pick];
        pool.erase(pool.begin() + pick);
    }
}

int FoldingBlocks::textureOf(int region) const {
    const auto& textures = runState().textures;
    const auto found = textures.find(region);
    return found == textures.end() ? 1 : found->second;
}

void FoldingBlocks::build() {
    const Vec2 middle = m_origin + Vec2(m_puzzle->level().columns, m_puzzle->level().rows) * (kCell / 2);
    const float tilt = glm::radians(kTilt);
    const engine::Camera camera{
        .eye = {middle.x, middle.y - kEyeDistance * std::sin(tilt), kEyeDistance * std::cos(tilt)},
        .target = {middle.x, middle.y, 0},
        .up = {0, 1, 0}};
    // The plate, the tiles on it and the blocks on them are painted one over the other: sorted together by depth,
    // the wide plate would cover the far rows.
    const auto viewAt = [&](int depth) {
        auto view = engine::Perspective::create();
        view->setSize(m_visibleSize);
        view->setAnchor({0, 0});
        view->setScale(m_zoom);
        view->setPosition(Vec2(camera.target) * (1 - m_zoom));
        view->setCamera(camera);
        view->setPieces(2);
        return addChild(view, depth);
    };
    m_plate = viewAt(kBoard);
    m_tiles = viewAt(kBoard + 1);
    m_view = viewAt(kBoard + 2);
    setUpdating(true);
    redraw();
}

void FoldingBlocks::setBgColor(Color color) {
    if (!m_background) m_background = engine::ColorRect::create({}, m_visibleSize);
    m_background->setName("background");
    m_background->setColor(Color::rgb(color.r, color.g, color.b));
    m_background->setOpacity(255);
}

engine::Ref<engine::Node> FoldingBlocks::background() {
    if (!m_background) setBgColor(Color::white());
    return m_background;
}

frame::BoardGrid FoldingBlocks::grid() const {
    const Level& level = m_puzzle->level();
    return {m_origin, kCell, level.columns, level.rows};
}

Vec2 FoldingBlocks::centreOf(int cell) const {
    return grid().centreOf(cell);
}

Vec2 FoldingBlocks::shownAt(Vec2 point, float height) const {
    if (!m_view) return point;
    const Vec2 middle{m_view->camera().target};
    return middle + (m_view->camera().project({point.x, point.y, height}) - middle) * m_zoom;
}

std::optional<Vec2> FoldingBlocks::boardAt(Vec2 point, float height) const {
    if (!m_view) return point;
    // The line of sight through the point, met with the level plane at `height`.
    const engine::Camera& camera = m_view->camera();
    point = Vec2(camera.target) + (point - Vec2(camera.target)) / m_zoom;
    const glm::vec3 sight = camera.target - camera.eye;
    const glm::vec3 forward = glm::normalize(sight);
    const glm::vec3 right = glm::normalize(glm::cross(forward, camera.up));
    const glm::vec3 up = glm::cross(right, forward);
    const glm::vec3 through = camera.target + right * (point.x - camera.target.x) + up * (point.y - camera.target.y);
    const glm::vec3 way = through - camera.eye;
    if (std::abs(way.z) < 1e-4f) return std::nullopt;
    const float along = (height - camera.eye.z) / way.z;
    if (along <= 0) return std::nullopt;
    const glm::vec3 hit = camera.eye + way * along;
    return Vec2(hit.x, hit.y);
}

std::optional<int> FoldingBlocks::cellAt(Vec2 point, float height) const {
    const auto onBoard = boardAt(point, height);
    if (!onBoard) return std::nullopt;
    return grid().cellAt(*onBoard);
}

std::optional<int> FoldingBlocks::pieceCellAt(Vec2 point) const {
    // The block's top first, then its near side down to the board.
    for (const float height : {kBlockHeight, kBlockHeight / 2, 0.f}) {
        if (const auto cell = cellAt(point, height); cell && m_shown[*cell] >= 0) return cell;
    }
    return std::nullopt;
}

void FoldingBlocks::addCube(std::vector<engine::Box>& boxes, int cell, int texture, const Turning* turning) const {
    const engine::SpriteFrame picture = pictureOf(fmt::format("foldingBlocks/box/box_{}.png", texture));
    engine::Box cube = flatBox(centreOf(cell), kBlockHeight / 2, {kCell, kCell}, kBlockHeight, picture, kSideShade);
    for (engine::SpriteFrame& face : cube.pictures) face = picture;
    if (turning) {
        // The hinge is the edge of the shape on the side it folds over, half-way up the blocks.
        const Level& level = m_puzzle->level();
        int left = level.columns;
        int right = 0;
        int bottom = level.rows;
        int top = 0;
        for (const int each : turning->cells) {
            left = std::min(left, each % level.columns);
            right = std::max(right, each % level.columns + 1);
            bottom = std::min(bottom, each / level.columns);
            top = std::max(top, each / level.columns + 1);
        }
        Vec2 hinge = m_origin;
        switch (turning->fold) {
            case Fold::Right: hinge.x += static_cast<float>(right) * kCell; break;
            case Fold::Left: hinge.x += static_cast<float>(left) * kCell; break;
            case Fold::Up: hinge.y += static_cast<float>(top) * kCell; break;
            case Fold::Down: hinge.y += static_cast<float>(bottom) * kCell; break;
        }
        const glm::quat turn = turnOf(turning->fold, kDegreesPerStep * static_cast<float>(turning->step));
        // A turn about a line along the hinge keeps what lies along it, so any point of the line will do.
        const glm::vec3 axis{hinge.x, hinge.y, kBlockHeight / 2};
        cube.center = axis + turn * (cube.center - axis);
        cube.turn = turn;
    }
    boxes.push_back(std::move(cube));
}

void FoldingBlocks::redraw() {
    if (!m_view) return;
    const Level& level = m_puzzle->level();
    const Vec2 middle = m_origin + Vec2(level.columns, level.rows) * (kCell / 2);
    m_plate->setBoxes(
        {flatBox(middle, -kPlateHeight / 2,
                 {static_cast<float>(level.columns) * kCell + 24, static_cast<float>(level.rows) * kCell + 24},
                 kPlateHeight, pictureOf("foldingBlocks/box/box_a.png"), kSideShade)});
    std::vector<engine::Box> boxes;
    const engine::SpriteFrame tile = pictureOf("foldingBlocks/box/mapitembg.png");
    for (int cell = 0; cell < level.cells(); ++cell) {
        const int value = level.values[cell];
        if (value == 0) continue;
        const bool painted = m_painted;
        const engine::SpriteFrame face =
            painted ? pictureOf(fmt::format("foldingBlocks/box/box_hit_{}.png", textureOf(value))) : tile;
        const float side = painted ? kCell * 0.98f : kCell * 0.96f;
        boxes.push_back(flatBox(centreOf(cell), kTileHeight / 2, {side, side}, kTileHeight, face, kSideShade));
    }
    m_tiles->setBoxes(std::move(boxes));
    boxes = {};
    for (int cell = 0; cell < level.cells(); ++cell) {
        if (m_shown[cell] >= 0) addCube(boxes, cell, textureOf(level.regionOf(m_shown[cell])), nullptr);
    }
    for (const auto* list : {&m_refused, &m_allowed}) {
        for (const Turning& turning : *list) {
            for (const int cell : turning.cells) {
                addCube(boxes, cell, textureOf(level.regionOf(turning.piece)), &turning);
            }
        }
    }
    m_view->setBoxes(std::move(boxes));
}

void FoldingBlocks::show() {
    redraw();
}

void FoldingBlocks::update(float /*seconds*/) {
    // One step a frame, whatever the frame's length: refused folds first, then allowed ones.
    bool changed = !m_refused.empty() || !m_allowed.empty();
    std::erase_if(m_refused, [&](Turning& turning) {
        bool done = false;
        advance(turning, done);
        return done;
    });
    std::vector<Turning> landed;
    std::erase_if(m_allowed, [&](Turning& turning) {
        bool done = false;
        advance(turning, done);
        if (done) landed.push_back(turning);
        return done;
    });
    for (const Turning& turning : landed) {
        for (const int cell : turning.lands) m_shown[cell] = turning.piece;
        core::play(Sfx::ShapeComplete1);
        if (m_ifTutorial) tutorial();
    }
    if (changed) redraw();
    if (!landed.empty()) checkSuccess();
}

void FoldingBlocks::advance(Turning& turning, bool& done) {
    if (turning.allowed) {
        done = ++turning.step >= kFoldSteps;
        return;
    }
    if (!turning.returning) {
        if (++turning.step >= kRefusedTop) {
            turning.step = kRefusedTop - 2;
            turning.returning = true;
        }
        return;
    }
    done = --turning.step <= 0;
}

bool FoldingBlocks::onTouchBegan(const engine::Touch& touch) {
    if (!m_view || m_ifSuccess) return false;
    // A touch on a piece picks it; a touch anywhere else folds the piece picked last.
    if (const auto cell = pieceCellAt(touch.position)) m_selected = m_shown[*cell];
    if (m_selected < 0) return false;
    if (std::ranges::any_of(m_allowed, [&](const Turning& each) { return each.piece == m_selected; })) return false;
    m_touchActive = true;
    m_touchStart = touch.position;
    return true;
}

void FoldingBlocks::onTouchMoved(const engine::Touch& touch) {
    if (!m_touchActive || m_selected < 0) return;
    const Vec2 offset = touch.position - m_touchStart;
    if (std::hypot(offset.x, offset.y) < kSwipe) return;
    m_touchActive = false;
    const float angle = std::abs(std::atan2(offset.x, offset.y)) * 180.f / std::numbers::pi_v<float>;
    const Fold fold = angle <= 45 ? Fold::Up : angle <= 135 ? (offset.x > 0 ? Fold::Right : Fold::Left) : Fold::Down;
    bool allowed = m_puzzle->canFold(m_selected, fold);
    if (m_ifTutorial) {
        const int step = m_tutorialStep;
        allowed = allowed && step < static_cast<int>(std::size(kLessonFolds)) && kLessonFolds[step] == fold;
    }
    const Shape before = m_puzzle->pieces()[m_selected];
    if (allowed) {
        const auto taken = m_puzzle->fold(m_selected, fold);
        if (!taken) return;
        m_allowed.push_back({m_selected, fold, before.cells(m_puzzle->level().columns), taken->cells, true});
        if (m_ifTutorial) {
            ++m_tutorialStep;
            if (m_pTutorialHand) m_pTutorialHand->stop();
            addAnalyticsByTutorial(fmt::format("Step_{}", m_tutorialStep));
        }
        core::play(Sfx::PipeTurn1 + 1);
    } else {
        if (std::ranges::any_of(m_refused, [&](const Turning& each) { return each.piece == m_selected; })) return;
        m_refused.push_back({m_selected, fold, before.cells(m_puzzle->level().columns), {}, false});
        if (m_ifTutorial) addAnalyticsByTutorial("Try_To_Move_Other");
        // Out of play the fold goes half-way and back in silence; a lesson also sounds it and shows its own fold.
        refuseLessonMove();
    }
    redraw();
}

void FoldingBlocks::onTouchEnded(const engine::Touch& /*touch*/) {
    m_touchActive = false;
}

std::optional<int> FoldingBlocks::nextHint() const {
    if (m_puzzle->solved()) return std::nullopt;
    return 0;
}

void FoldingBlocks::layHint(int hint) {
    if (hint != 0) return;
    m_painted = true;
    redraw();
}

std::vector<int> FoldingBlocks::hints() const {
    if (m_painted) return {0};
    return {};
}

void FoldingBlocks::hint() {
    m_painted = true;
    redraw();
}

void FoldingBlocks::replay() {
    // The board built next keeps every region's picture.
    runState().keepTextures = true;
}

Status FoldingBlocks::restore(std::string_view text) {
    if (text.empty()) return {};
    return fail("the folding game keeps no position");
}

void FoldingBlocks::celebrate() {
    if (m_pTutorialHand) m_pTutorialHand->stop();
    if (m_pTutorialText) m_pTutorialText->setVisible(false);
    if (m_level == kLessonLevel) addAnalyticsByTutorial("Complete");
}

void FoldingBlocks::tutorial() {
    if (!m_pTutorialHand) return;
    m_pTutorialHand->stop();
    const int step = m_tutorialStep;
    runtime().setIfTutorialStart(step == 0);
    if (step == 0) addAnalyticsByTutorial("Start");
    if (m_pTutorialText) m_pTutorialText->setText(localized("folding_tip"));
    if (step >= static_cast<int>(std::size(kLessonFolds)) || m_puzzle->pieces().empty()) return;
    // The hand swipes across the piece's edge cell, from its middle to the middle of the cell beyond.
    const Shape& shape = m_puzzle->pieces().front();
    const int columns = m_puzzle->level().columns;
    const Fold fold = kLessonFolds[step];
    const int edgeColumn = fold == Fold::Left ? shape.left : shape.left + shape.width - 1;
    const int edgeRow = fold == Fold::Down ? shape.bottom : shape.bottom + shape.height - 1;
    const Vec2 from = centreOf(edgeRow * columns + edgeColumn);
    m_pTutorialHand->setTrailColor(Color::rgb(111, 116, 146, 110));
    m_pTutorialHand->drag(shownAt(from, kBlockHeight), shownAt(from + frame::stepToward(fold) * kCell, kBlockHeight),
                          kHandSeconds);
}

std::vector<frame::ProbeStroke> FoldingBlocks::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_view || m_ifSuccess) return strokes;
    const Level& level = m_puzzle->level();
    // Beside the board, where a touch folds the piece picked last and a resting finger folds nothing.
    const Vec2 rest = toWorld(shownAt(m_origin - Vec2(0, 60), 0));
    const int wait = kFoldSteps + 4;
    int part = 0;
    for (int piece = 0; piece < static_cast<int>(level.pieces.size()); ++piece) {
        const auto folds = foldsInto(*m_puzzle, piece, level.region(level.regionOf(piece)));
        if (!folds) continue;
        Shape shape = m_puzzle->pieces()[piece];
        for (const Fold fold : *folds) {
            // Press the first cell of the piece and swipe the fold's way; then rest while it turns over, as a piece
            // takes no touch meanwhile.
            const Vec2 at = shownAt(centreOf(shape.cells(level.columns).front()), kBlockHeight);
            strokes.push_back(
                {.points = {toWorld(at), toWorld(at + frame::stepToward(fold) * (kSwipe * 3))}, .part = part++});
            strokes.push_back({.points = std::vector<Vec2>(static_cast<std::size_t>(wait), rest), .part = part});
            shape = shape.folded(fold);
        }
    }
    return strokes;
}

std::optional<Vec2> FoldingBlocks::whereIs(std::string_view thing) const {
    if (!m_view) return std::nullopt;
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && *cell < m_puzzle->level().cells()) {
        return toWorld(shownAt(centreOf(*cell), m_shown[*cell] >= 0 ? kBlockHeight : 0));
    }
    return std::nullopt;
}

int FoldingBlocks::marksShown(std::string_view kind) const {
    if (!m_view) return 0;
    if (kind == "cube") return static_cast<int>(std::ranges::count_if(m_shown, [](int each) { return each >= 0; }));
    if (kind == "fold") return static_cast<int>(m_allowed.size());
    if (kind == "refused") return static_cast<int>(m_refused.size());
    if (kind == "hint") {
        return m_painted ? static_cast<int>(std::ranges::count_if(m_puzzle->level().values, [](int v) { return v; }))
                         : 0;
    }
    return 0;
}

Rect FoldingBlocks::pictureArea() const {
    if (!m_puzzle) return PuzzleCore::pictureArea();
    const Level& level = m_puzzle->level();
    // The board as seen: each corner at the foot of the plate and at the tops of the blocks, since a block in the
    // far row shows its top above the plate's far edge, and one in the near row its side below the near edge.
    const Vec2 size = Vec2(level.columns, level.rows) * kCell;
    Vec2 low = shownAt(m_origin, 0);
    Vec2 high = low;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(size.x, 0), Vec2(0, size.y), size}) {
        for (const float height : {-kPlateHeight, kBlockHeight}) {
            const Vec2 seen = shownAt(m_origin + corner, height);
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    const Vec2 extent = high - low + Vec2(60, 60);
    return Rect::around((low + high) / 2.f, {extent.x, extent.y});
}
