/*
 * Shows a block puzzle and turns drags into moves, while the rules object holds the true board,
 * tray and score. A touch lifts a tray piece, moves preview where it would fall, and its end
 * either sends it back or drops it. A drop changes and stores the rules at once, but the view
 * follows a moment later: each drop waits in a queue of landings until its piece has arrived. The
 * views are therefore brought in line with the rules by the sync methods or by the landing. The
 * tutorial runs over the same path, with marks on the pieces that limit which may be taken and
 * where it may go.
 */
#include "minigames/blocks/BlockGameLayer.h"

#include <algorithm>

#include "base/Clock.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/NineSlice.h"
#include "engine/scene/Action.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "platform/MySdkTool.h"

namespace minigames::blocks {
namespace {

namespace act = engine::act;

constexpr int kLandingTag = 71;
constexpr float kLandingSeconds = 0.13f;
constexpr float kMapOffsetY = 150;
constexpr float kTrayY = kMapOffsetY + 300;
constexpr float kSlotGap = 320;
constexpr float kMapSide = 860;
constexpr float kFrameSide = 890;
/// The middle of the top left cell in the board's node; row i and column j lie a pitch further each.
constexpr float kFirstX = kMapSide / 2 - 4.5f * MapCell::kPitch;
// y grows upwards, so the first row has the largest y and `cellCentre` subtracts for the rows
// below it. The 4.5 pitches are half of the nine steps between ten cells, which centres the grid
// in the node.
constexpr float kFirstY = kMapSide / 2 + 4.5f * MapCell::kPitch;
constexpr float kHalfPitch = MapCell::kPitch / 2;

/// The board's frame and its empty cells in each theme.
struct BoardColors {
    Color frame;
    Color empty;
};
constexpr std::array<BoardColors, 8> kBoardColors{{
    {Color::rgb(205, 195, 170), Color::rgb(226, 226, 226)},
    {Color::rgb(82, 133, 176), Color::rgb(50, 78, 103)},
    {Color::rgb(97, 97, 97), Color::rgb(27, 30, 30)},
    {Color::rgb(158, 226, 195), Color::rgb(212, 199, 168)},
    {Color::rgb(158, 226, 195), Color::rgb(208, 230, 220)},
    {Color::rgb(168, 220, 241), Color::rgb(192, 228, 243)},
    {Color::rgb(73, 55, 109), Color::rgb(45, 28, 61)},
    {Color::rgb(119, 74, 42), Color::rgb(226, 226, 226)},
}};

// The milliseconds within the current second, as the rules take them with each deal, drop, replay
// and revival: 1234567 gives 567.
int clockMs() {
    return static_cast<int>(Clock::nowMillis() % 1000);
}

Vec2 cellCentre(Spot spot) {
    return {kFirstX + MapCell::kPitch * spot.col, kFirstY - MapCell::kPitch * spot.row};
}

// Lets `syncTray` recognise a piece that is already on show and leave its view alone.
bool samePiece(const Piece& a, const Piece& b) {
    return a.type == b.type && a.family == b.family && a.dir == b.dir && a.size == b.size &&
           a.colorNumber == b.colorNumber && a.rotation == b.rotation && a.squares == b.squares;
}

/// The first square of the box's top row.
int anchorColumn(const Piece& piece) {
    // A box whose top row is empty, filled, filled gives 1. The placing of a piece is measured
    // from this square, since the box's own corner may be empty.
    for (int j = 0; j < piece.cols(); ++j) {
        if (piece.has(0, j)) return j;
    }
    return 0;
}

}  // namespace

BlockGameLayer::BlockGameLayer(const MiniGame& game, std::unique_ptr<Game> rules, Tutorial tutorial)
    : m_game(game), m_rules(std::move(rules)), m_tutorial(std::move(tutorial)) {}

BlockGameLayer::~BlockGameLayer() = default;

bool BlockGameLayer::init() {
    m_visibleSize = engine::Stage::get().size();
    setSize(m_visibleSize);
    setName(std::string(m_game.name));
    const float w = m_visibleSize.width, h = m_visibleSize.height;

    const bool notched = sdkTool().myIsIphoneX();
    m_scoreText = addChild(engine::Label::create("0", 75, "uiRes/micross.ttf"), 10);
    m_scoreText->setName("score");
    m_scoreText->setAnchor({1, 0.5f});
    m_scoreText->setPosition(w - 100, h - (notched ? 320 : 250));

    CreateMap();

    engine::Sprite* tray = addChild(engine::NineSlice::create("subRes/1010/tray_bg.png", {w - 48, 300}), 0);
    tray->setPosition(w / 2, kTrayY);
    tray->setColor(Color::black());
    tray->setOpacity(15);
    // The slots lie 320 apart around the middle: w / 2 - 320, w / 2 and w / 2 + 320. They must be
    // set before the tray is filled below.
    for (int slot = 0; slot < 3; ++slot) m_itemPos[slot] = {w / 2 + kSlotGap * (slot - 1), kTrayY};

    // Needs the score label, the frame and the cells to exist already, and must come before the
    // tutorial, whose hint cells take the empty colour it chooses.
    setThemeSkin();

    // An unfinished tutorial goes before a saved run, which is then not read. A newly dealt tray
    // is not stored here; the first drop does that.
    m_isHelp = !core::store().get(m_game.tutorialDone);
    if (m_isHelp) {
        CreateHelp();
    } else if (LoadLastStep()) {
        showScore(shownScore());
    } else {
        ShowRandItem();
    }

    observe(msg::kThemeChange, [this] { setThemeSkin(); });
    observe(msg::kSub1010HelpFail, [this] { ClearHelpNotDoneColor(); });
    observe(msg::kSub1010HelpSuc, [this] { HelpSuccess(); });
    listenForTouches({.began = [this](const engine::Touch& touch) { return touchBegan(touch); },
                      .moved = [this](const engine::Touch& touch) { touchMoved(touch); },
                      .ended = [this](const engine::Touch& touch) { touchEnded(touch, false); },
                      .cancelled = [this](const engine::Touch& touch) { touchEnded(touch, true); },
                      .swallows = true,
                      .covers =
                          [this](Vec2 point) {
                              // A slot is null from the drop of its piece until the next deal is
                              // shown, hence the test.
                              return std::any_of(m_items.begin(), m_items.end(),
                                                 [&](const auto& item) { return item && item->covers(point); });
                          }});
    return true;
}

void BlockGameLayer::CreateMap() {
    const Vec2 centre{m_visibleSize.width / 2, m_visibleSize.height / 2 + kMapOffsetY};
    // The frame shares the board's centre and reaches 15 beyond it on each side: 890 against 860.
    m_mapBg = addChild(engine::NineSlice::create("subRes/1010/map_bg.png", {kFrameSide, kFrameSide}), 0);
    m_mapBg->setPosition(centre);
    m_mapNode = addChild(engine::Node::create(), 1);
    m_mapNode->setName("board");
    m_mapNode->setSize({kMapSide, kMapSide});
    m_mapNode->setAnchor({0.5f, 0.5f});
    m_mapNode->setPosition(centre);
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col)
            m_map[row][col] = std::make_unique<MapCell>(cellCentre({row, col}), *m_mapNode);
    }
}

