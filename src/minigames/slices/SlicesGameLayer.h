#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "minigames/base/SubGameBase.h"
#include "minigames/slices/SliceItem.h"
#include "minigames/slices/SliceTargetItem.h"
#include "minigames/slices/rules/Slices.h"

namespace minigames::slices {

/// Slices: the current slice waits in the middle of a ring of six targets and the next one below it. A tap on a
/// target drops the current slice there if its sectors are free; a full target bursts with its two neighbours. The
/// run is stored after every move and after a revive.
class SlicesGameLayer : public SubGameBase {
public:
    SlicesGameLayer();
    ~SlicesGameLayer() override;

    bool init();
    void Replay() override;
    void Revive() override;

    // What tests and tools may read.

    const Game& rules() const { return m_rules; }
    const SliceTargetItem& target(int index) const { return *m_targets[index]; }
    const engine::Label& scoreText() const { return *m_scoreText; }
    int helpStep() const { return m_helpStep; }
    /// A slice is flying into a target.
    bool isMoving() const { return static_cast<bool>(m_flying); }

private:
    void FillItem(int index);
    void land(int index, const Move& move, const std::array<int, kTargets>& countsBefore);
    void CreateItem();
    void ShowNextItemAction();
    void SetNextTipColor();
    void SaveGameStep();
    bool LoadLastStep();
    /// Shows every target as the rules have it.
    void syncTargets();
    void setThemeSkin(bool all);
    void showScore();
    /// Forgets the move and the end under way.
    void stopMoving();

    void CreateHelp();
    void CreatHandTip(Vec2 pos);
    void HelpSuccess();

    Game m_rules;
    Size m_visibleSize;
    Vec2 m_center;
    std::array<std::unique_ptr<SliceTargetItem>, kTargets> m_targets;
    engine::Sprite* m_innerCircle = nullptr;
    engine::Sprite* m_outerCircle = nullptr;
    engine::Sprite* m_nextTip = nullptr;
    engine::Label* m_scoreText = nullptr;
    std::unique_ptr<SliceItem> m_curSlice;
    std::unique_ptr<SliceItem> m_flying;
    bool m_isHelp = false;
    int m_helpStep = 0;
    engine::Sprite* m_hand = nullptr;
};

}  // namespace minigames::slices
