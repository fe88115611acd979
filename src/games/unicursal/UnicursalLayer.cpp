#include "games/unicursal/UnicursalLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "frame/TutorialHand.h"
#include "frame/hud/UndoTab.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/Taps.h"
#include "games/unicursal/UnicursalPoint.h"
#include "games/unicursal/rules/Catalogue.h"

using namespace unicursal;

namespace {

constexpr char kResumeSeparator = '^';
/// The grid fits this square, and its points stand at most this far apart.
constexpr float kGridSide = 820;
constexpr float kLargestSpacing = 250;
constexpr float kLargestPoint = 84;
constexpr float kPointShare = 0.42f;
/// A finger this near a point's middle, in spacings, reaches it; neighbouring areas never overlap.
constexpr float kReach = 0.42f;
constexpr float kLineWidth = 0.075f;
constexpr float kUsedLineWidth = 0.05f;
/// Of a point's size, how far from its middle its disc surely hides what lies beneath: the disc is opaque to 0.48.
constexpr float kHiddenShare = 0.35f;
constexpr float kUndoHeight = 340;
constexpr frame::UndoTab::Look kUndoLook{.tabRow = "unicursal_undo",
                                         .textRow = "unicursal_undo_text",
                                         .arrowX = 70.5f,
                                         .wordX = 230,
                                         .wordWidth = 230,
                                         .wordSize = 40};
/// The finger's line is drawn in pieces this long, and turns in steps of this share of a turn.
constexpr float kFingerPiece = 160;
constexpr float kFingerTurnSteps = 65536;
/// The undo tab's arrow nods this often.
constexpr float kAttentionSeconds = 17;

enum Depth { kBehind = -1, kLines = 1, kArrows = 2, kFinger = 2, kPoints = 3, kFingerMark = 9, kTexts = 99 };

/// The unit vector nearest `way` among those that turn by whole steps.
Vec2 steadyWay(Vec2 way) {
    constexpr float kStep = 2 * std::numbers::pi_v<float> / kFingerTurnSteps;
    const float turn = std::round(std::atan2(way.y, way.x) / kStep) * kStep;
    return {std::cos(turn), std::sin(turn)};
}

const char* lineRow(const Line& line, int passes) {
    if (passes == 0) return "moveline_right";
    if (line.reversible) return "moveline_change";
    return passes == 1 ? "moveline_once" : "moveline_twice";
}

}  // namespace

UnicursalLayer::UnicursalLayer()
    : PuzzleCore({.gameName = "Unicursal",
                  .table = "UnicursalData",
                  .resumeSeparator = kResumeSeparator,
                  .countsHints = false},
                 runtime().getUnicursalLevel(), runtime().getUnicursalLevel() == Catalogue::kLessonLevel) {}

