/*
 * Shows a bridge puzzle and turns touches into bridges laid or taken away. load reads the level
 * and fixes the geometry, and build then creates the nodes, so it needs a load that succeeded. A
 * touch on an island starts a drag that lives in m_selected and m_direction until it ends, while a
 * touch on a gap between islands takes a bridge away at once. The state of play sits in m_puzzle,
 * and show paints the islands, bridges and messages from it. In a lesson, drags and taps must also
 * fit a step of m_lesson that is still to be made.
 */
#include "games/bridge/BridgeLayer.h"

#include <algorithm>

#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "frame/LevelRef.h"
#include "frame/TutorialHand.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/Dressing.h"
#include "games/bridge/rules/Catalogue.h"

using namespace bridge;

namespace {

constexpr float kOuterPlate = 1050;
constexpr float kInnerPlate = 1025;
constexpr float kWoodSide = 1100;
constexpr float kBarRadius = 5;
// Each bar of a double bridge is shifted by this much from the middle, so their centre lines lie
// 30 apart.
constexpr float kDoubleApart = 15;
constexpr float kNumberSize = 100;
/// Under the board, clear of the title above it.
constexpr float kMessageDrop = 640;
constexpr float kMessageSize = 40;
constexpr Size kMessageBox{600, 250};
constexpr char kMessageRow[] = "bridgeMessage";
constexpr int kDragSteps = 8;

// Bridges lie under the islands, so bars can be drawn from centre to centre and their ends stay
// covered.
enum Depth { kPlates = 0, kInner = 1, kBridges = 2, kIslands = 3, kNumbers = 4, kTexts = 99 };

constexpr char kOpenRow[] = "bridgeitem1";
constexpr char kCompleteRow[] = "bridgeitem2";
constexpr char kOverRow[] = "bridgeitem3";
constexpr char kPressedRow[] = "bridgeitem4";
constexpr char kNumberRow[] = "Numberfont";
constexpr char kBodyRow[] = "lineContent";
constexpr char kHeadRow[] = "lineHead";
constexpr char kInnerRow[] = "NumberLingbg1";
constexpr char kOuterRow[] = "NumberLingbg2";
constexpr char kBridgeRow[] = "bridgeLine";
constexpr char kHintRow[] = "bridgeHint";

bool teaches(int level) {
    return frame::LevelRef::current().mode == 0 && isLesson(level);
}

}  // namespace

BridgeLayer::BridgeLayer()
    : PuzzleCore({.gameName = "Bridge", .table = "BridgeData", .resumeSeparator = '^'}, runtime().getBridgeLevel(),
                 teaches(runtime().getBridgeLevel())),
      m_random(Random::shared().next()) {}

Status BridgeLayer::load() {
    const auto record = findLevel(g_mapBridgeData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->islands, record->solution, record->counts});
    if (!level) return level.failure();
    // The board must be in place first, because the puzzle is built from it.
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    // The cells are those of the square round the islands, so that a level whose islands keep to a few rows and
    // columns of its board fills the plate all the same, with its islands in the middle.
    int low = m_board->side;
    // The lows start at the side and the highs at zero, so that the first island sets its own
    // bounds in both directions.
    int high = 0;
    int left = m_board->side;
    int right = 0;
    for (const Island& island : m_board->islands) {
        low = std::min(low, island.row);
        high = std::max(high, island.row);
        left = std::min(left, island.column);
        right = std::max(right, island.column);
    }
    // Islands in rows 2 to 5 and columns 1 to 7 give max(3, 6) + 1 = 7 cells a side. std::clamp
    // requires the board's side to be no less than kSmallestSide.
    m_geometry.emplace(std::clamp(std::max(high - low, right - left) + 1, Level::kSmallestSide, m_board->side));
    if (m_teaches) {
        m_lesson = lessonOf(m_level, *m_board);
        // Later code looks up steps and lines of the lesson without checking them against the
        // board again, so a mismatch has to fail the load.
        if (!m_lesson) return fail("it does not have the shape of its lesson");
        m_lessonSteps = frame::LessonSteps(static_cast<int>(m_lesson->steps.size()));
    }
    m_boardOrigin = Vec2(m_visibleSize.width - Board::kSide, m_visibleSize.height - Board::kSide) / 2.0f;
    // The extra cell takes in the full width of the far island. With corners at 100 and 300 and a
    // cell of 100, the middle is (100 + 300 + 100) / 2 = 250.
    const Vec2 islandsMiddle =
        (m_geometry->corner(low, left) + m_geometry->corner(high, right) + m_geometry->cell) / 2.0f;
    // This shift puts the middle of the islands on the middle of the plate. Positions from the
    // geometry need m_origin added to reach the layer, and touches need it subtracted to reach the
    // geometry.
    m_origin = m_boardOrigin + Vec2(Board::kSide / 2) - islandsMiddle;
    runtime().setBridgeSize({m_geometry->cell, m_geometry->cell});
    return {};
}

