/*
 * Runs the region painting screen on top of PuzzleCore. load parses the level into m_board and
 * makes the painting and the geometry from it; build then needs all three for the view and the
 * warning label. A touch picks up a colour in onTouchBegan, spreads it cell by cell in
 * onTouchMoved and is settled in onTouchEnded, where a tap erases and a lesson may put the whole
 * stroke back. Hints, saved positions and lessons work on the same m_painting, and show brings the
 * view and the warning up to date with it.
 */
#include "games/regions/ShikakuLayer.h"

#include <algorithm>

#include "base/NumberList.h"
#include "core/data/LevelTables.h"
#include "core/progress/GameInfo.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Label.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Action.h"
#include "frame/LevelRef.h"
#include "frame/TutorialHand.h"
#include "frame/rules/PackageOrder.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/Dressing.h"

using namespace regions;

namespace {

namespace act = engine::act;

constexpr char kNotFilledKey[] = "game_flowhit";
constexpr char kPointPicture[] = "shikakuPoint.png";
constexpr float kNotFilledSize = 40;
constexpr float kNotFilledRise = 650;
constexpr int kNotFilledZ = 99;
constexpr float kHandStepSeconds = 0.25f;
constexpr char kLessonKey[] = "shi_tip_paint";
constexpr float kFadeSeconds = 0.25f;

constexpr char kPictureKey[] = "shi_tip_shape";
constexpr float kPictureTipSize = 38;
constexpr float kPictureTipMargin = 60;
constexpr float kPictureTipGap = 30;
constexpr int kPictureTipLines = 2;
constexpr float kLineSpacing = 1.3f;
/// Around the note's words on the card that they lie on.
constexpr Vec2 kPictureTipPadding{32, 6};

/// Whether a clue asks for a shape in the turn that its picture shows, perhaps with a small square on it: more than
/// a number or a rectangle, which the how-to-play tells of.
bool isTurnedShape(int id) {
    // An id without a known kind gives an empty result and so counts as no shape.
    const auto kind = clueKindOf(id);
    return kind && kind->family != Family::Count && kind->family != Family::Rectangle;
}

/// Whether a level row has such a clue.
bool hasPicture(const ShikakuData& record) {
    // A clue list that can't be parsed counts as having no picture.
    const auto ids = parseNumbers(record.clues);
    return ids && std::ranges::any_of(*ids, isTurnedShape);
}

/// Whether a level met before this one has such a clue: in the classic packages, those before it in the order of
/// play; in an extension package, which may be opened first, those before it in its own package.
bool picturesMetBefore(int level) {
    const frame::LevelRef current = frame::LevelRef::current();
    std::vector<int> before;
    if (current.mode == kClassicMode) {
        const GameInfo* game = findGameInfo("SHIKAKU");
        // Without a row for the game there are no classic packages to look through, and only the
        // level's own package counts.
        const int packages = game ? game->classicPackages : 0;
        for (const int earlier : frame::classicPackagesBefore(current.package, packages)) {
            for (int index = 0; index < kLevelsPerClassicPackage; ++index) {
                // Classic levels are numbered straight through the packages, so package 2 begins
                // at twice kLevelsPerClassicPackage.
                before.push_back(earlier * kLevelsPerClassicPackage + index);
            }
        }
    }
    // Level minus index is the first level of the current package. For level 43 with index 3 this
    // adds 40, 41 and 42; for index 0 it adds nothing.
    for (int id = level - current.index; id < level; ++id) before.push_back(id);
    return std::ranges::any_of(before, [](int id) {
        const ShikakuData* record = findRow(g_mapShikakuData.rows(), id);
        // Ids with no row in the table are passed over.
        return record && hasPicture(*record);
    });
}

/// A walk over the region's cells from `start` that only steps to a neighbour, going back over cells where it must.
std::vector<int> walkOver(const Grid& grid, const std::vector<int>& region, int start) {
    std::vector<int> walk;
    std::vector<int> seen;
    // Goes depth first and takes itself as a parameter, because a lambda can't call itself by
    // name.
    const auto visit = [&](auto& self, int cell) -> void {
        seen.push_back(cell);
        walk.push_back(cell);
        for (const Direction direction : kDirections) {
            const auto next = grid.neighbour(cell, direction);
            if (!next || std::ranges::count(region, *next) == 0 || std::ranges::count(seen, *next) > 0) continue;
            self(self, *next);
            // Stepping back onto the cell after each neighbour keeps consecutive entries adjacent.
            // From the middle of a row of three the walk is middle, one end, middle, other end,
            // middle: five entries, or twice the cells less one.
            walk.push_back(cell);
        }
    };
    visit(visit, start);
    return walk;
}

}  // namespace

