#include "games/sudoku/SudokuLayer.h"

#include <algorithm>
#include <numeric>

#include "base/Random.h"
#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"
#include "frame/TutorialHand.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/SafeArea.h"
#include "games/sudoku/SudokuItem.h"
#include "games/sudoku/rules/Catalogue.h"

using namespace sudoku;

namespace {

constexpr char kResumeSeparator = '^';

/// At full size; a board that would not fit between the keys and the level's name is drawn smaller, keys and all.
constexpr float kBoardSide = 1000;
constexpr float kKeySide = (kBoardSide - 80) / 5;
/// The keys take this much under the board: two staggered rows and the gaps above them.
constexpr float kKeysHeight = 40 + 1.5f * kKeySide;
/// How far the board's top may come above the middle of the screen, below the level's name.
constexpr float kHighestAboveMiddle = 620;
/// How much lower still the board's top stands, below the starter pack's box and its time, which stand under the top
/// bar's left end over the first column.
constexpr float kBelowOffers = 70;
/// The HUD leaves this much free above the banner.
constexpr float kFreeAboveBanner = 220;
constexpr float kFrameMargin = 22;
constexpr float kLipDepth = 12;
constexpr float kThinLine = 2;
constexpr float kThickLine = 4;
/// The tutorial's title and its line for each step stand under the keys, where the bottom bar is during play.
constexpr float kTitleBelowKeys = 66;
constexpr float kTipBelowKeys = 151;
/// Under the wood skin the keys lie scattered in one row, each turned a little.
constexpr float kWoodKeyStep = 110;
/// How high above its place the middle of a wooden key stands.
constexpr float kWoodKeyMiddle = 60;
constexpr float kWoodKeyRotations[kSide] = {5, -2, -5, 3, 5, -5, 5, 4, 0};
constexpr char kWoodBoard[] = "sudokubg_wood.png";
constexpr float kWoodBoardWidth = 1020;

enum Depth {
    kBehind = -1,
    kWoodGround = 0,
    kCellDepth = 1,
    kThin = 2,
    kThick = 3,
    kKeys = 3,
    kPressedKey = 4,
    kBars = 100
};

constexpr char kFrameRow[] = "sudoku_frame";
constexpr char kThinRow[] = "sodoku_line_s";
constexpr char kThickRow[] = "sodoku_line_l";

/// A skin row's colour with its opacity.
Color rowColour(const char* row) {
    const SkinParam skin = RuntimeParam::getSkinParamByName(row);
    return skin.color().withAlpha(skin.opacity);
}

}  // namespace

SudokuLayer::SudokuLayer()
    : PuzzleCore({.gameName = "Sudoku", .table = "SudokuData", .resumeSeparator = kResumeSeparator},
                 runtime().getSudokuLevel(), runtime().getSudokuLevel() == kTutorialLevel) {}

Status SudokuLayer::load() {
    const auto record = findLevel(g_mapSudokuData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->givens, record->solution});
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    std::vector<int> order(kSide);
    std::iota(order.begin(), order.end(), 0);
    Random::shared().shuffle(order);
    m_puzzle->drawHintOrder(order);

    return {};
}

/// The board stands as high as it may, below the offers, and the keys under it no lower than they would stand under a
/// whole board right below the level's name, nor than the lowest line that the HUD leaves free; a board that does not
/// fit between is drawn smaller, keys and all.
void SudokuLayer::placeBoard() {
    const float lowest = game_ui::bannerHeight() + kFreeAboveBanner - m_offsetPosY;
    const float belowName = m_visibleSize.height / 2 + kHighestAboveMiddle;
    const float keysLine = std::max(lowest, belowName - kFrameMargin - (kBoardSide + kKeysHeight));
    const float top = belowName - kBelowOffers;
    const float room = top - keysLine - kFrameMargin;
    m_scale = std::min(1.0f, room / (kBoardSide + kKeysHeight));
    m_boardSide = kBoardSide * m_scale;
    m_keySide = kKeySide * m_scale;
    m_cellSide = m_boardSide / kSide;
    m_origin = Vec2((m_visibleSize.width - m_boardSide) / 2, top - kFrameMargin - m_boardSide);
    m_keysBottom = m_origin.y - kKeysHeight * m_scale;
    runtime().setSudokuItemSize({m_cellSide, m_cellSide});
}