void BlockGameLayer::setThemeSkin() {
    const int theme = game_ui::globalData().getThemeIndex();
    // A theme without a row in the table keeps the frame and empty colours set before.
    if (theme >= 0 && theme < static_cast<int>(kBoardColors.size())) {
        m_mapBg->setColor(kBoardColors[theme].frame);
        m_cellBgColor = kBoardColors[theme].empty;
    }
    m_scoreText->setTextColor(game_ui::Themes::getThemeColor(13));
    for (auto& row : m_map) {
        for (auto& cell : row) cell->SetColor(m_cellBgColor);
    }
    for (auto& cell : m_helpCells) cell->SetColor(m_cellBgColor);
}

int BlockGameLayer::shownScore() const {
    // Points of a clear show when its piece has landed.
    int pending = 0;
    // With 130 in the rules and a clear of 30 still landing, this shows 100; once `land()` has
    // taken that landing off the queue it shows 130.
    for (const Landing& landing : m_landings) pending += landing.drop.cleared.points;
    return m_rules->score() - pending;
}

void BlockGameLayer::showScore(int score) {
    m_scoreText->setText(std::to_string(score));
}

void BlockGameLayer::SaveGameStep() {
    core::store().set(m_game.run, m_rules->saveText());
}

bool BlockGameLayer::LoadLastStep() {
    // On failure the views stay untouched, and `init` deals a new tray instead.
    if (!restoreRun(m_game.run, m_game.name, [this](std::string_view text) { return m_rules->restore(text); })) {
        return false;
    }
    syncBoard();
    syncTray();
    return true;
}