// The base is built before m_lesson, so the lesson is looked up once for the base's tutorial flag
// and again for the member, by which time m_level is set.
ShikakuLayer::ShikakuLayer()
    : PuzzleCore({.gameName = "Shikaku", .table = "ShikakuData", .resumeSeparator = '^'}, runtime().getShikakuLevel(),
                 PaintLesson::of(runtime().getShikakuLevel()).has_value()),
      m_lesson(PaintLesson::of(m_level)) {}

Status ShikakuLayer::load() {
    const auto record = findLevel(g_mapShikakuData, m_level);
    if (!record) return record.failure();
    // Up to here nothing is stored, so a missing or malformed level leaves the members empty.
    auto level = PaintLevel::parse({record->size, record->clueCells, record->clues, record->solution});
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    // The painting is made from the board inside the optional, not from the local level, so
    // m_board has to be filled first.
    m_painting.emplace(*m_board);
    m_geometry.emplace(m_board->grid, m_visibleSize);
    m_gridSize1 = m_board->grid.rows;
    m_gridSize2 = m_board->grid.columns;
    runtime().setShikakuSize({m_geometry->cell, m_geometry->cell});
    return {};
}

void ShikakuLayer::build() {
    m_view = addChild(engine::make<PaintBoardView>(*m_painting, *m_geometry));
    m_notFilled = addChild(engine::Label::create(game_ui::localized(kNotFilledKey), kNotFilledSize), kNotFilledZ);
    m_notFilled->setName("notFilled");
    m_notFilled->setBox({600, 250});
    m_notFilled->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2 + kNotFilledRise);
    m_notFilled->setColor(frame::skinColor("shikakuNotFilled"));
    // Starts hidden because showUnfilled takes the label's visibility as its record of whether the
    // warning is on.
    m_notFilled->setVisible(false);
    if (m_level == 0 && m_ifTutorial) addAnalyticsByTutorial("Start");
    // show reaches m_notFilled without a null check once m_view is set, so both must exist by now.
    show();
    tellOfPictures();
}

void ShikakuLayer::tellOfPictures() {
    // A lesson uses the same text label for its own line, so the note stays away from lesson
    // levels.
    if (m_ifTutorial || m_ifSuccess) return;
    const bool pictured = std::ranges::any_of(m_board->clues, [](const Clue& clue) { return isTurnedShape(clue.id); });
    // This board is checked first, so the search through earlier levels runs only for a board that
    // has a picture.
    if (!pictured || picturesMetBefore(m_level)) return;
    addLessonHand();
    // The note has no stroke to demonstrate; only the text that comes with the hand is wanted.
    if (m_pTutorialHand) m_pTutorialHand->stop();
    if (!m_pTutorialText) return;
    // Two lines at most, under the board: the line under the level's name has the presents and their time beside
    // it, which would leave the note a narrow column over the name and the board's top row.
    const Size box{m_visibleSize.width - 2 * kPictureTipMargin, kPictureTipLines * kPictureTipSize * kLineSpacing};
    m_pTutorialText->setFontSize(kPictureTipSize);
    m_pTutorialText->setWrapping(true);
    m_pTutorialText->setBox(box);
    m_pTutorialText->setAlignment(engine::Align::Center, engine::VerticalAlign::Top);
    // The position is the middle of the box, hence the half height. The box is 2 * 38 * 1.3 = 98.8
    // high, so with the board's lower edge at y 300 the middle lies at 220.6 and the top at 270,
    // 30 below the board.
    m_pTutorialText->setPosition(m_visibleSize.width / 2, m_geometry->shownArea().y - kPictureTipGap - box.height / 2);
    game_ui::setTextKey(*m_pTutorialText, kPictureKey);
    m_pTutorialText->setVisible(true);
    // The card lies behind the words, beside them in their layer, which fades it with them.
    engine::Node* layer = m_pTutorialText->parent();
    const engine::Ref<engine::Node> note = engine::loadLayout("InGame/RegionsNote.csb", m_visibleSize);
    // Without the layer or the layout the words still show, just without a card.
    if (!layer || !note) return;
    // The old card goes first, as the new one is found under the same name.
    layer->removeChild(frame::kTutorialCard);
    engine::Node* card = layer->addChild(note->get(frame::kTutorialCard).detach(), -1);
    // Measured only after the font, box and text are set, so the card fits the words and not the
    // whole box. Words of 400 by 50 get a card of 464 by 62.
    const Rect words = m_pTutorialText->transform().apply(m_pTutorialText->textBounds());
    card->setSize({words.width + 2 * kPictureTipPadding.x, words.height + 2 * kPictureTipPadding.y});
    card->setPosition(words.center());
    game_ui::applyTheme(*card);
}

