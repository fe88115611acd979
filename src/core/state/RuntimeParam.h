#pragma once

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

/// The state of the puzzle in play, and what must survive when its screen is built again for the same level.
class RuntimeParam : public PuzzleLevels, public PuzzleSounds {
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
    /// The last shadow that a Connect cell drew.
    _flow_ying_type getNowFlowYingType() const { return m_flowShadow; }
    void setNowFlowYingType(const _flow_ying_type& shadow) { m_flowShadow = shadow; }

    /// How often in this run the pipes puzzle has warned of an unfilled board.
    int getPipesWeimanCount() const { return m_pipesUnfilledWarnings; }
    void setPipesWeimanCount(int count) { m_pipesUnfilledWarnings = count; }
    /// How often it has warned of a mistake.
    int getPipesErrorCount() const { return m_pipesErrorWarnings; }
    void setPipesErrorCount(int count) { m_pipesErrorWarnings = count; }
    /// Whether its tiles may be turned.
    bool getPipesIfCanRotate() const { return m_pipesCanRotate; }
    void setPipesIfCanRotate(bool allowed) { m_pipesCanRotate = allowed; }
    /// Whether a turn may be undone.
    bool getPipesIfCanRollBack() const { return m_pipesCanRollBack; }
    void setPipesIfCanRollBack(bool allowed) { m_pipesCanRollBack = allowed; }
    /// Whether the last turn has come to rest.
    bool getPipesRotateEnd() const { return m_pipesRotateEnd; }
    void setPipesRotateEnd(bool ended) { m_pipesRotateEnd = ended; }

    std::vector<int> m_vecUseHintIds;      ///< The items that hints have solved on this level, in order.
    std::vector<int> m_vecPipesHintOrder;  ///< The pipes puzzle's tiles in hint order.
    int m_nPipesHintCount = 0;
    HintState m_nHintState = kNoHint;

private:
    SkinModel m_colorModel = Theme::Normal;
    bool m_enterExpandModel = false;
    bool m_pushErrorLayer = false;
    bool m_tutorialStart = false;
    _flow_ying_type m_flowShadow;
    int m_pipesUnfilledWarnings = 0;
    int m_pipesErrorWarnings = 0;
    bool m_pipesCanRotate = false;
    bool m_pipesCanRollBack = false;
    bool m_pipesRotateEnd = false;
};