void SudokuLayer::build() {
    placeBoard();
    const Vec2 centre = m_origin + Vec2(m_boardSide / 2);
    const float frameSide = m_boardSide + 2 * kFrameMargin;
    m_frame = addChild(engine::NineSlice::create(RuntimeParam::getSkinParamByName(kFrameRow).frame,
                                                 {frameSide, frameSide + kLipDepth}),
                       kBehind);
    m_frame->setPosition(centre - Vec2(0, kLipDepth / 2));
    m_frame->setName("sudokuBoard");
    frame::paintAs(*m_frame, kFrameRow);

    for (int cell = 0; cell < kCells; ++cell) {
        SudokuItem* item = addChild(engine::make<SudokuItem>(m_cellSide), kCellDepth);
        item->setPosition(grid().cornerOf(cell));
        item->setTag(cell);
        m_cells.push_back(item);
    }
    m_thinLines = addChild(engine::Canvas::create(), kThin);
    m_thickLines = addChild(engine::Canvas::create(), kThick);
    for (int digit = 1; digit <= kSide; ++digit) {
        SudokuTouchItem* key = addChild(engine::make<SudokuTouchItem>(digit, m_keySide), kKeys);
        key->setTag(digit);
        key->setName(fmt::format("key{}", digit));
        m_keys.push_back(key);
    }
    showWood();
    if (!m_ifTutorial && m_puzzle->selected() < 0) m_puzzle->select(m_puzzle->firstToFill());
    show();
    if (!m_ifTutorial) runtime().playEffectSudokuClick();
}

void SudokuLayer::show() {
    if (m_cells.empty()) return;
    // A solved board shows no selection.
    const int selected = m_puzzle->solved() ? -1 : m_puzzle->selected();
    for (int cell = 0; cell < kCells; ++cell) {
        CellLook look{
            .number = m_puzzle->number(cell), .state = m_puzzle->state(cell), .given = m_board->isFixed(cell)};
        if (m_puzzle->isHinted(cell)) {
            look.highlight = CellHighlight::Hint;
        } else if (cell == selected) {
            look.highlight = CellHighlight::Selected;
        } else if (selected >= 0 && sees(cell, selected)) {
            look.highlight = CellHighlight::Around;
        }
        m_cells[cell]->show(look);
    }
}

void SudokuLayer::drawLines() {
    m_thinLines->clear();
    m_thickLines->clear();
    if (frame::isWoodTheme()) return;
    const Color thin = rowColour(kThinRow);
    const Color thick = rowColour(kThickRow);
    for (int line = 0; line <= kSide; ++line) {
        const float at = m_cellSide * static_cast<float>(line);
        const bool bold = line % kBlockSide == 0;
        engine::Canvas& canvas = bold ? *m_thickLines : *m_thinLines;
        const float radius = bold ? kThickLine : kThinLine;
        const Color colour = bold ? thick : thin;
        canvas.drawSegment(m_origin + Vec2(0, at), m_origin + Vec2(m_boardSide, at), radius, colour);
        canvas.drawSegment(m_origin + Vec2(at, 0), m_origin + Vec2(at, m_boardSide), radius, colour);
    }
}

/// Under the wood skin a wooden board and four bars stand in for the drawn lines, and the keys lie scattered.
void SudokuLayer::showWood() {
    const bool wood = frame::isWoodTheme();
    m_frame->setVisible(!wood);
    for (engine::Sprite* sprite : std::exchange(m_wood, {})) sprite->removeFromParent();
    if (wood) {
        const Vec2 centre = m_origin + Vec2(m_boardSide / 2);
        engine::Sprite* ground = addChild(engine::Sprite::create(kWoodBoard), kWoodGround);
        ground->setName("sudokuWood");
        ground->setPosition(centre);
        ground->setScale(kWoodBoardWidth * m_scale / ground->size().width);
        m_wood.push_back(ground);
        const std::string bar = RuntimeParam::getSkinParamByName(kThickRow).frame;
        for (int third = 1; third < kBlockSide; ++third) {
            const float at = m_boardSide * static_cast<float>(third) / kBlockSide - 1;
            for (const bool across : {true, false}) {
                engine::Sprite* beam = addChild(engine::Sprite::create(bar), kBars);
                beam->setScale({m_boardSide / beam->size().width, 0.5f * m_scale});
                beam->setPosition(across ? m_origin + Vec2(m_boardSide / 2, at) : m_origin + Vec2(at, m_boardSide / 2));
                beam->setRotation(across ? 0 : 90);
                m_wood.push_back(beam);
            }
        }
    }
    drawLines();
    placeKeys();
}

