#pragma once

#include <optional>

#include "frame/IGameBase.h"
#include "games/regions/rules/Clues.h"
#include "games/regions/rules/Painting.h"
#include "games/regions/view/PaintBoardView.h"

namespace engine {
class Label;
}

/// The region painting screen: a drag from a coloured cell paints every plain cell the finger enters in that colour,
/// and a tap on a painted cell whitens it. It turns touches into moves of a regions::Painting and has a
/// regions::PaintBoardView show them.
class ShikakuLayer : public IGameBase {
public:
    ShikakuLayer();

    /// Fails, and logs why, when the level is missing or does not parse.
    bool init() override;

    /// Paints one incomplete region as in the answer and locks it.
    int showHint() override;
    void saveLastStr() override;
    void initLastByStr() override;

    const regions::Painting& painting() const { return *m_painting; }
    /// Where a cell's middle lies on this screen.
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
    bool tutorialAllows(int cell) const;

    std::optional<regions::PaintLevel> m_board;
    std::optional<regions::Painting> m_painting;
    std::optional<regions::PaintGeometry> m_geometry;
    std::optional<regions::PaintLesson> m_lesson;
    regions::PaintBoardView* m_view = nullptr;
    engine::Label* m_notFilled = nullptr;

    /// The cell on which the drag began, and its colour.
    std::optional<int> m_start;
    int m_brush = regions::kWhite;
    bool m_tapOnly = false;
    bool m_nudged = false;
};
