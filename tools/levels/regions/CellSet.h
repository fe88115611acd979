/*
 * Holds a set of board cells as 128 bits in two words, so that the searches can join, subtract and
 * compare regions with a few word operations. Cell numbers index the bits directly and are not
 * checked, so they must lie between 0 and 127. Listing goes through the set bits from the lowest
 * cell up.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace levels::regions {

/// A set of cells of a board of up to 128 cells.
struct CellSet {
    std::array<std::uint64_t, 2> words{};

    static CellSet of(const std::vector<int>& cells) {
        CellSet set;
        for (const int cell : cells) set.add(cell);
        return set;
    }
    static CellSet below(int count) {
        CellSet set;
        for (int cell = 0; cell < count; ++cell) set.add(cell);
        return set;
    }

    // The word is cell / 64 and the bit is cell % 64: cell 70 sets bit 6 of word 1.
    void add(int cell) { words[cell >> 6] |= std::uint64_t{1} << (cell & 63); }
    void remove(int cell) { words[cell >> 6] &= ~(std::uint64_t{1} << (cell & 63)); }
    bool has(int cell) const { return (words[cell >> 6] >> (cell & 63)) & 1; }
    bool meets(const CellSet& other) const {
        return (words[0] & other.words[0]) != 0 || (words[1] & other.words[1]) != 0;
    }
    int count() const { return std::popcount(words[0]) + std::popcount(words[1]); }
    bool empty() const { return words[0] == 0 && words[1] == 0; }
    CellSet& operator|=(const CellSet& other) {
        words[0] |= other.words[0];
        words[1] |= other.words[1];
        return *this;
    }
    CellSet& operator-=(const CellSet& other) {
        words[0] &= ~other.words[0];
        words[1] &= ~other.words[1];
        return *this;
    }
    bool operator==(const CellSet&) const = default;
    // Orders by the first word and then the second, as numbers. That is a consistent order for
    // sorting, not an order by size.
    auto operator<=>(const CellSet&) const = default;

    std::vector<int> cells() const {
        std::vector<int> all;
        for (int w = 0; w < 2; ++w) {
            // `bits & (bits - 1)` clears the lowest set bit, so the loop runs once per member:
            // 0b1100 gives 2, then 3.
            for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
                all.push_back(w * 64 + std::countr_zero(bits));
        }
        return all;
    }
    template <class Visit>
    void forEach(Visit&& visit) const {
        for (int w = 0; w < 2; ++w) {
            for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) visit(w * 64 + std::countr_zero(bits));
        }
    }
    /// The lowest cell, or -1 for an empty set.
    int first() const {
        if (words[0] != 0) return std::countr_zero(words[0]);
        if (words[1] != 0) return 64 + std::countr_zero(words[1]);
        return -1;
    }
};

}  // namespace levels::regions