void ShikakuLayer::show() {
    if (!m_view) return;
    m_view->showPainting();
    showUnfilled();
}

Rect ShikakuLayer::pictureArea() const {
    // Before load has made the geometry, the base's area stands in.
    return m_geometry ? m_geometry->shownArea() : PuzzleCore::pictureArea();
}

void ShikakuLayer::refreshSkin() {
    if (m_view) m_view->refreshSkin();
}

// Remembers all that the stroke needs: the colours to go back to, the cell it began on and the
// colour it spreads. Returning false turns the touch down.
bool ShikakuLayer::onTouchBegan(const engine::Touch& touch) {
    const auto cell = m_geometry->cellAt(touch.position);
    if (!cell || !m_painting->canStartAt(*cell)) return false;
    m_before = m_painting->colours();
    m_start = *cell;
    m_brush = m_painting->colourOf(*cell);
    m_tapOnly = true;
    return true;
}

void ShikakuLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_start) return;
    const auto cell = m_geometry->cellAt(touch.position);
    // Clues and hinted cells keep their colour, and the drag may pass over them and go on painting
    // beyond.
    if (!cell || *cell == *m_start || m_board->isClue(*cell) || m_painting->isHinted(*cell)) return;
    // Cleared before paint can return false, so a drag over cells that take no change is still no
    // tap and doesn't erase its first cell.
    m_tapOnly = false;
    if (!m_painting->paint(*cell, m_brush)) return;
    runtime().playEffectShikakuMove();
    m_view->bump(*cell);
    show();
    // The board can be solved in the middle of a drag, which is why onTouchEnded looks at
    // m_ifSuccess.
    checkSuccess();
}

void ShikakuLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    // Taken out and cleared in one step, so isMoving is false on every path from here, also when
    // the board is already solved.
    const std::optional<int> start = std::exchange(m_start, std::nullopt);
    if (!start || m_ifSuccess) return;
    // This branch returns before m_tapOnly is looked at, so a tap doesn't erase anything during a
    // lesson.
    if (m_ifTutorial && m_lesson) {
        // Any stroke that leaves the board on the way to an answer is taken; another goes back as it was.
        if (!PaintLesson::completable(*m_painting)) {
            // m_before holds one colour for each cell, indexed by cell number.
            for (int each = 0; each < std::ssize(m_before); ++each) m_painting->paint(each, m_before[each]);
            if (m_level == 0) addAnalyticsByTutorial("Move_Step_But_Error");
            refuseLessonMove();
        } else {
            tutorial();
        }
        return moved();
    }
    if (m_tapOnly) m_painting->erase(*start);
    moved();
}

