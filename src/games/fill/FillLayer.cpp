#include "games/fill/FillLayer.h"

#include <algorithm>

#include "core/data/LevelTables.h"
#include "core/progress/GameInfo.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "frame/LevelRef.h"
#include "frame/TutorialHand.h"
#include "frame/rules/PackageOrder.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/Dressing.h"
#include "games/fill/rules/Catalogue.h"

using namespace fill;

namespace {

constexpr float kCell = 100;
constexpr float kGap = 20;
constexpr float kPitch = kCell + kGap;
constexpr float kStrokeRadius = 15;
/// How far a bridge's cross reaches from its middle, past its own dot.
constexpr float kCrossReach = 62;
constexpr char kWoodPicture[] = "fillbg_wood.png";
/// In the wood theme a visited jump cell shows a wooden bead of its pair, untinted.
constexpr const char* kWoodJumpPictures[] = {"fillcircle_wood2.png", "fillciecle_wood1.png"};

/// The wood theme's plank lies under the ring that marks the start, or it would hide it.
enum Depth { kWoodGround = -1, kGround = 0, kCells = 2, kCrosses = 3, kStroke = 4, kRings = 5, kDots = 10 };

constexpr char kVisitedRow[] = "fillciecle";
constexpr char kUnvisitedRow[] = "fillciecle_no";
constexpr char kWoodLineRow[] = "fillLine";
constexpr char kHoleRow[] = "fillrect";
constexpr char kRingRow[] = "fill_ring1";
constexpr char kSecondRingRow[] = "fill_ring2";
constexpr char kDiscRow[] = "fill_ring_circle";
constexpr char kHeadRow[] = "fill_bgring";

bool teaches(int level) {
    return frame::LevelRef::current().mode == 0 && isLesson(level);
}

/// The line that tells what a kind of cell does, on the first level that holds one.
struct KindTip {
    CellKind kind;
    const char* key;
};
constexpr KindTip kKindTips[] = {{CellKind::Bridge, "fill_tip_bridge"}, {CellKind::Jump, "fill_tip_jump"}};

/// The levels of the table that a player meets before this one: the classic packages in their order of play, the
/// mazes by id, as their packages follow each other in the table.
std::vector<int> levelsBefore(int level) {
    std::vector<int> before;
    const frame::LevelRef current = frame::LevelRef::current();
    const int package = level / kLevelsPerClassicPackage;
    if (current.mode == kClassicMode) {
        const GameInfo* game = findGameInfo("FILL");
        const int packages = game ? game->classicPackages : 0;
        for (const int earlier : frame::classicPackagesBefore(package, packages)) {
            for (int index = 0; index < kLevelsPerClassicPackage; ++index) {
                before.push_back(earlier * kLevelsPerClassicPackage + index);
            }
        }
    }
    const int first = current.mode == kClassicMode ? package * kLevelsPerClassicPackage : 0;
    for (int id = first; id < level; ++id) before.push_back(id);
    return before;
}

/// The kinds of cell that the level holds and no level met before it in its table does.
std::vector<CellKind> newKinds(int id, const Level& level) {
    std::vector<CellKind> kinds;
    for (const KindTip& tip : kKindTips) {
        if (level.has(tip.kind)) kinds.push_back(tip.kind);
    }
    for (const int earlier : kinds.empty() ? std::vector<int>{} : levelsBefore(id)) {
        const FillData* record = findRow(g_mapFillData.rows(), earlier);
        if (!record) continue;
        const auto other =
            Level::parse({record->size, record->cells, record->solution, record->bridges, record->jumps});
        if (other) std::erase_if(kinds, [&](CellKind kind) { return other->has(kind); });
        if (kinds.empty()) break;
    }
    return kinds;
}

Vec2 middleOf(Vec2 a, Vec2 b) {
    return (a + b) / 2.0f;
}

}  // namespace