void BlockGameLayer::ShowRandItem() {
    m_rules->deal(clockMs());
    syncTray();
}

void BlockGameLayer::syncTray() {
    int arriving = 0;
    for (int slot = 0; slot < 3; ++slot) {
        const std::optional<Piece>& piece = m_rules->slot(slot);
        if (!piece) {
            m_items[slot].reset();
            continue;
        }
        // A piece that is still the same keeps its view, with its place and state, and does not
        // slide in again.
        if (m_items[slot] && samePiece(m_items[slot]->piece(), *piece)) continue;
        m_items[slot] = std::make_unique<Game1010Item>(*piece, m_itemPos[slot], *this);
        // Counts the new pieces, not the slots: three new ones start after 0, 0.03 and 0.06 s,
        // while a single new one starts at once wherever it lies.
        m_items[slot]->slideIn(0.03f * arriving++);
    }
}

void BlockGameLayer::syncBoard() {
    // The preview list can be dropped without hiding its cells, because the loops below set each
    // cell of the board afresh.
    m_tmpFillCells.clear();
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            const Cell& rule = m_rules->board().at({row, col});
            MapCell& cell = mapCell({row, col});
            if (rule.filled) {
                cell.TmpFillColorType(rule.color);
                cell.FillMap(true);
            } else {
                cell.FillMapColorType(false);
            }
        }
    }
}

// The inverse of a drag: where a finger must be for the piece to lie with its box at `corner`. If
// the anchor square is carried at (-50, 120) from the slot's middle and must reach (400, 900), the
// finger belongs at (450, 780). An empty slot gives a default point.
Vec2 BlockGameLayer::fingerFor(int slot, Spot corner) const {
    const Game1010Item* item = m_items[slot].get();
    if (!item) return {};
    const Piece& piece = item->piece();
    const int v = anchorColumn(piece);
    const Vec2 target = m_mapNode->toWorld(cellCentre({corner.row, corner.col + v}));
    // A finger that takes the piece by the middle of its slot carries it by its middle.
    return target - (item->liftedSquare(0, v) - item->touchLayout().worldPosition());
}

bool BlockGameLayer::touchBegan(const engine::Touch& touch) {
    // One drag at a time: a second finger is refused while the first holds a piece, and after the
    // end of a run nothing can be taken until `Replay()` or `Revive()`.
    if (m_drag || m_ended) return false;
    for (int slot = 0; slot < 3; ++slot) {
        Game1010Item* item = m_items[slot].get();
        // A help index of 0 marks a piece whose turn in the tutorial has not come.
        if (!item || !item->m_canTouch || item->m_helpIndex == 0 || !item->covers(touch.position)) continue;
        m_drag = Drag{slot, touch.id, touch.position};
        item->touchLayout().setZOrder(3);
        item->ClickActionShow(touch.position);
        return true;
    }
    return false;
}

void BlockGameLayer::touchMoved(const engine::Touch& touch) {
    if (!m_drag || m_drag->touch != touch.id) return;
    Game1010Item& item = *m_items[m_drag->slot];
    item.follow(touch.position);
    // The search for a place runs on every second move; the end of the touch searches again, so
    // the last position counts in any case.
    if (item.m_moveToggle) {
        item.m_moveToggle = false;
        CheckFill(m_drag->slot);
    } else {
        item.m_moveToggle = true;
    }
}

void BlockGameLayer::touchEnded(const engine::Touch& touch, bool cancelled) {
    if (!m_drag || m_drag->touch != touch.id) return;
    const int slot = m_drag->slot;
    // The drag ends before the drop, because `FillItem` empties the slot that `m_drag` points to.
    m_drag.reset();
    Game1010Item& item = *m_items[slot];
    item.touchLayout().setZOrder(2);
    // A cancelled touch never drops: it has no corner, so the piece goes back, without the error
    // sound.
    const std::optional<Spot> corner = cancelled ? std::nullopt : CheckFill(slot);
    bool good = corner.has_value();
    // In the tutorial a place the rules allow is still refused unless it is the step's own. The
    // help index counts from 1, so index 1 belongs to `steps[0]`.
    if (good && item.m_helpIndex >= 1) {
        const TutorialStep& step = m_tutorial.steps[item.m_helpIndex - 1];
        good = *corner == step.corner;
        engine::notify(good ? msg::kSub1010HelpSuc : msg::kSub1010HelpFail);
    }
    if (good) {
        FillItem(slot, *corner);
        return;
    }
    hidePreview();
    item.ClickActionBack();
    if (!cancelled) core::play(Sfx::TenError);
}