void ShikakuLayer::showUnfilled() {
    const bool unfilled = !m_ifSuccess && m_painting->allCluesHold() && m_painting->hasWhite();
    // show runs after every painted cell; without this return the fade would start again each
    // time.
    if (unfilled == m_notFilled->isVisible()) return;
    m_notFilled->setVisible(unfilled);
    if (!unfilled) return;
    m_notFilled->setOpacity(0);
    m_notFilled->run(act::fadeIn(kFadeSeconds));
    // m_nudged is never reset, so the hint button is nudged once for this screen even if the
    // warning comes and goes.
    if (!std::exchange(m_nudged, true)) m_showBtnActionFunc();
}

void ShikakuLayer::celebrate() {
    m_notFilled->setVisible(false);
    if (m_pTutorialHand) m_pTutorialHand->stop();
    if (m_level == 0) addAnalyticsByTutorial("Complete");
}

std::optional<int> ShikakuLayer::nextHint() const {
    // A negative region means that there is no hint to give.
    const int region = m_painting->pickHint(Random::shared());
    return region < 0 ? std::nullopt : std::optional<int>(region);
}

void ShikakuLayer::layHint(int hint) {
    if (hint >= 0 && hint < std::ssize(m_board->answer)) m_painting->layHint(hint);
}

std::string ShikakuLayer::position() const {
    return withoutLevel(m_painting->save(m_level));
}

Status ShikakuLayer::restore(std::string_view text) {
    // position leaves the level out of the saved text, so it is put back here before parsing. If
    // that fails, the current painting stays as it is.
    auto position = Painting::restore(*m_board, m_level, withLevel(text));
    if (!position) return position.failure();
    m_painting.emplace(*std::move(position));
    // A drag in progress belongs to the replaced painting and must not go on in the new one.
    m_start.reset();
    return {};
}

void ShikakuLayer::tutorial() {
    if (!m_lesson || !m_pTutorialHand) return;
    m_pTutorialHand->stop();
    // The step is worked out from the painting, not counted, so a stroke that finishes nothing
    // shows the same path again.
    const std::optional<int> step = PaintLesson::nextStep(*m_painting);
    // With no step left, or no path for it, the hand stays stopped.
    if (!step || *step >= std::ssize(m_lesson->paths)) return;
    const bool advanced = *step != m_tutorialStep;
    m_tutorialStep = *step;
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    if (m_pTutorialText) game_ui::setTextKey(*m_pTutorialText, kLessonKey);
    // Reported only when the step changes, so repeated tries at one step count once.
    if (advanced && m_level == 0) addAnalyticsByTutorial(fmt::format("Step_{}", m_tutorialStep));
    std::vector<Vec2> points;
    for (const int cell : m_lesson->paths[*step]) points.push_back(m_geometry->centreOf(cell));
    m_pTutorialHand->trace(points, kHandStepSeconds);
}

std::vector<frame::ProbeStroke> ShikakuLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_view || m_ifSuccess) return strokes;
    for (int region = 0; region < std::ssize(m_board->answer); ++region) {
        const std::vector<int>& cells = m_board->answer[region];
        // A region of one cell has nowhere to drag to, and a finished one needs no stroke.
        if (cells.size() < 2 || m_painting->regionComplete(region)) continue;
        // The first cell is only a fallback; the loop replaces it with the region's clue, whose
        // colour the stroke is to spread.
        int clue = cells.front();
        for (const int cell : cells) {
            if (m_board->isClue(cell)) clue = cell;
        }
        frame::ProbeStroke stroke{.part = region};
        for (const int cell : walkOver(m_board->grid, cells, clue)) stroke.points.push_back(toWorld(centreOf(cell)));
        strokes.push_back(std::move(stroke));
    }
    return strokes;
}

std::optional<Vec2> ShikakuLayer::whereIs(std::string_view thing) const {
    const auto cell = frame::probeIndex(thing, "cell");
    if (!m_view || !cell || !m_board->grid.contains(*cell)) return std::nullopt;
    return toWorld(centreOf(*cell));
}

int ShikakuLayer::marksShown(std::string_view kind) const {
    if (kind == "hint") return picturesShown(frame::kHintStarPicture);
    if (kind == "fit") return picturesShown(kPointPicture);
    if (kind == "unfilled") return m_notFilled && m_notFilled->isVisible() ? 1 : 0;
    return 0;
}