Status UnicursalLayer::load() {
    const auto record = findWrappedLevel(g_mapUnicursalData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse(
        {record->size, record->points, record->lines, record->pointKinds, record->lineKinds, record->answer});
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    // The drawing, not the whole grid, fills the board and stands in its middle.
    int left = m_board->columns, right = 0, bottom = m_board->rows, top = 0;
    for (const int cell : m_board->points) {
        left = std::min(left, m_board->column(cell));
        right = std::max(right, m_board->column(cell));
        bottom = std::min(bottom, m_board->row(cell));
        top = std::max(top, m_board->row(cell));
    }
    const int widest = std::max({right - left, top - bottom, 1});
    m_spacing = std::min(kLargestSpacing, kGridSide / static_cast<float>(widest));
    m_pointSize = std::min(m_spacing * kPointShare, kLargestPoint);
    const Vec2 middle = Vec2(left + right, bottom + top) * (m_spacing / 2);
    m_origin = Vec2(m_visibleSize.width, m_visibleSize.height) / 2.0f - middle;
    m_extent = Vec2(right - left, top - bottom) * m_spacing;
    runtime().setUnicursalItemSize({m_pointSize, m_pointSize});
    return {};
}

Vec2 UnicursalLayer::centreOf(int cell) const {
    return m_origin + Vec2(m_board->column(cell), m_board->row(cell)) * m_spacing;
}

void UnicursalLayer::build() {
    m_lines = addChild(engine::Canvas::create(), kLines);
    for (int line = 0; line < std::ssize(m_board->lines); ++line) {
        const Line& each = m_board->lines[line];
        auto arrow = frame::skinSprite("arrow_normal", (centreOf(each.a) + centreOf(each.b)) / 2.0f,
                                       {m_spacing * 0.36f, m_spacing * 0.36f});
        arrow->setVisible(each.oneWay);
        m_arrows.push_back(addChild(arrow, kArrows));
    }
    for (std::size_t point = 0; point < m_board->points.size(); ++point) {
        const int cell = m_board->points[point];
        UnicursalPoint* item = addChild(engine::make<UnicursalPoint>(m_board->kinds[point], m_pointSize), kPoints);
        item->setPosition(centreOf(cell));
        item->setTag(cell);
        m_points.push_back(item);
    }
    m_finger = addChild(engine::Canvas::create(), kFinger);
    m_fingerMark = addChild(frame::skinSprite("moveline_star", {0, 0}, {m_pointSize, m_pointSize}), kFingerMark);
    m_fingerMark->setVisible(false);
    buildUndoButton();
    buildNotice();
    showWood();
    if (m_ifTutorial) m_puzzle->follow(Guide::Lesson);
    if (m_puzzle->guide() == Guide::Hint) m_hitFunc(false, false);
    game_ui::watchTouches(*this, [this] { m_touchedSinceNod = true; });
    setUpdating(true);
    show();
}

void UnicursalLayer::buildUndoButton() {
    m_undoButton = addChild(engine::make<frame::UndoTab>(kUndoLook), kTexts);
    m_undoButton->slideIn(m_visibleSize.width, kUndoHeight);
}

void UnicursalLayer::buildNotice() {
    const std::optional<std::string_view> key = Catalogue::noticeOf(m_level);
    auto notice = engine::Label::create(key ? game_ui::localized(*key) : "", 44);
    notice->setBox({m_visibleSize.width - 200, 180});
    notice->setWrapping(true);
    notice->setTextColor(frame::skinColor("unicursal_notice"));
    const float top = m_visibleSize.height / 2 + m_extent.y / 2;
    notice->setPosition(m_visibleSize.width / 2,
                        std::min(top + m_spacing * 0.5f + 130, m_visibleSize.height / 2 + 590));
    notice->setVisible(key.has_value());
    notice->setName("notice");
    m_notice = addChild(notice, kTexts);
}

void UnicursalLayer::showWood() {
    m_wood.show(*this, kBehind,
                Rect::around(m_visibleSize.center(), {m_extent.x + m_spacing * 1.2f, m_extent.y + m_spacing * 1.2f}));
}

void UnicursalLayer::refreshSkin() {
    if (m_points.empty()) return;
    for (UnicursalPoint* point : m_points) point->refreshSkin();
    frame::paintAs(*m_fingerMark, "moveline_star");
    m_undoButton->refreshSkin();
    m_notice->setTextColor(frame::skinColor("unicursal_notice"));
    showWood();
    show();
}

void UnicursalLayer::drawLines() {
    m_lines->clear();
    const Stroke& stroke = m_puzzle->stroke();
    for (int line = 0; line < std::ssize(m_board->lines); ++line) {
        const Line& each = m_board->lines[line];
        const int passes = stroke.passes[line];
        const Color colour = frame::skinColor(lineRow(each, passes));
        const Vec2 a = centreOf(each.a);
        const Vec2 b = centreOf(each.b);
        if (passes == 2) {
            // Two thin strokes side by side.
            const Vec2 across = glm::normalize(Vec2(b.y - a.y, a.x - b.x)) * (m_spacing * 0.055f);
            m_lines->drawSegment(a + across, b + across, m_spacing * kUsedLineWidth * 0.8f, colour);
            m_lines->drawSegment(a - across, b - across, m_spacing * kUsedLineWidth * 0.8f, colour);
        } else {
            m_lines->drawSegment(a, b, m_spacing * (passes == 0 ? kUsedLineWidth : kLineWidth), colour);
        }
        engine::Sprite* arrow = m_arrows[line];
        if (!each.oneWay) continue;
        arrow->setRotation(static_cast<float>(m_puzzle->arrowTurn(line)));
        arrow->setColor(frame::skinColor(each.reversible ? "arrow_change" : "arrow_normal"));
        arrow->setOpacity(passes == 0 ? 110 : 255);
    }
}

void UnicursalLayer::show() {
    if (m_points.empty()) return;
    drawLines();
    const Stroke& stroke = m_puzzle->stroke();
    // The point that the answer leads to pulses; otherwise the one the stroke stands on. A solved board rests.
    const std::optional<int> led = m_puzzle->expected();
    const bool solved = m_puzzle->solved();
    for (UnicursalPoint* point : m_points) {
        const int cell = point->tag();
        point->setIfStart(cell == stroke.start);
        point->setIfFinalPoint(!solved && (led ? cell == *led : cell == stroke.current));
    }
}

void UnicursalLayer::drawFinger(Vec2 at) {
    // While the finger draws, the lines and the ground beneath it hold still and are painted from one picture.
    m_finger->setKeepsBackdrop(true);
    m_finger->clear();
    if (!m_puzzle->started()) return;
    m_fingerMark->setPosition(at);
    m_fingerMark->setVisible(true);
    // The line leaves the current point, and ends on a point that the finger has reached, under the point's disc,
    // short of its middle. Starting in the middle, its triangles would be those of the line that the stroke draws
    // next, and the frames' comparison, finding them again further on, would paint the whole board anew.
    const float radius = m_spacing * kUsedLineWidth;
    const float hidden = std::max(m_pointSize * kHiddenShare - radius, 0.f);
    const Vec2 from = centreOf(m_puzzle->stroke().current);
    const float length = glm::distance(from, at);
    if (length <= hidden) return;
    // Its way turns in fine steps and it is drawn in pieces from its start, so that while the finger goes straight
    // on, only the piece at its end changes and the frame paints around the finger, not along the whole line.
    const Vec2 along = steadyWay(at - from);
    float reach = glm::dot(at - from, along);
    if (const std::optional<int> reached = pointNear(at)) {
        const float off = glm::distance(centreOf(*reached), at);
        if (off < hidden / 2) reach -= hidden - off;
    }
    if (reach <= hidden) return;
    m_finger->drawSegment(from + along * hidden, from + along * reach, radius, frame::skinColor("moveline_current"),
                          kFingerPiece);
}

void UnicursalLayer::clearBeyondLine() {
    if (!m_finger) return;
    m_finger->setKeepsBackdrop(false);
    m_finger->clear();
    m_fingerMark->setVisible(false);
}

// Touches. The undo tab takes its touches first.

bool UnicursalLayer::undoButtonHolds(Vec2 at) const {
    return m_undoButton && m_undoButton->holds(at);
}

std::optional<int> UnicursalLayer::pointNear(Vec2 at) const {
    std::optional<int> nearest;
    float best = m_spacing * kReach;
    for (const int cell : m_board->points) {
        const float distance = glm::length(centreOf(cell) - at);
        if (distance <= best) {
            best = distance;
            nearest = cell;
        }
    }
    return nearest;
}

bool UnicursalLayer::onTouchBegan(const engine::Touch& touch) {
    if (m_points.empty()) return false;
    if (undoButtonHolds(touch.position)) {
        if (m_ifTutorial || m_puzzle->guide() != Guide::None) return false;
        m_undoButton->press();
        return true;
    }
    if (!m_puzzle->started()) {
        const std::optional<int> cell = pointNear(touch.position);
        return cell && startAt(*cell);
    }
    m_drawing = true;
    drawFinger(touch.position);
    connectNear(touch.position);
    return true;
}

bool UnicursalLayer::startAt(int cell) {
    if (m_ifTutorial && m_puzzle->expected() != cell) {
        addAnalyticsByTutorial("Try_To_Move_Other");
        refuseLessonMove();
        return false;
    }
    if (!m_puzzle->start(cell)) {
        if (m_puzzle->guide() != Guide::None) refuseMoveAloud();
        return false;
    }
    runtime().playEffectUnicursalConnect(m_connections++);
    m_drawing = true;
    if (m_ifTutorial) tutorial();
    moved();
    tellDeadEnd();
    return true;
}

void UnicursalLayer::onTouchMoved(const engine::Touch& touch) {
    if (m_undoButton->pressed() || !m_drawing) return;
    drawFinger(touch.position);
    connectNear(touch.position);
}

void UnicursalLayer::connectNear(Vec2 at) {
    const std::optional<int> cell = pointNear(at);
    if (!cell) return;
    if (!m_puzzle->connect(*cell)) {
        // The answer leads the lesson and the hint: a line it does not take now is told once for each point.
        if (m_puzzle->ledElsewhere(*cell) && std::exchange(m_refusedAt, *cell) != *cell) refuseMoveAloud();
        return;
    }
    m_refusedAt = -1;
    connected(*cell);
}

void UnicursalLayer::connected(int /*cell*/) {
    runtime().playEffectUnicursalConnect(m_connections++);
    if (m_ifTutorial) tutorial();
    moved();
    tellDeadEnd();
}

void UnicursalLayer::tellDeadEnd() {
    // A stroke that can go no further before the board is done is told, and the undo button shows the way back.
    if (!m_puzzle->stuck()) return;
    refuseMoveAloud();
    m_undoButton->nod();
}

void UnicursalLayer::onTouchEnded(const engine::Touch& touch) {
    if (m_undoButton->pressed()) return releaseUndo(undoButtonHolds(touch.position));
    endMove();
}

void UnicursalLayer::releaseUndo(bool taken) {
    m_undoButton->letGo();
    if (!taken) return;
    runtime().playEffectSokobanUndo();
    runRollBack();
    saveLastStr();
}

void UnicursalLayer::endMove() {
    m_drawing = false;
    m_refusedAt = -1;
    clearBeyondLine();
    if (m_undoButton && m_undoButton->pressed()) releaseUndo(false);
}

void UnicursalLayer::update(float seconds) {
    m_attentionClock -= seconds;
    if (m_attentionClock > 0) return;
    m_attentionClock = kAttentionSeconds;
    if (std::exchange(m_touchedSinceNod, false) && !m_puzzle->solved()) m_undoButton->nod();
}

// The hint: the board starts afresh and the answer leads it, one pulsing point at a time. One a level.

std::optional<int> UnicursalLayer::nextHint() const {
    if (m_puzzle->guide() != Guide::None || m_puzzle->solved()) return std::nullopt;
    return 0;
}

void UnicursalLayer::layHint(int hint) {
    if (hint == 0 && m_puzzle->guide() == Guide::None) m_puzzle->startHint();
}

std::vector<int> UnicursalLayer::hints() const {
    if (m_puzzle->guide() == Guide::Hint) return {0};
    return {};
}

void UnicursalLayer::hinted() {
    m_hitFunc(false, false);
    clearBeyondLine();
}

void UnicursalLayer::celebrate() {
    clearBeyondLine();
    if (m_ifTutorial) closeTutorial();
    if (m_level == Catalogue::kLessonLevel && m_teaches) addAnalyticsByTutorial("Complete");
    m_undoButton->slideOut();
}

// The lesson follows the answer point by point, the hand showing each step with a line of text.

void UnicursalLayer::tutorial() {
    for (const auto& mark : std::exchange(m_tutorialSprites, {})) mark->removeFromParent();
    const int step = m_puzzle->step();
    const std::optional<int> next = m_puzzle->expected();
    if (!next) {
        m_pTutorialHand->stop();
        return;
    }
    auto tip = engine::Label::create(game_ui::localized(step == 0 ? "unicursal_tip_start" : "unicursal_tip_draw"), 52);
    tip->setBox({900, 130});
    tip->setWrapping(true);
    tip->setTextColor(m_pTutorialText->textColor());
    tip->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2 - m_extent.y / 2 - m_spacing * 0.5f - 120);
    m_tutorialSprites.push_back(addChild(tip, kTexts));
    runtime().setIfTutorialStart(step == 0);
    reportLessonStep(step);
    if (step == 0) {
        m_pTutorialHand->tap(centreOf(*next), 2);
    } else {
        m_pTutorialHand->drag(centreOf(m_puzzle->stroke().current), centreOf(*next), 0.6f);
    }
}