void BridgeLayer::build() {
    // Set before anything is shown, because show returns at once without it. layHint also reads it
    // to tell hints that come back before the view exists from new ones.
    m_viewBuilt = true;
    buildPlates();
    m_bridges = addChild(engine::Canvas::create(), kBridges);
    m_bridges->setName("bridges");
    m_previewBody = addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kBodyRow).frame), kBridges);
    m_previewHead = addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kHeadRow).frame), kBridges);
    frame::paintAs(*m_previewBody, kBodyRow);
    frame::paintAs(*m_previewHead, kHeadRow);
    hidePreview();
    buildIslands();
    buildMessages();
    // A lesson may start with bridges already laid; each call of add lays one, so a double line
    // takes two calls.
    if (m_ifTutorial && m_lesson) {
        for (const Lesson::Laid& laid : m_lesson->laid) {
            for (int bridge = 0; bridge < laid.bridges; ++bridge) m_puzzle->add(laid.line);
        }
    }
    // Both calls use the plates, numbers, islands and messages, so they come after all of these
    // are created.
    showWood();
    show();
}

void BridgeLayer::buildPlates() {
    const Vec2 centre = m_boardOrigin + Vec2(Board::kSide / 2);
    m_outerPlate = addChild(frame::skinSprite(kOuterRow, centre, {kOuterPlate, kOuterPlate}), kPlates);
    m_outerPlate->setName("plate");
    m_innerPlate = addChild(frame::skinSprite(kInnerRow, centre, {kInnerPlate, kInnerPlate}), kInner);
    m_innerPlate->setName("innerPlate");
}

// m_islands and m_numbers are filled in the order of the board's islands, so one index serves all
// three lists. Other methods rely on that.
void BridgeLayer::buildIslands() {
    const float cell = m_geometry->cell;
    for (int island = 0; island < std::ssize(m_board->islands); ++island) {
        const Island& each = m_board->islands[island];
        engine::Sprite* ground = addChild(frame::skinSprite(kOpenRow, centreOf(island), {cell, cell}), kIslands);
        ground->setName(fmt::format("island{}", island));
        m_islands.push_back(ground);
        engine::Label* number = addChild(engine::Label::create(std::to_string(each.number), kNumberSize), kNumbers);
        // At scale 1 the number is sized for a cell of 200. A cell of 150 gives 0.75, so the text
        // of size 100 shows at 75 and keeps to half the cell.
        number->setScale(cell / 200.0f);
        number->setPosition(centreOf(island));
        m_numbers.push_back(number);
    }
}

void BridgeLayer::buildMessages() {
    const auto message = [this](const char* key) {
        engine::Label* label = addChild(engine::Label::create(game_ui::localized(key), kMessageSize), kTexts);
        label->setName(key);
        label->setBox(kMessageBox);
        label->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2 - kMessageDrop);
        label->setColor(frame::skinColor(kMessageRow));
        // Hidden until show finds the puzzle in the state that the message is about.
        label->setVisible(false);
        return label;
    };
    m_above = message("bridge_above");
    m_less = message("bridge_less");
}

