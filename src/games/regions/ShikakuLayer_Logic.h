#pragma once

#include <optional>

#include "frame/IGameBase.h"
#include "games/regions/rules/Chains.h"
#include "games/regions/view/ChainBoardView.h"

/// The number chain screen: straight arms are dragged from the numbers until each counts its cells and every cell is
/// covered. It turns touches into moves of regions::Chains and has a regions::ChainBoardView show them.
class ShikakuLayer_Logic : public IGameBase {
public:
    ShikakuLayer_Logic();

    /// Fails, and logs why, when the level is missing or does not parse.
    bool init() override;

    /// Draws and locks all arms of one number.
    int showHint() override;
    void saveLastStr() override;
    void initLastByStr() override;

    const regions::Chains& chains() const { return *m_chains; }
    Vec2 centreOf(int cell) const { return m_geometry->centreOf(cell); }

protected:
    void onEnter() override;
    void refreshSkin() override;
    void tutorial() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void showUseHint();
    void checkSuccess();
    void endDrag();

    std::optional<regions::ChainLevel> m_board;
    std::optional<regions::Chains> m_chains;
    std::optional<regions::ChainGeometry> m_geometry;
    std::optional<regions::ChainLesson> m_lesson;
    regions::ChainBoardView* m_view = nullptr;
};