// Finds the corner of the piece's box on the board from where its squares are carried. First each
// square's centre must lie within the outer edges of the board; then the anchor square picks the
// row and column, and the rules judge the rest of the piece.
std::optional<Spot> BlockGameLayer::cornerUnder(int slot) const {
    const Game1010Item& item = *m_items[slot];
    const Piece& piece = item.piece();
    const float low = kFirstX - MapCell::kSide / 2, high = kFirstX + MapCell::kPitch * (kSide - 1) + MapCell::kSide / 2;
    const float bottom = kFirstY - MapCell::kPitch * (kSide - 1) - MapCell::kSide / 2;
    const float top = kFirstY + MapCell::kSide / 2;
    for (int i = 0; i < piece.rows(); ++i) {
        for (int j = 0; j < piece.cols(); ++j) {
            if (!piece.has(i, j)) continue;
            const Vec2 at = m_mapNode->toLocal(item.liftedSquare(i, j));
            if (at.x < low || at.x > high || at.y < bottom || at.y > top) return std::nullopt;
        }
    }
    const int v = anchorColumn(piece);
    const Vec2 anchor = m_mapNode->toLocal(item.liftedSquare(0, v));
    std::optional<int> row;
    for (int i = 0; i < kSide && !row; ++i) {
        // Rows lie one pitch apart, so half a pitch to each side leaves no gap between them.
        // Exactly on the border of two rows the upper one wins.
        if (std::abs(cellCentre({i, 0}).y - anchor.y) <= kHalfPitch) row = i;
    }
    if (!row) return std::nullopt;
    std::optional<int> col;
    for (int j = 0; j < kSide && !col; ++j) {
        // Filled cells are passed over, so on the border of two columns the anchor can still take
        // the free one.
        if (!m_rules->board().at({*row, j}).filled && std::abs(cellCentre({0, j}).x - anchor.x) <= kHalfPitch) col = j;
    }
    // The corner lies `v` columns left of the anchor: anchor column 4 with v = 1 gives 3, while
    // column 0 would give -1, off the board.
    if (!col || *col - v < 0) return std::nullopt;
    const Spot corner{*row, *col - v};
    if (!m_rules->canDrop(slot, corner)) return std::nullopt;
    return corner;
}

std::optional<Spot> BlockGameLayer::CheckFill(int slot) {
    if (m_hand) m_hand->setVisible(false);
    const std::optional<Spot> corner = cornerUnder(slot);
    if (!corner) {
        hidePreview();
        return std::nullopt;
    }
    const Piece& piece = m_items[slot]->piece();
    const std::vector<Spot> spots = m_rules->board().spotsOf(piece, *corner);
    // The piece still covers the same cells, so the preview stands as drawn. The comparison relies
    // on `spotsOf` listing the squares row by row, as the loop below does.
    if (!m_tmpFillCells.empty() && m_tmpFillCells == spots) return corner;
    // The old preview goes first: the new place may share cells with it, and hiding afterwards
    // would wipe those.
    hidePreview();
    m_rules->board().preview(piece, *corner);
    for (int i = 0; i < piece.rows(); ++i) {
        for (int j = 0; j < piece.cols(); ++j) {
            if (!piece.has(i, j)) continue;
            const Spot spot{corner->row + i, corner->col + j};
            mapCell(spot).TmpFillColorType(piece.squares[i][j]);
            m_tmpFillCells.push_back(spot);
        }
    }
    return corner;
}

void BlockGameLayer::hidePreview() {
    for (const Spot spot : m_tmpFillCells) mapCell(spot).HidePreview();
    m_tmpFillCells.clear();
}