void SudokuLayer::placeKeys() {
    const bool wood = frame::isWoodTheme();
    for (SudokuTouchItem* key : m_keys) {
        const int index = key->digit() - 1;
        key->refreshSkin();
        key->setZOrder(kKeys);
        if (wood) {
            const float drop = (index % 2 == 0 ? 236 : 266) * m_scale;
            // The scattered row starts at the screen's left edge, not the board's, each tile's middle where that of
            // a tile of 120 would be.
            const Vec2 middle{(kWoodKeyMiddle + kWoodKeyStep * static_cast<float>(index)) * m_scale,
                              m_origin.y - drop + kWoodKeyMiddle * m_scale};
            key->setPosition(middle - Vec2(key->side() / 2));
            key->setRotation(kWoodKeyRotations[index]);
        } else {
            // Two staggered rows: 1, 3, 5, 7 and 9 above, the even keys below and between them.
            const float x = m_origin.x + (10.0f * m_scale + m_keySide / 2) * static_cast<float>(index);
            const float y = index % 2 == 0 ? m_origin.y - 30 * m_scale - m_keySide : m_keysBottom;
            key->setPosition(x, y);
            key->setRotation(0);
        }
    }
}

void SudokuLayer::refreshSkin() {
    if (m_cells.empty()) return;
    frame::paintAs(*m_frame, kFrameRow);
    for (SudokuItem* cell : m_cells) cell->refreshSkin();
    showWood();
    show();
}

Rect SudokuLayer::pictureArea() const {
    const float side = m_boardSide + 2 * kFrameMargin;
    return Rect::around(m_origin + Vec2(m_boardSide / 2), {side, side});
}

frame::BoardGrid SudokuLayer::grid() const {
    return {m_origin, m_cellSide, kSide, kSide};
}

Vec2 SudokuLayer::centreOf(int cell) const {
    return grid().centreOf(cell);
}

Vec2 SudokuLayer::keyCentre(int digit) const {
    return m_keys[digit - 1]->centre();
}

std::optional<int> SudokuLayer::cellAt(Vec2 point) const {
    return grid().cellAt(point);
}

/// The key under the point; of two wooden tiles that both hold it, the one whose middle is nearer.
SudokuTouchItem* SudokuLayer::keyAt(Vec2 point) const {
    SudokuTouchItem* found = nullptr;
    for (SudokuTouchItem* key : m_keys) {
        if (!key->holds(point)) continue;
        if (!found || glm::distance(point, key->centre()) < glm::distance(point, found->centre())) found = key;
    }
    return found;
}

bool SudokuLayer::onTouchBegan(const engine::Touch& touch) {
    if (m_cells.empty()) return false;
    if (const std::optional<int> cell = cellAt(touch.position)) {
        // A lesson takes its cells in either order.
        if (m_ifTutorial && (!lessonWants(*cell) || m_puzzle->selected() == *cell)) {
            refuseLessonMove();
            return false;
        }
        tapCell(*cell);
        return true;
    }
    SudokuTouchItem* key = keyAt(touch.position);
    if (!key || m_puzzle->selected() < 0) return false;
    if (m_ifTutorial) {
        const int selected = m_puzzle->selected();
        if (!lessonWants(selected) || m_board->solution[selected] != key->digit()) {
            refuseLessonMove();
            return false;
        }
    }
    pressKey(*key);
    return true;
}

void SudokuLayer::tapCell(int cell) {
    if (m_ifTutorial) {
        m_puzzle->select(cell);
    } else {
        m_puzzle->tap(cell);
    }
    runtime().playEffectSudokuClick();
    // A cleared number and the cell chosen are kept at once, as a key's number is.
    moved();
    if (m_ifTutorial) tutorial();
}

bool SudokuLayer::lessonWants(int cell) const {
    for (int step = 0; const std::optional<int> taught = m_puzzle->tutorialCell(step); step += 2) {
        if (*taught == cell && m_puzzle->number(cell) != m_board->solution[cell]) return true;
    }
    return false;
}

std::optional<int> SudokuLayer::lessonCell() const {
    if (lessonWants(m_puzzle->selected())) return m_puzzle->selected();
    for (int step = 0; const std::optional<int> taught = m_puzzle->tutorialCell(step); step += 2) {
        if (lessonWants(*taught)) return taught;
    }
    return std::nullopt;
}

void SudokuLayer::pressKey(SudokuTouchItem& key) {
    endMove();
    // A pressed wooden key comes to the top of the scattered row.
    for (SudokuTouchItem* each : m_keys) each->setZOrder(kKeys);
    key.setZOrder(kPressedKey);
    m_puzzle->press(key.digit());
    key.setPressed(true);
    m_pressed = &key;
    runtime().playEffectSudokuClick();
    show();
    if (m_ifTutorial) tutorial();
}

void SudokuLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    if (m_pressed) endMove();
}