void BridgeLayer::showWood() {
    const bool wood = frame::isWoodTheme();
    m_outerPlate->setVisible(!wood);
    m_innerPlate->setVisible(!wood);
    m_wood.show(*this, kPlates, Rect::around(m_boardOrigin + Vec2(Board::kSide / 2), {kWoodSide, kWoodSide}));
    for (engine::Label* number : m_numbers) {
        // The labels outlive a change of theme, so leaving the wood theme has to clear the shadow
        // with a transparent colour and no offset.
        number->setShadow(wood ? Color::black() : Color::rgb(0, 0, 0, 0), {0, wood ? -3.0f : 0.0f});
    }
}

void BridgeLayer::liftLessonLine() {
    // The words and the layer share one space. The wood theme's plank is the widest rim, and a theme may change while
    // the lesson runs, so the box of the words' line rests on that rim in any theme.
    const float rim = m_boardOrigin.y + Board::kSide / 2 + std::max(kWoodSide, kOuterPlate) / 2;
    // The distance from the lower edge of the words up to the rim. With the rim at 1600 and the
    // edge at 1570 the words rise by 30. They are never lowered, so calling this for each lesson
    // step does not make them drift.
    const float missing = rim - m_pTutorialText->bounds().y;
    if (missing > 0) m_pTutorialText->setPosition(m_pTutorialText->position() + Vec2(0, missing));
}

void BridgeLayer::refreshSkin() {
    // A theme may change before build, when there are no sprites to paint yet.
    if (!m_viewBuilt) return;
    frame::paintAs(*m_outerPlate, kOuterRow);
    frame::paintAs(*m_innerPlate, kInnerRow);
    frame::paintAs(*m_previewBody, kBodyRow);
    frame::paintAs(*m_previewHead, kHeadRow);
    showWood();
    // Islands and bridges take their skin colours while being drawn, so a full show is what
    // recolours them.
    show();
}

Vec2 BridgeLayer::centreOf(int island) const {
    const Island& each = m_board->islands[island];
    return m_origin + m_geometry->centre(each.row, each.column);
}

// The middle of the gap, which lineAt also finds as part of the line; the lesson's hand and the
// probe strokes tap there.
Vec2 BridgeLayer::lineCentre(int line) const {
    const Line& each = m_board->lines[line];
    return (centreOf(each.first) + centreOf(each.second)) / 2.0f;
}

void BridgeLayer::show() {
    if (!m_viewBuilt) return;
    for (int island = 0; island < std::ssize(m_islands); ++island) showIsland(island);
    drawBridges();
    m_above->setVisible(m_puzzle->anyOver());
    const bool apart = m_puzzle->apart();
    m_less->setVisible(apart);
    // exchange returns the old flag, so the action runs the first time the islands are found apart
    // and not on each later show. While they are not apart, the flag is not touched.
    if (apart && !std::exchange(m_nudged, true)) m_showBtnActionFunc();
}

void BridgeLayer::showIsland(int island) {
    const IslandState state = m_puzzle->state(island);
    const char* row = state == IslandState::Complete ? kCompleteRow : state == IslandState::Over ? kOverRow : kOpenRow;
    // Only an open island shows as pressed; a complete or overfull one keeps its own look during a
    // drag.
    if (island == m_selected && state == IslandState::Open) row = kPressedRow;
    engine::Sprite& ground = *m_islands[island];
    ground.setPicture(RuntimeParam::getSkinParamByName(row).frame);
    // Set again after the change of picture, so that the island fills its cell whatever the size
    // of the new frame.
    ground.setSize({m_geometry->cell, m_geometry->cell});
    frame::paintAs(ground, row);
    engine::Label& number = *m_numbers[island];
    number.setVisible(state == IslandState::Open);
    // Clamped so that an island with too many bridges never puts a negative number in its label.
    number.setText(std::to_string(std::max(m_puzzle->remaining(island), 0)));
    number.setTextColor(frame::skinColor(kNumberRow));
}