// Takes a piece out of the tray and drops it at a corner that `CheckFill` has accepted. The rules
// move on at once; the board's cells, the points of a clear and any new tray wait for `land()`.
void BlockGameLayer::FillItem(int slot, Spot corner) {
    Landing landing;
    // The landing owns the piece from here, so the slot is free and can no longer be touched,
    // while the flying view lives on until it lands.
    landing.piece = std::move(m_items[slot]);
    Game1010Item& item = *landing.piece;
    item.m_canTouch = false;
    const Piece& piece = item.piece();
    for (int i = 0; i < piece.rows(); ++i) {
        for (int j = 0; j < piece.cols(); ++j) {
            if (Game1010ItemCell* square = item.cell(i, j)) {
                square->SetFillPos(m_mapNode->toWorld(cellCentre({corner.row + i, corner.col + j})));
            }
        }
    }
    item.FillItem();
    core::play(Sfx::TenFill);

    landing.spots = m_rules->board().spotsOf(piece, corner);
    // Emptied without hiding, so that the previewed cells stay as they are under the arriving
    // piece until `land()` fills them.
    m_tmpFillCells.clear();
    landing.drop = m_rules->drop(slot, corner, clockMs());
    scored(landing.drop);
    // Stored before anything is shown, so that quitting during the landing loses nothing. A best that has been passed
    // is kept at once, so that a run left or replayed before its end counts too.
    landing.bestToTell = std::max(storeBest(m_game.best, m_rules->score()), m_rules->score());
    // An empty text means no saved run to `restoreRun`, so an ended run is not taken up again.
    if (landing.drop.over) {
        core::store().set(m_game.run, "");
    } else {
        SaveGameStep();
    }
    // The landing must be in the queue before the score is shown, or the points of its clear would
    // appear too early.
    m_landings.push_back(std::move(landing));
    showScore(shownScore());
    // The delay is the same for each drop, so landings fall due in the order of the queue and
    // `land()` can take the front one. The tag lets `Replay()` and `Revive()` stop those still
    // waiting.
    run(act::sequence({act::delay(kLandingSeconds), act::call([this] { land(); })}), kLandingTag);
}

void BlockGameLayer::land() {
    if (m_landings.empty()) return;
    Landing landing = std::move(m_landings.front());
    // Taken off before anything is shown, so that `shownScore()` below no longer holds this
    // landing's points back.
    m_landings.pop_front();
    const Piece& piece = landing.piece->piece();
    std::size_t k = 0;
    for (int i = 0; i < piece.rows(); ++i) {
        for (int j = 0; j < piece.cols(); ++j) {
            if (!piece.has(i, j)) continue;
            // `k` walks the stored spots in step with the filled squares, so both must run row by
            // row.
            MapCell& cell = mapCell(landing.spots[k++]);
            cell.TmpFillColorType(piece.squares[i][j]);
            cell.FillMap(true);
        }
    }
    // The flying view goes once the cells beneath have taken its colours; `piece` refers into it
    // and must not be used after this.
    landing.piece.reset();
    showCleared(landing.drop.cleared);
    showScore(shownScore());
    // The rules dealt the new tray at the drop; its views slide in now, after the last piece has
    // landed.
    if (landing.drop.dealt) syncTray();
    if (landing.drop.over) {
        m_ended = true;
        // `bestToTell` is never below the score. With a stored best of 90 and a run that ends at
        // 120 it is 120, so the message reads "120,120".
        announceGameOver(m_rules->score(), landing.bestToTell);
    }
}

void BlockGameLayer::Replay() {
    // Landings of the old run must be stopped and dropped first, or they would fill cells of the
    // new board.
    stopActions(kLandingTag);
    m_landings.clear();
    m_drag.reset();
    hidePreview();
    core::store().set(m_game.run, "");
    restarting();
    // With the old views gone, `syncTray` slides in each new piece, even one equal to the piece
    // that lay there before.
    for (auto& item : m_items) item.reset();
    m_rules->replay(clockMs());
    showScore(0);
    syncBoard();
    syncTray();
    m_ended = false;
}

void BlockGameLayer::Revive() {
    stopActions(kLandingTag);
    m_landings.clear();
    m_drag.reset();
    hidePreview();
    m_rules->revive(clockMs());
    // The tray's views are not thrown away here, so pieces the revival leaves unchanged stay in
    // their slots.
    syncBoard();
    syncTray();
    // The end of the run emptied the stored text, so the revived run has to be written again.
    SaveGameStep();
    m_ended = false;
}