FillLayer::FillLayer()
    : PuzzleCore({.gameName = "Fill", .table = "FillData", .resumeSeparator = '^'}, runtime().getFillLevel(),
                 teaches(runtime().getFillLevel())) {}

Status FillLayer::load() {
    const auto record = findLevel(g_mapFillData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->cells, record->solution, record->bridges, record->jumps});
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    const float width = kPitch * static_cast<float>(m_board->columns) - kGap;
    const float height = kPitch * static_cast<float>(m_board->rows) - kGap;
    m_origin = Vec2(m_visibleSize.width - width, m_visibleSize.height - height) / 2.0f;
    m_gridSize1 = m_board->columns;
    m_gridSize2 = m_board->rows;
    runtime().setFillItemSize({kCell, kCell});
    return {};
}

frame::BoardGrid FillLayer::grid() const {
    return {.origin = m_origin, .cell = kCell, .columns = m_board->columns, .rows = m_board->rows, .gap = kGap};
}

Vec2 FillLayer::centreOf(int cell) const {
    return grid().centreOf(cell);
}

void FillLayer::build() {
    m_viewBuilt = true;
    m_headMarker =
        addChild(frame::skinSprite(kHeadRow, centreOf(m_board->start), {kCell * 1.5f, kCell * 1.5f}), kGround);
    m_headMarker->setName("head");
    m_crosses = addChild(engine::Canvas::create(), kCrosses);
    m_stroke = addChild(engine::Canvas::create(), kStroke);
    m_stroke->setName("stroke");
    buildCells();
    if (m_ifTutorial) m_path.emplace(m_board->solution);
    for (const CellKind kind : newKinds(m_level, *m_board)) {
        for (const KindTip& tip : kKindTips) {
            if (tip.kind == kind) m_kindTips.emplace_back(tip.key);
        }
    }
    showWood();
    show();
    // A lesson says it in place of its own line.
    if (!m_ifTutorial) tellOfNewCells();
}

void FillLayer::tellOfNewCells() {
    if (m_kindTips.empty() || m_ifSuccess) return;
    addLessonHand();
    if (!m_pTutorialText) return;
    showTip();
    m_pTutorialText->setVisible(true);
}

void FillLayer::showTip() {
    if (m_kindTips.size() < 2) {
        return game_ui::setTextKey(*m_pTutorialText, m_kindTips.empty() ? "fill_tip_draw" : m_kindTips.front());
    }
    std::string words;
    for (const std::string& key : m_kindTips) words += (words.empty() ? "" : "\n") + game_ui::localized(key);
    game_ui::setFixedText(*m_pTutorialText, words);
}

void FillLayer::closeTutorial() {
    PuzzleCore::closeTutorial();
    // A skipped lesson still tells what its new cells do.
    if (m_viewBuilt) tellOfNewCells();
}

void FillLayer::buildCells() {
    for (int cell = 0; cell < m_board->cellCount(); ++cell) {
        const Vec2 centre = centreOf(cell);
        engine::Sprite* dot = addChild(frame::skinSprite(kUnvisitedRow, centre, {kCell, kCell}), kDots);
        dot->setName(fmt::format("dot{}", cell));
        m_dots.push_back(dot);
        engine::Sprite* ring = nullptr;
        if (m_board->isHidden(cell)) {
            m_holes.push_back(addChild(frame::skinSprite(kHoleRow, centre, {kCell, kCell}), kCells));
        } else if (m_board->isJump(cell)) {
            m_discs.push_back(addChild(frame::skinSprite(kDiscRow, centre, {kCell, kCell}), kCells));
            ring = addChild(frame::skinSprite(kRingRow, centre, {kCell, kCell}), kRings);
        }
        m_rings.push_back(ring);
    }
}

Rect FillLayer::pictureArea() const {
    if (!m_board) return PuzzleCore::pictureArea();
    const float side = (kCell + kGap + 10) * static_cast<float>(std::max(m_board->columns, m_board->rows));
    return Rect::around(m_visibleSize.center(), {side, side});
}