void BridgeLayer::drawBridges() {
    // The canvas keeps what was drawn, so each pass starts empty; otherwise bridges taken away
    // would stay in sight.
    m_bridges->clear();
    const Color played = frame::skinColor(kBridgeRow);
    const Color hinted = frame::skinColor(kHintRow);
    for (int line = 0; line < std::ssize(m_board->lines); ++line) {
        const int count = m_puzzle->bridges(line);
        if (count == 0) continue;
        const Line& each = m_board->lines[line];
        const Color colour = m_puzzle->isHinted(line) ? hinted : played;
        const Vec2 from = centreOf(each.first);
        const Vec2 to = centreOf(each.second);
        if (count == 1) {
            m_bridges->drawSegment(from, to, kBarRadius, colour);
            continue;
        }
        // The shift runs across the line: a vertical double at x 300 is drawn at 285 and 315.
        const Vec2 apart = each.vertical ? Vec2(kDoubleApart, 0) : Vec2(0, kDoubleApart);
        m_bridges->drawSegment(from - apart, to - apart, kBarRadius, colour);
        m_bridges->drawSegment(from + apart, to + apart, kBarRadius, colour);
    }
}

// Draws an arrow from the selected island to the given point, both in layer coordinates. It needs
// m_selected to be a real island, since its centre is looked up without a check.
void BridgeLayer::showPreview(Vec2 to) {
    const Vec2 from = centreOf(m_selected);
    const Vec2 delta = to - from;
    // The arrow shrinks as the grid grows: a side of 2 gives 1 and a side of 7 gives 0.5.
    const float scale = 5.0f / static_cast<float>(m_geometry->side + 3);
    m_previewHead->setVisible(true);
    m_previewBody->setVisible(true);
    // Anchored at the middle of its top edge, the head turns about its tip, so the tip stays on
    // the target in every direction.
    m_previewHead->setAnchor({0.5f, 1.0f});
    m_previewHead->setPosition(to);
    m_previewBody->setPosition(from);
    // The body stops where the head begins. Over a distance of 300 with a head of 40 it covers
    // 260, and for a drag shorter than the head it is held at zero, since a negative scale would
    // flip it.
    const float head = m_previewHead->size().height * scale;
    // The comparison is exact, so the arrow is only shaped for a target straight above, below or
    // beside the island. For any other target the last rotation and scale stay.
    if (delta.x == 0 && delta.y != 0) {
        m_previewHead->setRotation(delta.y > 0 ? 0 : 180);
        m_previewHead->setScale(scale);
        m_previewBody->setAnchor({0.5f, delta.y > 0 ? 0.0f : 1.0f});
        m_previewBody->setScale({scale, std::max(std::abs(delta.y) - head, 0.0f) / m_previewBody->size().height});
    } else if (delta.y == 0 && delta.x != 0) {
        m_previewHead->setRotation(delta.x > 0 ? 90 : -90);
        m_previewHead->setScale(scale);
        // The body is not rotated: it is anchored at the end on the island and stretched in width
        // here, in height for a vertical drag.
        m_previewBody->setAnchor({delta.x > 0 ? 0.0f : 1.0f, 0.5f});
        m_previewBody->setScale({std::max(std::abs(delta.x) - head, 0.0f) / m_previewBody->size().width, scale});
    }
}

void BridgeLayer::hidePreview() {
    m_previewHead->setVisible(false);
    m_previewBody->setVisible(false);
}

// The whole square of the cell answers, not just the visible shape of the island.
std::optional<int> BridgeLayer::islandAt(Vec2 point) const {
    const float cell = m_geometry->cell;
    for (int island = 0; island < std::ssize(m_board->islands); ++island) {
        const Vec2 from = centreOf(island) - Vec2(cell / 2);
        if (Rect{from.x, from.y, cell, cell}.contains(point)) return island;
    }
    return std::nullopt;
}

