/*
 * Feeds each reader its stored inputs and then 2000 random mutations of them. Whether a mutation
 * is accepted does not matter; the reader's own checks have to notice a broken promise. The seed
 * is fixed and the inputs are sorted, so a run can be repeated.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/FileIO.h"
#include "base/Random.h"
#include "fuzz/readers/Readers.h"

namespace fuzz {
namespace {

std::vector<std::string> corpusOf(const Reader& reader) {
    std::vector<std::string> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("{}/{}", ZN_CORPUS, reader.name))) {
        inputs.push_back(*file::read(entry.path()));
    }
    // The directory iterator promises no order, and the seeded picks depend on the place in this
    // list.
    std::ranges::sort(inputs);
    return inputs;
}

/// Replaces a short stretch of `input` by a random byte, an awkward word, a piece of another input or nothing.
void mutate(std::string& input, const std::string& other, Random& random) {
    constexpr std::string_view kAwkward[] = {"-1",  "0",     "2147483647", "-2147483648", "99999999999999999999",
                                             "nan", "1e999", "\r\n",       "\"",          "\\"};
    // An offset equal to the size is still valid for substr and replace, so empty texts work too;
    // only a larger one would throw.
    const auto somewhereIn = [&](const std::string& text) { return random.between(0, static_cast<int>(text.size())); };
    const std::string replacements[] = {
        std::string(1, static_cast<char>(random.next())), std::string(random.pick(kAwkward)),
        std::string(std::string_view(other).substr(somewhereIn(other)).substr(0, 8)), ""};
    const int start = somewhereIn(input);
    // Most edits touch a few characters, and about one in twenty may cut far more. replace() stops
    // at the end of the text, so the length needs no limit.
    const int length = random.below(random.chance(0.05f) ? 200 : 4);
    input.replace(start, length, random.pick(replacements));
}

class Fuzz : public testing::TestWithParam<Reader> {
    Sandbox m_sandbox;
};

TEST_P(Fuzz, KeepsItsPromisesOnTheCorpusAndItsMutations) {
    const std::vector<std::string> corpus = corpusOf(GetParam());
    // If every seed were refused, the mutations would hardly get past the first checks of the
    // reader.
    EXPECT_GT(std::ranges::count_if(corpus, GetParam().read), 0) << "no seed is accepted any more";

    constexpr int kMutants = 2000;
    Random random(1);
    for (int i = 0; i < kMutants; ++i) {
        std::string input = random.pick(corpus);
        for (int edits = random.between(1, 4); edits > 0; --edits) mutate(input, random.pick(corpus), random);
        GetParam().read(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, Fuzz, testing::ValuesIn(allReaders().begin(), allReaders().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fuzz
