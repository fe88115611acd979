#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

/// The records of one table file, by the value of their first column.
template <class Key, class Record>
using Table = std::map<Key, Record, std::less<>>;

/// The levels of one puzzle, by level id. A table may be told how to fill itself when it is first used, so that the
/// levels of the puzzles not played take no memory; every way of reading it fills it first.
template <class Record>
class LevelTable : private Table<int, Record> {
    using Rows = Table<int, Record>;

public:
    using typename Rows::const_iterator;
    using typename Rows::iterator;
    using typename Rows::key_type;
    using typename Rows::mapped_type;
    using typename Rows::size_type;
    using typename Rows::value_type;

    LevelTable() = default;
    LevelTable(const LevelTable&) = delete;
    LevelTable& operator=(const LevelTable&) = delete;

    /// Empties the table; `fill` runs when it is next used.
    void fillWhenUsed(std::function<void(Rows&)> fill) {
        const std::lock_guard lock(m_filling);
        Rows::clear();
        m_fill = std::move(fill);
    }
    /// The rows, to be replaced: what was to fill the table is dropped.
    Rows& replace() {
        const std::lock_guard lock(m_filling);
        m_fill = nullptr;
        return *this;
    }
    const Rows& rows() const {
        settle();
        return *this;
    }
    Rows& rows() {
        settle();
        return *this;
    }

    const_iterator begin() const { return rows().begin(); }
    const_iterator end() const { return rows().end(); }
    iterator begin() { return rows().begin(); }
    iterator end() { return rows().end(); }
    size_type size() const { return rows().size(); }
    bool empty() const { return rows().empty(); }
    const_iterator find(int key) const { return rows().find(key); }
    Record& at(int key) { return rows().at(key); }
    const Record& at(int key) const { return rows().at(key); }
    Record& operator[](int key) { return rows()[key]; }
    size_type erase(int key) { return rows().erase(key); }
    template <class... Arguments>
    auto emplace(Arguments&&... arguments) {
        return rows().emplace(std::forward<Arguments>(arguments)...);
    }
    void clear() { replace().clear(); }

private:
    void settle() const {
        const std::lock_guard lock(m_filling);
        if (m_fill) std::exchange(m_fill, nullptr)(const_cast<LevelTable&>(*this));
    }

    mutable std::mutex m_filling;
    mutable std::function<void(Rows&)> m_fill;
};

/// The record under `key`, or null. The pointer lasts until the table is loaded again.
template <class Key, class Record, class Lookup>
const Record* findRow(const Table<Key, Record>& table, const Lookup& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}