std::optional<int> BridgeLayer::lineAt(Vec2 point) const {
    const float half = m_geometry->cell / 2;
    for (int line = 0; line < std::ssize(m_board->lines); ++line) {
        const Line& each = m_board->lines[line];
        const Vec2 low = centreOf(each.first);
        const Vec2 high = centreOf(each.second);
        // The gap leaves out half a cell at each end, which belongs to the islands. With a cell of
        // 100 and centres at x 50 and 350, it runs from 100 to 300. This needs the first island of
        // a line to be the one with the lower coordinate.
        const Rect gap = each.vertical ? Rect{low.x - half, low.y + half, 2 * half, high.y - low.y - 2 * half}
                                       : Rect{low.x + half, low.y - half, high.x - low.x - 2 * half, 2 * half};
        if (gap.contains(point)) return line;
    }
    return std::nullopt;
}

// Null when no lesson runs or all its steps are made, so callers must test the result.
const LessonStep* BridgeLayer::lessonStep() const {
    const std::optional<int> next = m_lessonSteps.next();
    if (!m_ifTutorial || !m_lesson || !next) return nullptr;
    return &m_lesson->steps[*next];
}

// Marks the fitting step as made and brings m_tutorialStep up to date, so it must be called only
// for a move that will be carried out. It reads m_lesson unchecked; callers test that first.
bool BridgeLayer::takeLessonStep(const std::function<bool(const LessonStep&)>& fits) {
    const std::optional<int> made = m_lessonSteps.take([&](int step) { return fits(m_lesson->steps[step]); });
    if (made) m_tutorialStep = m_lessonSteps.madeCount();
    return made.has_value();
}

// More than a question: a refusal is reported and passed to refuseLessonMove, and a permission
// stops the hand so that it does not play over the drag. Ask once for each touch.
bool BridgeLayer::lessonAllowsDrag(int island) {
    if (!m_ifTutorial) return true;
    // Any bridge that the lesson still lays may be dragged, from either of its islands.
    const bool lays = m_lesson && m_lessonSteps.anyFits([&](int step) {
        const LessonStep& each = m_lesson->steps[step];
        return each.kind == LessonStep::Kind::Drag && (each.from == island || each.to == island);
    });
    if (!lays) {
        // Every refused touch is reported.
        addAnalyticsByTutorial("Try_To_Move_Other");
        refuseLessonMove();
        return false;
    }
    m_pTutorialHand->stop();
    return true;
}

bool BridgeLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_viewBuilt || m_ifSuccess) return false;
    // Islands are tried before lines. A touch on a line never sets m_selected, so the later events
    // of that touch return at once.
    if (const std::optional<int> island = islandAt(touch.position)) {
        if (!lessonAllowsDrag(*island)) return false;
        m_selected = *island;
        m_direction = Direction::None;
        // Painted after m_selected is set, because that is what gives the pressed look.
        showIsland(*island);
        runtime().playEffectBridgeLink1();
        return true;
    }
    const std::optional<int> line = lineAt(touch.position);
    return line && tapLine(*line);
}

bool BridgeLayer::tapLine(int line) {
    // Bridges laid by a hint cannot be tapped away.
    if (m_puzzle->isHinted(line)) return false;
    if (m_ifTutorial) {
        if (!m_lesson || m_lessonSteps.finished()) return false;
        const auto takes = [line](const LessonStep& each) {
            return each.kind == LessonStep::Kind::Tap && each.line == line;
        };
        // The empty line is tested first, so that a tap with nothing to take away does not use up
        // a lesson step.
        if (m_puzzle->bridges(line) == 0 || !takeLessonStep(takes)) {
            refuseLessonMove();
            return true;
        }
        m_puzzle->takeOne(line);
        m_pTutorialHand->stop();
        tutorial();
        moved();
        return true;
    }
    if (m_puzzle->bridges(line) == 0) return false;
    m_puzzle->takeOne(line);
    moved();
    return true;
}