/// The key comes back up; only then is the board checked and saved.
void SudokuLayer::endMove() {
    SudokuTouchItem* key = std::exchange(m_pressed, nullptr);
    if (!key) return;
    key->setPressed(false);
    moved();
}

std::string SudokuLayer::position() const {
    return withoutLevel(m_puzzle->savePosition(m_level));
}

Status SudokuLayer::restore(std::string_view text) {
    const Status restored = m_puzzle->restorePosition(withLevel(text), m_level);
    if (!restored) return restored;
    if (m_puzzle->selected() >= 0) runtime().playEffectSudokuClick();
    return {};
}

void SudokuLayer::celebrate() {
    if (m_level == kTutorialLevel) addAnalyticsByTutorial("Complete");
}

void SudokuLayer::showTip(const char* key) {
    for (const auto& tip : std::exchange(m_tutorialSprites, {})) tip->removeFromParent();
    if (!key) return;
    auto tip = engine::Label::create(game_ui::localized(key), 44);
    tip->setBox({900, 110});
    tip->setWrapping(true);
    tip->setAlignment(engine::Align::Center);
    tip->setTextColor(m_pTutorialText->textColor());
    tip->setPosition(m_visibleSize.width / 2, m_keysBottom - kTipBelowKeys);
    m_tutorialSprites.push_back(addChild(tip, kBars));
}

void SudokuLayer::tutorial() {
    m_pTutorialHand->stop();
    // The board and the keys take the room above.
    m_pTutorialText->setPosition(m_pTutorialText->position().x, m_keysBottom - kTitleBelowKeys);
    const std::optional<int> cell = lessonCell();
    if (!cell) {
        closeTutorial();
        // The player goes on alone, after the page on how to play.
        m_hideSkipBtFunc();
        show();
        return;
    }
    // Two steps a cell: tap it, then its number.
    const bool onCell = m_puzzle->selected() != *cell;
    int step = onCell ? 0 : 1;
    for (int taught = 0; const std::optional<int> each = m_puzzle->tutorialCell(taught); taught += 2) {
        if (!lessonWants(*each)) step += 2;
    }
    m_tutorialStep = step;
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    reportLessonStep(m_tutorialStep);
    showTip(onCell ? "sudoku_tip_cell" : "sudoku_tip_key");
    m_pTutorialHand->tap(onCell ? centreOf(*cell) : keyCentre(m_board->solution[*cell]), 2);
}

std::vector<frame::ProbeStroke> SudokuLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (m_cells.empty() || m_ifSuccess) return strokes;
    int selected = m_puzzle->selected();
    const auto write = [&](int cell) {
        // A tap on the selected cell would clear it, which the key then mends anyway.
        if (cell != selected) strokes.push_back({.points = {toWorld(centreOf(cell))}, .part = cell});
        strokes.push_back({.points = {toWorld(keyCentre(m_board->solution[cell]))}, .part = cell});
        selected = cell;
    };
    if (m_ifTutorial) {
        for (int step = 0; const std::optional<int> cell = m_puzzle->tutorialCell(step); step += 2) {
            if (lessonWants(*cell)) write(*cell);
        }
        return strokes;
    }
    for (const int cell : m_board->open) {
        if (!m_puzzle->isLocked(cell) && m_puzzle->number(cell) != m_board->solution[cell]) write(cell);
    }
    return strokes;
}

std::optional<Vec2> SudokuLayer::whereIs(std::string_view thing) const {
    if (m_cells.empty()) return std::nullopt;
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && *cell < kCells) return toWorld(centreOf(*cell));
    if (const auto digit = frame::probeIndex(thing, "key"); digit && *digit >= 1 && *digit <= kSide) {
        return toWorld(keyCentre(*digit));
    }
    return std::nullopt;
}

int SudokuLayer::marksShown(std::string_view kind) const {
    if (m_cells.empty()) return 0;
    const auto count = [&](auto shows) { return static_cast<int>(std::ranges::count_if(m_cells, shows)); };
    if (kind == "hint")
        return count([](const SudokuItem* cell) { return cell->look().highlight == CellHighlight::Hint; });
    if (kind == "conflict") {
        return count([](const SudokuItem* cell) { return cell->look().state == NumberState::Conflicting; });
    }
    if (kind == "selected") {
        return count([](const SudokuItem* cell) { return cell->look().highlight == CellHighlight::Selected; });
    }
    if (kind == "wood") {
        return static_cast<int>(
            std::ranges::count_if(m_wood, [](const engine::Sprite* sprite) { return sprite->isShown(); }));
    }
    return 0;
}
