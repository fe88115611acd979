#pragma once

#include "minigames/blocks/BlockGameLayer.h"

namespace minigames::blocks {

/// The ten by ten game: full rows and columns clear, and every type grows more likely as the run goes on.
class Game1010Layer : public BlockGameLayer {
public:
    Game1010Layer();

    /// Three lines laid into row 4, which fills it.
    static Tutorial tutorial();

private:
    void showCleared(const Cleared& cleared) override;
};

/// The colour game: edge-joined groups of three or more of one colour clear, and new shapes open with the best.
class Game1010ColorLayer : public BlockGameLayer {
public:
    Game1010ColorLayer();

    /// Two pieces whose second drop joins three squares of one colour.
    static Tutorial tutorial();

private:
    void showCleared(const Cleared& cleared) override;
    void scored(const Drop& drop) override;
    void restarting() override;

    ColorGame* m_colorRules;
};

}  // namespace minigames::blocks