void BridgeLayer::onTouchMoved(const engine::Touch& touch) {
    if (m_selected < 0) return;
    // The puzzle works in the geometry's own coordinates, so the origin is taken off here and
    // added back for the preview. A preview that is neither Hide nor Draw leaves the arrow as it
    // is.
    const Drag drag = m_puzzle->drag(*m_geometry, m_selected, touch.position - m_origin);
    m_direction = drag.direction;
    if (drag.preview == Drag::Preview::Hide) hidePreview();
    if (drag.preview == Drag::Preview::Draw) {
        hidePreview();
        showPreview(drag.to + m_origin);
    }
}

void BridgeLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    if (m_selected < 0) return;
    // The selection is cleared before the island is painted again, or it would still look pressed.
    // The direction is the one from the last move of the touch.
    const int from = std::exchange(m_selected, -1);
    const Direction towards = std::exchange(m_direction, Direction::None);
    hidePreview();
    showIsland(from);
    const int other = m_board->neighbour(from, towards);
    // While the lesson runs only the bridges that it lays are laid, in any order and from either end.
    const bool taught = !m_ifTutorial || (other >= 0 && m_lesson && takeLessonStep([&](const LessonStep& each) {
                                              // Ordering both pairs makes the end of the drag
                                              // irrelevant: a drag from 4 to 2 matches a step from
                                              // 2 to 4.
                                              return each.kind == LessonStep::Kind::Drag &&
                                                     std::minmax(from, other) == std::minmax(each.from, each.to);
                                          }));
    if (other < 0 || !taught) {
        runtime().playEffectUnrollNoMove();
    } else {
        // The neighbour found in the drag's direction is taken to share a line with the island, so
        // the result is used unchecked.
        m_puzzle->add(*m_board->lineBetween(from, other));
        runtime().playEffectBridgeLink2();
    }
    if (m_ifTutorial) {
        if (other >= 0 && taught) {
            tutorial();
        } else {
            addAnalyticsByTutorial("Move_Step_But_Error");
            refuseLessonMove();
        }
    }
    moved();
}

void BridgeLayer::onTouchCancelled(const engine::Touch& /*touch*/) {
    endMove();
}

// Drops a drag without laying a bridge; does nothing when none is under way.
void BridgeLayer::endMove() {
    if (m_selected < 0) return;
    const int from = std::exchange(m_selected, -1);
    m_direction = Direction::None;
    hidePreview();
    showIsland(from);
    // The hand was stopped when the drag began, so the lesson has to show its step again.
    if (m_ifTutorial) tutorial();
}

void BridgeLayer::layHint(int hint) {
    // Of the hints bought before the level was played again, only those that set three lines come back.
    if (!m_viewBuilt && !Puzzle::isKeptOnReplay(hint)) return;
    // Only the puzzle changes here; hints laid before build come into sight with the show at its
    // end.
    m_puzzle->layHint(hint);
}

void BridgeLayer::celebrate() {
    if (m_teaches) addAnalyticsByTutorial("Complete");
}

// Shows the current lesson step. It is called again after each step made and after a dropped drag,
// so it first stops whatever the hand was doing.
void BridgeLayer::tutorial() {
    m_pTutorialHand->stop();
    if (m_pTutorialText && m_level == Catalogue::kLessons[1]) {
        // The second lesson shows its own words beside the board.
        m_pTutorialText->setVisible(false);
    } else if (m_pTutorialText) {
        game_ui::setTextKey(*m_pTutorialText, "bridge_lesson_drag");
        liftLessonLine();
    }
    const LessonStep* step = lessonStep();
    // Without a step to show the hand stays still and nothing is reported.
    if (!step) return;
    // m_tutorialStep counts the steps made, so it is zero only before the first one.
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    reportLessonStep(m_tutorialStep);
    if (step->kind == LessonStep::Kind::Tap) {
        m_pTutorialHand->tap(lineCentre(step->line), 2);
    } else {
        m_pTutorialHand->drag(centreOf(step->from), centreOf(step->to), 0.5f);
    }
}