void FillLayer::showWood() {
    m_wood.show(*this, kWoodGround, pictureArea(), kWoodPicture);
}

void FillLayer::refreshSkin() {
    if (!m_viewBuilt) return;
    frame::paintAs(*m_headMarker, kHeadRow);
    for (engine::Sprite* hole : m_holes) frame::paintAs(*hole, kHoleRow);
    for (engine::Sprite* disc : m_discs) frame::paintAs(*disc, kDiscRow);
    showWood();
    show();
}

void FillLayer::paintCell(int cell) {
    engine::Sprite& dot = *m_dots[cell];
    if (m_board->isHidden(cell)) {
        dot.setVisible(false);
        return;
    }
    const bool visited = m_puzzle->isVisited(cell);
    if (m_board->isJump(cell)) {
        const char* ring = m_board->jumpId[cell] == 0 ? kRingRow : kSecondRingRow;
        m_rings[cell]->setVisible(!visited);
        m_rings[cell]->setColor(frame::skinColor(ring));
        dot.setVisible(visited);
        const bool wood = frame::isWoodTheme();
        dot.setPicture(wood ? kWoodJumpPictures[m_board->jumpId[cell]]
                            : RuntimeParam::getSkinParamByName(kVisitedRow).frame);
        dot.setSize({kCell, kCell});
        dot.setColor(wood ? Color::white() : frame::skinColor(ring));
        dot.setOpacity(255);
        return;
    }
    const char* row = visited && !m_board->isBridge(cell) ? kVisitedRow : kUnvisitedRow;
    dot.setPicture(RuntimeParam::getSkinParamByName(row).frame);
    dot.setSize({kCell, kCell});
    frame::paintAs(dot, row);
}

void FillLayer::drawStroke() {
    const bool wood = frame::isWoodTheme();
    const Color drawn = frame::skinColor(wood ? kWoodLineRow : kVisitedRow);
    const Color unused = frame::skinColor(kUnvisitedRow);
    m_crosses->clear();
    for (int cell = 0; cell < m_board->cellCount(); ++cell) {
        if (!m_board->isBridge(cell)) continue;
        // A bridge shows a cross; each side that the stroke has passed takes the stroke's colour.
        const Vec2 centre = centreOf(cell);
        for (const Direction way : kDirections) {
            m_crosses->drawSegment(centre, centre + frame::stepToward(way) * kCrossReach, kStrokeRadius,
                                   m_puzzle->isSideUsed(cell, way) ? drawn : unused);
        }
    }
    m_stroke->clear();
    for (const Segment& segment : m_puzzle->segments()) {
        m_stroke->drawSegment(centreOf(segment.from), centreOf(segment.to), kStrokeRadius, drawn);
    }
}

void FillLayer::show() {
    if (!m_viewBuilt) return;
    for (int cell = 0; cell < m_board->cellCount(); ++cell) paintCell(cell);
    drawStroke();
    // A lean of the head towards a cell that it cannot reach ends where the head goes now.
    m_headMarker->stopAllActions();
    m_headMarker->setPosition(centreOf(m_puzzle->head()));
}

bool FillLayer::touchCell(int cell) {
    if (m_ifTutorial && m_path) {
        m_pTutorialHand->stop();
        if (!m_path->allows(m_puzzle->head(), cell)) {
            // The lesson keeps to its path; the stroke stops here and the lift is told of it.
            m_offPath = m_offPath || cell != m_puzzle->head();
            return false;
        }
    }
    const Step step = m_puzzle->touch(cell);
    if (step == Step::Nothing) return false;
    if (m_ifTutorial) ++m_tutorialStep;
    if (step == Step::Extended) runtime().playEffectFillLink();
    show();
    checkSuccess();
    return true;
}

