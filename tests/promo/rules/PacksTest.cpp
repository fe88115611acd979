/*
 * Checks how packsToFetch compares a kept configuration text with a fresh one and lists, as name
 * and version, the packs to fetch. Cases that must succeed go through fetch, which unwraps the
 * result; the refusals call packsToFetch directly, because fetch would itself record a failure.
 * The last test covers how pack addresses are put together.
 */
#include <gtest/gtest.h>

#include "promo/rules/Packs.h"

namespace promo {
namespace {

using Packs = std::vector<PackFetch>;

Packs fetch(const std::optional<std::string>& kept, const std::string& fresh) {
    const auto packs = packsToFetch(kept, fresh);
    EXPECT_TRUE(packs) << packs.error();
    return packs ? *packs : Packs{};
}

TEST(PromoPacks, AFirstStartFetchesEveryGameThatMayShow) {
    // With no kept text only awaysShow decides: b at -1 drops out, c at 1 stays, and so does a,
    // which has no awaysShow at all.
    EXPECT_EQ(fetch(std::nullopt, R"({"data": [{"name": "a", "version": 1}, {"name": "b", "version": 2,
        "awaysShow": -1}, {"name": "c", "version": 3, "awaysShow": 1}]})"),
              (Packs{{"a", 1}, {"c", 3}}));
}

TEST(PromoPacks, AnUnchangedTextFetchesNothing) {
    const std::string text = R"({"data": [{"name": "a", "version": 1, "awaysShow": 0}]})";
    EXPECT_EQ(fetch(text, text), Packs{});
}

TEST(PromoPacks, OnlyANewVersionOrANewGameIsFetched) {
    const std::string kept = R"({"data": [{"name": "a", "version": 3, "awaysShow": 0},
                                          {"name": "b", "version": 1, "awaysShow": 0}]})";
    // Against the kept text, a goes from 3 to 4, b stays at 1 and "new game" is unknown, so two
    // packs remain; -1 leaves out "hidden".
    const std::string fresh = R"({"data": [{"name": "a", "version": 4, "awaysShow": 0},
                                           {"name": "b", "version": 1, "awaysShow": 0},
                                           {"name": "new game", "version": 1, "awaysShow": 0},
                                           {"name": "hidden", "version": 1, "awaysShow": -1}], "extra": 1})";
    EXPECT_EQ(fetch(kept, fresh), (Packs{{"a", 4}, {"new game", 1}}));
}

TEST(PromoPacks, AGameListedTwiceIsFetchedOnce) {
    // The first entry wins, even though the second has the higher version.
    EXPECT_EQ(fetch(std::nullopt, R"({"data": [{"name": "a", "version": 1}, {"name": "a", "version": 2}]})"),
              (Packs{{"a", 1}}));
}

TEST(PromoPacks, BrokenTextsAreRefused) {
    const std::string good = R"({"data": [{"name": "a", "version": 1, "awaysShow": 0}]})";
    // A missing awaysShow is refused once there is a good kept text, although a first start
    // accepts it.
    const struct {
        std::optional<std::string> kept;
        std::string fresh;
    } cases[] = {
        {std::nullopt, ""},
        {std::nullopt, R"({"nodata": 1})"},
        {std::nullopt, R"({"data": []})"},
        {std::nullopt, R"({"data": [{"name": "a"}]})"},
        {std::nullopt, R"({"data": [{"name": "../a", "version": 1}]})"},
        {good, "not json"},
        {good, R"({"data": [{"name": "a", "version": 2}]})"},
        {good, R"({"data": [{"version": 2, "awaysShow": 0}]})"},
        {good, R"({"data": 5})"},
    };
    for (const auto& c : cases) EXPECT_FALSE(packsToFetch(c.kept, c.fresh)) << c.fresh;
}

TEST(PromoPacks, AKeptTextThatIsDamagedCountsAsNone) {
    const std::string fresh = R"({"data": [{"name": "a", "version": 1, "awaysShow": 0},
                                           {"name": "b", "version": 2, "awaysShow": 0}]})";
    // The 9 cuts the last text just before its bracket.
    for (const std::string& kept : std::vector<std::string>{
             "", "not json", R"({"nodata": 1})", R"({"data": []})", R"({"data": [{"version": 1}]})",
             R"({"data": [{"name": "b"}]})", std::string(R"({"data": [)", 9)}) {
        EXPECT_EQ(fetch(kept, fresh), (Packs{{"a", 1}, {"b", 2}})) << kept;
    }
}

TEST(PromoPacks, TheAddressTurnsBlanksIntoUnderscores) {
    // A base address with or without its final slash gives the same single slash.
    EXPECT_EQ(packAddress("https://example.test/pushad", "Sky Hop", 4), "https://example.test/pushad/Sky_Hop_v4.zip");
    EXPECT_EQ(packAddress("https://example.test/pushad/", "a", 1), "https://example.test/pushad/a_v1.zip");
    EXPECT_EQ(withFinalSlash(""), "");
}

}  // namespace
}  // namespace promo