// Gives the touches that would finish the board from its present state, in world coordinates, and
// changes nothing itself. Each stroke carries the index of its line as its part.
std::vector<frame::ProbeStroke> BridgeLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_viewBuilt || m_ifSuccess) return strokes;
    const auto dragStroke = [this](int from, int to, int part) {
        frame::ProbeStroke stroke{.part = part};
        // Both ends are included, so 8 steps make 9 points, from the centre of one island to the
        // centre of the other.
        for (int step = 0; step <= kDragSteps; ++step) {
            const float share = static_cast<float>(step) / kDragSteps;
            stroke.points.push_back(toWorld(centreOf(from) + (centreOf(to) - centreOf(from)) * share));
        }
        return stroke;
    };
    if (m_ifTutorial) {
        if (!m_lesson) return strokes;
        for (int step = 0; step < m_lessonSteps.count(); ++step) {
            // Steps already made are left out, so the strokes pick up a lesson in the middle.
            if (m_lessonSteps.made(step)) continue;
            const LessonStep& each = m_lesson->steps[step];
            if (each.kind == LessonStep::Kind::Tap) {
                strokes.push_back({.points = {toWorld(lineCentre(each.line))}, .part = each.line});
            } else {
                strokes.push_back(dragStroke(each.from, each.to, *m_board->lineBetween(each.from, each.to)));
            }
        }
        return strokes;
    }
    // Bridges too many go first, so that none stands in the way of a drag.
    for (int line = 0; line < std::ssize(m_board->lines); ++line) {
        // One tap for each bridge above the answer: 2 laid where 1 is right gives one tap.
        for (int tap = m_puzzle->bridges(line); tap > m_board->lines[line].answer; --tap) {
            strokes.push_back({.points = {toWorld(lineCentre(line))}, .part = line});
        }
    }
    for (int line = 0; line < std::ssize(m_board->lines); ++line) {
        const Line& each = m_board->lines[line];
        // One drag for each bridge short of the answer: 0 laid where 2 are right gives two drags.
        for (int add = m_puzzle->bridges(line); add < each.answer; ++add) {
            strokes.push_back(dragStroke(each.first, each.second, line));
        }
    }
    return strokes;
}

std::optional<Vec2> BridgeLayer::whereIs(std::string_view thing) const {
    if (!m_viewBuilt) return std::nullopt;
    if (const auto island = frame::probeIndex(thing, "island"); island && *island < std::ssize(m_islands)) {
        return toWorld(centreOf(*island));
    }
    if (const auto line = frame::probeIndex(thing, "line"); line && *line < std::ssize(m_board->lines)) {
        return toWorld(lineCentre(*line));
    }
    return std::nullopt;
}

// Hints are counted by line but bridges one by one, so a double bridge adds 2 to "bridge" and a
// hinted line adds 1 to "hint". The other known kinds give 1 or 0, and an unknown kind gives 0.
int BridgeLayer::marksShown(std::string_view kind) const {
    if (!m_viewBuilt) return 0;
    int count = 0;
    for (int line = 0; line < std::ssize(m_board->lines); ++line) {
        if (kind == "hint") count += m_puzzle->isHinted(line) ? 1 : 0;
        if (kind == "bridge") count += m_puzzle->bridges(line);
    }
    if (kind == "above") return m_above->isShown() ? 1 : 0;
    if (kind == "less") return m_less->isShown() ? 1 : 0;
    if (kind == "preview") return m_previewHead->isShown() ? 1 : 0;
    if (kind == "wood") return m_wood.isShown() ? 1 : 0;
    return count;
}
