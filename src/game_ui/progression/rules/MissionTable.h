#pragma once

#include <map>
#include <vector>

#include "core/data/ConfigRecords.h"
#include "core/data/Table.h"
#include "game_ui/progression/rules/ChainType.h"

namespace game_ui {

/// The sound chains of a mission table. A faulty row is logged, and its whole chain is left out.
class MissionTable {
public:
    explicit MissionTable(const Table<int, Mission>& rows);

    /// The number of chains that the table's count row gives.
    int getMaxChain() const { return m_maxChain; }
    /// The chains that can be played through, in their order.
    const std::vector<ChainType>& chains() const { return m_chains; }

    /// The mission of that id; null when there is none.
    const Mission* getMissionInfo(int id) const { return findRow(m_rows, id); }
    /// The mission that the chain starts with; null for a chain that is left out.
    const Mission* first(ChainType chain) const;
    /// The number of missions in a chain.
    int length(ChainType chain) const;

private:
    bool isSound(int chain) const;

    Table<int, Mission> m_rows;
    int m_maxChain = 0;
    std::vector<ChainType> m_chains;
    std::map<ChainType, int> m_firstIds;
};

}  // namespace game_ui