void UnicursalLayer::closeTutorial() {
    IGameBase::closeTutorial();
    if (!m_puzzle || m_puzzle->guide() != Guide::Lesson) return;
    m_puzzle->follow(Guide::None);
    show();
}

// The probe.

std::vector<frame::ProbeStroke> UnicursalLayer::solvingStrokes() const {
    if (m_points.empty() || m_puzzle->solved()) return {};
    std::vector<int> touches;
    if (m_puzzle->guide() != Guide::None) {
        touches.assign(m_board->answer.begin() + m_puzzle->step(), m_board->answer.end());
    } else if (auto found = finishStroke(*m_puzzle)) {
        touches = *std::move(found);
    }
    std::vector<frame::ProbeStroke> strokes;
    std::size_t next = 0;
    if (!m_puzzle->started() && !touches.empty()) {
        strokes.push_back({{toWorld(centreOf(touches.front()))}, touches.front()});
        next = 1;
    }
    // One drag a run of points; after a portal the finger lifts and comes down by the next point.
    frame::ProbeStroke drag;
    Vec2 from =
        m_puzzle->started() ? centreOf(m_puzzle->stroke().current) : centreOf(touches.empty() ? 0 : touches.front());
    drag.points.push_back(toWorld(from));
    for (; next < touches.size(); ++next) {
        const int cell = touches[next];
        drag.points.push_back(toWorld((from + centreOf(cell)) / 2.0f));
        drag.points.push_back(toWorld(centreOf(cell)));
        from = centreOf(cell);
        if (m_board->kindAt(cell) == PointKind::Portal && next + 1 < touches.size()) {
            strokes.push_back(std::exchange(drag, {}));
            from = centreOf(m_board->otherPortal(cell));
            drag.points.push_back(toWorld(from));
        }
    }
    if (drag.points.size() > 1) strokes.push_back(std::move(drag));
    return strokes;
}

std::optional<Vec2> UnicursalLayer::whereIs(std::string_view thing) const {
    if (m_points.empty()) return std::nullopt;
    if (thing == "undo") return toWorld(m_undoButton->visibleCentre());
    const auto cell = frame::probeIndex(thing, "point");
    if (!cell || m_board->pointAt(*cell) < 0) return std::nullopt;
    return toWorld(centreOf(*cell));
}

int UnicursalLayer::marksShown(std::string_view kind) const {
    if (m_points.empty()) return 0;
    if (kind == "hint") return m_puzzle->guide() == Guide::Hint ? 1 : 0;
    if (kind == "current") {
        return static_cast<int>(
            std::ranges::count_if(m_points, [](const UnicursalPoint* point) { return point->isCurrent(); }));
    }
    if (kind == "notice") return m_notice->isShown() ? 1 : 0;
    if (kind == "wood") return m_wood.isShown() ? 1 : 0;
    return 0;
}
