#pragma once

#include <optional>
#include <vector>

#include "games/sliding/escape/EscapeView.h"
#include "games/sliding/rules/Escape.h"
#include "games/sliding/view/BoughtHintCore.h"

/// The screen of the escape: blocks are dragged along their lines until the key can leave on the right. Its hint
/// asks the solver for a way out from where the blocks stand, and then guides the player one block at a time.
class UnblockLayer : public sliding::BoughtHintCore {
public:
    UnblockLayer();
    ~UnblockLayer() override;

    /// Drags that bring the key out: the solver's from here, or the lesson's steps.
    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    /// "block/N" is the middle of block N in the level's order; "exit" is where the key leaves.
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    /// "hint" is 1 once the hint is bought, "steps" the hint's steps still to go, "solving" 1 while it is worked out.
    int marksShown(std::string_view kind) const override;

    const sliding::Escape& game() const { return *m_game; }
    /// None until the screen has entered.
    const escape::EscapeBoard* board() const { return m_board; }

protected:
    void refreshSkin() override;
    void tutorial() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_game->solved(); }
    bool undo() override { return false; }
    std::string resumeText() const override { return m_game->resumeText(m_level); }
    Status restoreResume(std::string_view text) override { return m_game->restore(text, m_level); }
    bool boardBuilt() const override { return m_board != nullptr; }
    void startHint() override;
    void endMove() override;
    bool isMoving() const override { return m_held.has_value(); }
    void celebrate() override;

private:
    /// The block under a point, or -1.
    int blockAt(Vec2 point) const;
    /// Ends a drag: the block rests on the nearest cell that its run allows.
    void release();
    void leave();

    void answered(bool found, std::vector<sliding::Slide> slides);
    void showStep();
    void checkStep(int block);

    bool tutorialAllows(int block);
    void checkTutorial(int block);

    std::optional<sliding::Escape> m_game;
    escape::EscapeBoard* m_board = nullptr;

    std::optional<int> m_held;
    Vec2 m_touchStart;
    /// Where the finger on the held block is now.
    Vec2 m_fingerAt;
    float m_offset = 0;
    bool m_leaving = false;

    bool m_solving = false;
    std::vector<sliding::HintStep> m_steps;
    std::size_t m_step = 0;
    std::optional<sliding::Block> m_target;
};
