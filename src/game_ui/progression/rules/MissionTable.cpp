/*
 * Copies the mission rows and works out which chains can be played through. The constructor takes
 * the number of chains from a special row, looks in each chain below that number for a starting
 * mission, and has isSound check the chain's rows. The lookup of a first mission uses the ids kept
 * for chains that passed, whereas length counts rows directly and so also gives a number for a
 * chain that was left out.
 */
#include "game_ui/progression/rules/MissionTable.h"

#include <algorithm>

#include "base/Log.h"

namespace game_ui {
namespace {

constexpr int kCountRowId = 9999;

}  // namespace

MissionTable::MissionTable(const Table<int, Mission>& rows) : m_rows(rows) {
    // Taken out of the copy, so that the searches and counts do not meet it as a mission; its
    // chain field holds the number of chains.
    const auto countRow = m_rows.extract(kCountRowId);
    if (!countRow) {
        Log::error("missions: the table has no count row {}", kCountRowId);
        return;
    }
    m_maxChain = std::clamp(countRow.mapped().chain, 0, kChainCount);

    for (int chain = 0; chain < m_maxChain; ++chain) {
        const auto start = std::ranges::find_if(
            m_rows, [chain](const auto& row) { return row.second.chain == chain && row.second.followsAnother == 0; });
        if (start == m_rows.end()) {
            Log::error("missions: chain {} has no first mission", chain);
        } else if (isSound(chain)) {
            m_chains.push_back(ChainType{chain});
            m_firstIds[ChainType{chain}] = start->first;
        }
    }
}

const Mission* MissionTable::first(ChainType chain) const {
    const auto found = m_firstIds.find(chain);
    return found == m_firstIds.end() ? nullptr : getMissionInfo(found->second);
}

int MissionTable::length(ChainType chain) const {
    return static_cast<int>(
        std::ranges::count_if(m_rows, [chain](const auto& row) { return ChainType{row.second.chain} == chain; }));
}

bool MissionTable::isSound(int chain) const {
    for (const auto& [id, mission] : m_rows) {
        if (mission.chain != chain) continue;
        if (mission.target < 1) {
            Log::error("missions: row {} has the target {}", id, mission.target);
            return false;
        }
        // A mission with nextId 0 stands in as its own successor, which lets the end of a chain
        // pass the check below.
        const Mission* next = mission.nextId == 0 ? &mission : getMissionInfo(mission.nextId);
        if (!next || next->chain != chain) {
            Log::error("missions: row {} leads to {}, which is not in its chain", id, mission.nextId);
            return false;
        }
    }
    return true;
}

}  // namespace game_ui
