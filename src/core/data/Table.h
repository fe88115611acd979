#pragma once

#include <map>
#include <string>

/// The records of one table file, by the value of their first column.
template <class Key, class Record>
using Table = std::map<Key, Record, std::less<>>;

/// The levels of one puzzle, by level id.
template <class Record>
using LevelTable = Table<int, Record>;

/// The record under `key`, or null. The pointer lasts until the table is loaded again.
template <class Key, class Record, class Lookup>
const Record* findRow(const Table<Key, Record>& table, const Lookup& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}
