#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

/// A Mersenne twister with its own distributions, so that a seed gives the same draws with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed);
    /// A copy draws what the original would draw next.
    Random(const Random& other);
    Random& operator=(const Random& other);
    Random(Random&&) noexcept;
    Random& operator=(Random&&) noexcept;
    ~Random();

    /// The game's generator, for the engine's thread. It starts from an unpredictable seed.
    static Random& shared();

    void seed(std::uint32_t seed);
    std::uint32_t next();

    /// From 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);
    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// From `low` up to but not including `high`.
    float real(float low = 0, float high = 1);
    bool chance(float probability) { return real() < probability; }

    /// One of the items, of which there must be at least one.
    template <class Items>
    auto& pick(Items&& items) {
        return items[below(static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[below(i + 1)]);
    }

private:
    struct Twister;
    std::unique_ptr<Twister> m_twister;
};
