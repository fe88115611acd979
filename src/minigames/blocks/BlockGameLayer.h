#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "minigames/base/MiniGames.h"
#include "minigames/base/SubGameBase.h"
#include "minigames/blocks/BoardCell.h"
#include "minigames/blocks/TrayPiece.h"
#include "minigames/blocks/rules/Game.h"

namespace minigames::blocks {

/// One step of a tutorial: the piece of `slot` must go with its box's top left at `corner`.
struct TutorialStep {
    int slot = 0;
    Spot corner;
    /// The cells that blink, in the colours that the piece brings there.
    std::vector<std::pair<Spot, ColorType>> hints;
    /// The cell that the hand points at.
    Spot hand;
};

struct Tutorial {
    std::array<std::optional<Piece>, 3> pieces;
    std::vector<TutorialStep> steps;
};

/// The screen of both block games: the board of `MapCell`s, a tray of three pieces under it and the score. A piece
/// follows the finger 350 above it at the board's pitch, the board previews where it would land, and a drop takes
/// its cells at once and shows them 0.13 s later, when its clears run. The run is stored after every move.
class BlockGameLayer : public SubGameBase {
public:
    ~BlockGameLayer() override;

    bool init();
    void Replay() override;
    void Revive() override;

    // What tests and tools may read.

    const Game& rules() const { return *m_rules; }
    /// The piece in a slot of the tray, or null.
    const Game1010Item* item(int slot) const { return m_items[slot].get(); }
    const MapCell& cell(Spot spot) const { return *m_map[spot.row][spot.col]; }
    /// Where the finger must be, on the screen, for the piece of `slot` to go with its box's top left at `corner`.
    Vec2 fingerFor(int slot, Spot corner) const;
    int helpStep() const { return m_helpStep; }
    const engine::Label& scoreText() const { return *m_scoreText; }
    bool isLanding() const { return !m_landings.empty(); }

protected:
    BlockGameLayer(const MiniGame& game, std::unique_ptr<Game> rules, Tutorial tutorial);

    /// Shows the clear of a landing.
    virtual void showCleared(const Cleared& cleared) = 0;
    /// After the rules have scored a drop, before it is stored.
    virtual void scored(const Drop& /*drop*/) {}
    /// Before a new run is dealt.
    virtual void restarting() {}

    Game& changeRules() { return *m_rules; }
    /// Stores the run as the rules have it.
    void SaveGameStep();
    MapCell& mapCell(Spot spot) { return *m_map[spot.row][spot.col]; }
    void showScore(int score);
    /// The score less the points of the clears that have not landed yet.
    int shownScore() const;

private:
    struct Landing {
        std::unique_ptr<Game1010Item> piece;
        std::vector<Spot> spots;
        Drop drop;
        int bestToTell = 0;
    };

    void CreateMap();
    void setThemeSkin();
    bool LoadLastStep();
    void ShowRandItem();
    /// Makes the views of the tray's pieces where they differ from the rules', and slides in the new ones.
    void syncTray();
    /// Shows every cell as the rules have it, without motion.
    void syncBoard();

    // Dragging.
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch, bool cancelled);
    /// Where the lifted piece would go; none when it does not fit.
    std::optional<Spot> cornerUnder(int slot) const;
    /// Previews the piece where it would go and answers where.
    std::optional<Spot> CheckFill(int slot);
    void hidePreview();
    void FillItem(int slot, Spot corner);
    void land();

    // The tutorial.
    void CreateHelp();
    void showHints();
    void HelpSuccess();
    void ClearHelpNotDoneColor();
    void CreatHandTip(int slot, Spot target);

    const MiniGame& m_game;
    std::unique_ptr<Game> m_rules;
    Tutorial m_tutorial;

    Size m_visibleSize;
    engine::Node* m_mapBg = nullptr;
    engine::Node* m_mapNode = nullptr;
    std::array<std::array<std::unique_ptr<MapCell>, kSide>, kSide> m_map;
    std::vector<Spot> m_tmpFillCells;
    std::array<Vec2, 3> m_itemPos;
    std::array<std::unique_ptr<Game1010Item>, 3> m_items;
    engine::Label* m_scoreText = nullptr;
    Color m_cellBgColor = Color::black();
    std::deque<Landing> m_landings;
    bool m_ended = false;

    struct Drag {
        int slot = -1;
        int touch = 0;
        Vec2 began;
    };
    std::optional<Drag> m_drag;

    bool m_isHelp = false;
    int m_helpStep = 0;
    std::vector<std::unique_ptr<MapCell>> m_helpCells;
    engine::Sprite* m_hand = nullptr;
};

}  // namespace minigames::blocks