bool FillLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_viewBuilt || m_ifSuccess) return false;
    const std::optional<int> cell = grid().cellAt(touch.position);
    if (!cell) return false;
    m_touching = true;
    if (!touchCell(*cell) && !m_ifTutorial && *cell != m_puzzle->head()) {
        // A cell that the stroke cannot reach from its head: the head leans towards it and comes back.
        refuseMove(*m_headMarker, centreOf(*cell) - centreOf(m_puzzle->head()));
    }
    return true;
}

void FillLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_touching || m_ifSuccess) return;
    if (const std::optional<int> cell = grid().cellAt(touch.position)) touchCell(*cell);
}

void FillLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    if (!std::exchange(m_touching, false)) return;
    if (m_ifTutorial) tutorial();
    if (std::exchange(m_offPath, false)) refuseLessonMove();
    saveLastStr();
}

std::optional<int> FillLayer::nextHint() const {
    if (m_hinted || m_puzzle->solved()) return std::nullopt;
    return 0;
}

void FillLayer::layHint(int hint) {
    if (hint != 0) return;
    m_puzzle->showAnswer();
    m_hinted = true;
}

std::vector<int> FillLayer::hints() const {
    return m_hinted ? std::vector<int>{0} : std::vector<int>{};
}

void FillLayer::hinted() {
    m_hitFunc(false, false);
}

void FillLayer::celebrate() {
    runtime().playEffectFillComplete();
    if (m_teaches) addAnalyticsByTutorial("Complete");
}

void FillLayer::tutorial() {
    m_pTutorialHand->stop();
    if (!m_path || m_ifSuccess) return;
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    if (m_tutorialStep == 0) addAnalyticsByTutorial("Start");
    if (m_pTutorialText) showTip();
    const std::vector<int> ahead = m_path->ahead(m_puzzle->head());
    // The hand drags along the path up to the next jump cell, where the stroke leaves by the partner.
    std::vector<Vec2> points;
    for (const int cell : ahead) {
        points.push_back(centreOf(cell));
        if (m_board->isJump(cell)) break;
    }
    if (points.size() >= 2) m_pTutorialHand->trace(points);
}

std::vector<frame::ProbeStroke> FillLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_viewBuilt || m_ifSuccess) return strokes;
    // From the start again: the first stroke touches the start, which cuts any stroke back to it.
    frame::ProbeStroke stroke{.points = {toWorld(centreOf(m_board->start))}};
    const std::vector<int>& solution = m_board->solution;
    for (std::size_t at = 1; at < solution.size(); ++at) {
        const int cell = solution[at];
        const int previous = solution[at - 1];
        if (m_board->isJump(cell) && m_board->isJump(previous)) {
            // The partner: the finger lifts off the jump cell and comes down here, beside where the stroke goes on.
            strokes.push_back(std::move(stroke));
            stroke = {.points = {toWorld(centreOf(cell))}, .part = static_cast<int>(strokes.size())};
            continue;
        }
        stroke.points.push_back(toWorld(middleOf(centreOf(previous), centreOf(cell))));
        stroke.points.push_back(toWorld(centreOf(cell)));
    }
    strokes.push_back(std::move(stroke));
    return strokes;
}

std::optional<Vec2> FillLayer::whereIs(std::string_view thing) const {
    const auto cell = frame::probeIndex(thing, "cell");
    if (!m_viewBuilt || !cell || *cell >= m_board->cellCount()) return std::nullopt;
    return toWorld(centreOf(*cell));
}

int FillLayer::marksShown(std::string_view kind) const {
    if (!m_viewBuilt) return 0;
    if (kind == "hint") return m_hinted ? 1 : 0;
    if (kind == "segment") return static_cast<int>(m_puzzle->segments().size());
    if (kind == "wood") return m_wood.isShown() ? 1 : 0;
    if (kind == "visited") {
        int count = 0;
        for (int cell = 0; cell < m_board->cellCount(); ++cell) count += m_puzzle->isVisited(cell) ? 1 : 0;
        return count;
    }
    return 0;
}
