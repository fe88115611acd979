/*
 * Creates the shared state on first use, steps its hint through asked, interrupted and resumed,
 * and looks up skin rows by name.
 */
#include "core/state/RuntimeParam.h"

#include <algorithm>

RuntimeParam* RuntimeParam::getInstance() {
    static RuntimeParam instance;
    return &instance;
}

void RuntimeParam::clearArray() {
    m_vecUseHintIds.clear();
    // Emptied in place, since m_vecPipesHintOrder is a reference bound to this very vector.
    pipes().hintOrder.clear();
    pipes().hintCount = 0;
    m_nHintState = kNoHint;
}

void RuntimeParam::interruptHint() {
    if (m_nHintState == kHintAsked) m_nHintState = kHintInterrupted;
}

void RuntimeParam::resumeHint() {
    if (m_nHintState == kHintInterrupted) m_nHintState = kHintResumed;
}

SkinParam RuntimeParam::getSkinParamByName(std::string_view name) {
    const auto found = std::ranges::find(g_vectorSkinParam, name, &SkinParam::name);
    return found == g_vectorSkinParam.end() ? SkinParam{} : *found;
}