void BlockGameLayer::CreateHelp() {
    for (int slot = 0; slot < 3; ++slot) m_rules->setSlot(slot, m_tutorial.pieces[slot]);
    // The views must exist before they can be marked. Each is then locked with 0, and the first
    // step's piece is opened with 1.
    syncTray();
    for (auto& item : m_items) {
        if (item) item->m_helpIndex = 0;
    }
    // The tutorial must have at least one step.
    const TutorialStep& first = m_tutorial.steps.front();
    if (m_items[first.slot]) m_items[first.slot]->m_helpIndex = 1;
    m_helpStep = 1;
    showHints();
    m_hand = addChild(engine::Sprite::create("animation/hand1.png"), 10);
    m_hand->setName("hand");
    m_hand->setScale(0.3f);
    CreatHandTip(first.slot, first.hand);
}

void BlockGameLayer::showHints() {
    // Dropping the old hint cells first leaves just those of the current step on the board.
    m_helpCells.clear();
    for (const auto& [spot, color] : m_tutorial.steps[m_helpStep - 1].hints) {
        auto hint = std::make_unique<MapCell>(cellCentre(spot), *m_mapNode);
        hint->HelpBling(color);
        hint->SetColor(m_cellBgColor);
        m_helpCells.push_back(std::move(hint));
    }
}

void BlockGameLayer::HelpSuccess() {
    if (m_helpStep < 1) return;
    // `m_helpStep` counts from 1. With two steps, the first success moves it to 2 and shows
    // `steps[1]`; the second finds 2 < 2 false and ends the tutorial.
    if (m_helpStep < static_cast<int>(m_tutorial.steps.size())) {
        ++m_helpStep;
        showHints();
        const TutorialStep& step = m_tutorial.steps[m_helpStep - 1];
        if (m_items[step.slot]) m_items[step.slot]->m_helpIndex = m_helpStep;
        CreatHandTip(step.slot, step.hand);
        return;
    }
    if (m_hand) {
        m_hand->removeFromParent();
        // `CheckFill` and `CreatHandTip` test this pointer, so it must not outlast the removed
        // sprite.
        m_hand = nullptr;
    }
    core::store().set(m_game.tutorialDone, true);
    m_helpCells.clear();
    for (auto& item : m_items) {
        // With -1 a piece passes both tests: `touchBegan` refuses 0, and `touchEnded` compares
        // with a step from 1 upwards.
        if (item) item->m_helpIndex = -1;
    }
    m_isHelp = false;
    engine::notify(msg::kSubShowGameBot);
}

// Takes back the preview of a misplaced piece and starts the hand again for the same step.
void BlockGameLayer::ClearHelpNotDoneColor() {
    hidePreview();
    if (m_helpStep < 1 || !m_isHelp) return;
    const TutorialStep& step = m_tutorial.steps[m_helpStep - 1];
    CreatHandTip(step.slot, step.hand);
}

void BlockGameLayer::CreatHandTip(int slot, Spot target) {
    if (!m_hand) return;
    const Vec2 from = m_itemPos[slot] + Vec2(50, -70);
    m_hand->setVisible(true);
    // The loop never ends by itself, so the previous step's must be stopped, or two would move the
    // hand at once.
    m_hand->stopAllActions();
    m_hand->setPosition(from);
    // The cell's centre is in the board's coordinates and the hand is a child of this layer, so
    // the point goes through world coordinates.
    const Vec2 to = toLocal(m_mapNode->toWorld(cellCentre(target))) - Vec2(0, 50);
    engine::Sprite* hand = m_hand;
    // One round takes 0.3 + 0.5 + 1 + 0.5 = 2.3 s, and the hand then jumps back to the slot. The
    // calls hold a copy of the pointer and run on the hand itself, so they do not depend on
    // `m_hand`.
    m_hand->run(act::forever(act::sequence(
        {act::delay(0.3f), act::call([hand] { hand->setPicture("animation/hand2.png"); }), act::delay(0.5f),
         act::moveTo(1, to, engine::Ease::SineInOut), act::call([hand] { hand->setPicture("animation/hand1.png"); }),
         act::delay(0.5f), act::call([hand, from] { hand->setPosition(from); })})));
}

}  // namespace minigames::blocks
