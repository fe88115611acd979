#pragma once

#include <any>
#include <array>
#include <string_view>
#include <vector>

#include "core/sound/PuzzleSounds.h"
#include "core/state/PuzzleLevels.h"
#include "core/theme/SkinParam.h"
#include "core/theme/Theme.h"

/// The shadow of one segment of a Connect path.
struct _flow_ying_type {
    Vec2 start{};
    Vec2 end{};
    float radius = 0;
    Color color{0, 0, 0, 0};
};

/// What Connect keeps between its screens.
struct ConnectRun {
    _flow_ying_type shadow;
};

/// What the pipes puzzle keeps between its screens.
struct PipesRun {
    int unfilledWarnings = 0;  ///< In this run.
    int errorWarnings = 0;
    bool canRotate = false;
    bool canRollBack = false;
    bool rotateEnd = false;
    std::vector<int> hintOrder;  ///< Of the level in play; its tiles in hint order.
    int hintCount = 0;
};

/// A slot for each family, which holds a state of the family's own type while the game runs.
class FamilySlots {
public:
    /// The family's state, made on first use. Asking for another type starts the slot afresh.
    template <class State>
    State& slot(PuzzleFamily family) const {
        std::any& held = m_slots[static_cast<std::size_t>(family)];
        if (State* state = std::any_cast<State>(&held)) return *state;
        return held.emplace<State>();
    }

private:
    mutable std::array<std::any, static_cast<std::size_t>(PuzzleFamily::Count)> m_slots;
};

/// The state of the puzzle in play, and what must survive when its screen is built again for the same level.
class RuntimeParam : public PuzzleLevels, public PuzzleSounds, public FamilySlots {
public:
    /// How far a Sokoban hint has come through an interruption by a video or a stay in the background.
    enum HintState : int { kNoHint = -1, kHintAsked, kHintInterrupted, kHintResumed };

    /// The instance, which lives for the whole run.
    static RuntimeParam* getInstance();

    /// Forgets the hints of the level, so that the next one starts afresh.
    void clearArray();
    /// Notes that a running hint was interrupted.
    void interruptHint();
    /// Notes that the interruption has ended.
    void resumeHint();

    /// The current theme's first skin row of that name; an empty row when there is none.
    static SkinParam getSkinParamByName(std::string_view name);

    /// The theme that the puzzle items are drawn in.
    SkinModel getColorModel() const { return m_colorModel; }
    void setColorModel(SkinModel model) { m_colorModel = model; }
    /// Whether the level comes from an extension table.
    bool getIfEnterExpandModel() const { return m_enterExpandModel; }
    void setIfEnterExpandModel(bool extension) { m_enterExpandModel = extension; }
    /// Whether the in-game warning is open.
    bool getIfPushErrorLayer() const { return m_pushErrorLayer; }
    void setIfPushErrorLayer(bool open) { m_pushErrorLayer = open; }
    /// Whether a tutorial is running.
    bool getIfTutorialStart() const { return m_tutorialStart; }
    void setIfTutorialStart(bool running) { m_tutorialStart = running; }
    // Thin aliases of the families' slots.

    ConnectRun& connect() const { return slot<ConnectRun>(PuzzleFamily::Flow); }
    PipesRun& pipes() const { return slot<PipesRun>(PuzzleFamily::Pipes); }
    /// The last shadow that a Connect cell drew.
    _flow_ying_type getNowFlowYingType() const { return connect().shadow; }
    void setNowFlowYingType(const _flow_ying_type& shadow) { connect().shadow = shadow; }
    /// How often in this run the pipes puzzle has warned of an unfilled board.
    int getPipesWeimanCount() const { return pipes().unfilledWarnings; }
    void setPipesWeimanCount(int count) { pipes().unfilledWarnings = count; }
    /// How often it has warned of a mistake.
    int getPipesErrorCount() const { return pipes().errorWarnings; }
    void setPipesErrorCount(int count) { pipes().errorWarnings = count; }
    /// Whether its tiles may be turned.
    bool getPipesIfCanRotate() const { return pipes().canRotate; }
    void setPipesIfCanRotate(bool allowed) { pipes().canRotate = allowed; }
    /// Whether a turn may be undone.
    bool getPipesIfCanRollBack() const { return pipes().canRollBack; }
    void setPipesIfCanRollBack(bool allowed) { pipes().canRollBack = allowed; }
    /// Whether the last turn has come to rest.
    bool getPipesRotateEnd() const { return pipes().rotateEnd; }
    void setPipesRotateEnd(bool ended) { pipes().rotateEnd = ended; }

    std::vector<int>& m_vecPipesHintOrder = pipes().hintOrder;
    int& m_nPipesHintCount = pipes().hintCount;

    /// The hints that this level has laid, in order, as ids of the family's rules.
    std::vector<int> m_vecUseHintIds;
    HintState m_nHintState = kNoHint;

private:
    SkinModel m_colorModel = Theme::Normal;
    bool m_enterExpandModel = false;
    bool m_pushErrorLayer = false;
    bool m_tutorialStart = false;
};

/// The instance, for code that asks it much.
inline RuntimeParam& runtime() {
    return *RuntimeParam::getInstance();
}
