/*
 * Draws whole numbers and reals from a 32-bit Mersenne Twister. Each draw takes one step of it
 * through `next`, except that `below` takes none for a count under 1.
 */
#include "base/Random.h"

#include <random>

struct Random::Twister : std::mt19937 {
    using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : m_twister(std::make_unique<Twister>(seed)) {}
// Copies the generator's state: both then give the same numbers, independently.
Random::Random(const Random& other) : m_twister(std::make_unique<Twister>(*other.m_twister)) {}
Random& Random::operator=(const Random& other) {
    if (this != &other) m_twister = std::make_unique<Twister>(*other.m_twister);
    return *this;
}
Random::Random(Random&&) noexcept = default;
Random& Random::operator=(Random&&) noexcept = default;
Random::~Random() = default;

Random& Random::shared() {
    static Random instance(std::random_device{}());
    return instance;
}

void Random::seed(std::uint32_t seed) {
    m_twister->seed(seed);
}

std::uint32_t Random::next() {
    return static_cast<std::uint32_t>((*m_twister)());
}

int Random::below(int count) {
    return count > 0 ? between(0, count - 1) : 0;
}

int Random::between(int low, int high) {
    if (high < low) std::swap(low, high);
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // Scales the draw by keeping the product's upper 32 bits: for 1 to 6, a draw of 0x80000000
    // gives 3, so 4.
    return static_cast<int>(low + static_cast<std::int64_t>(next() * span >> 32));
}

float Random::real(float low, float high) {
    return low + (high - low) * static_cast<float>(next() >> 8) * 0x1p-24f;
}
