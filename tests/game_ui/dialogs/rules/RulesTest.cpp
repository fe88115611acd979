/*
 * Checks the rules behind the dialogs as plain calls from text to value, without starting a game,
 * a store or a server. Where a rule has many cases they stand in a table, and a failing row prints
 * its input.
 */
#include <gmock/gmock.h>

#include "game_ui/dialogs/rules/CloudMetadata.h"
#include "game_ui/dialogs/rules/Identity.h"
#include "game_ui/dialogs/rules/Paragraphs.h"
#include "game_ui/net/json/Json.h"

namespace game_ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CloudMetadata, OnlyAPlainlyEmptyCopyMayBeReplacedUnasked) {
    using enum CloudMetadata::Verdict;
    // The 2 passed to verdict() below is the newest version that can be read, so version 3 is
    // TooNew. A missing version is accepted only beside zero coins and level. 4294967296 is 2 to
    // the power of 32 and would wrap to 0 in 32 bits, making a rich copy look empty.
    const std::pair<const char*, CloudMetadata::Verdict> cases[] = {
        {R"({"coin":"0","level":"0","cloudversion":"0"})", Empty},
        {R"({"coin":"0","level":"0"})", Empty},
        {R"({"coin":"0","level":"1","cloudversion":"2"})", Choose},
        {R"({"coin":" 12 coins","level":"3","cloudversion":"1"})", Choose},
        {R"({"coin":"0","level":"0","cloudversion":"3"})", TooNew},
        {R"({"coin":"5","level":"1"})", Unreadable},
        {R"({"coin":"many","level":"high","cloudversion":"1"})", Unreadable},
        {R"({"coin":"","level":"","cloudversion":"1"})", Unreadable},
        {R"({"coin":"4294967296","level":"0","cloudversion":"1"})", Unreadable},
        {R"({"coin":0,"level":0,"cloudversion":"1"})", Unreadable},
        {R"({"coin":"0","cloudversion":"9"})", Unreadable},
        {R"(["coin","level"])", Unreadable},
        {R"({"coin":"0","level":"0")", Unreadable},
        {"", Unreadable},
    };
    for (const auto& [text, verdict] : cases) EXPECT_EQ(CloudMetadata::parse(text).verdict(2), verdict) << text;
}

TEST(Paragraphs, ComeInTheByteOrderOfTheirNames) {
    // In byte order "10" comes before "2", hence a, b, c. The first of two equal names wins, and a
    // value that is empty or not a string is left out.
    EXPECT_THAT(readParagraphs(R"({"2":"c","1":"a","10":"b","1":"again","3":4,"4":""})"), ElementsAre("a", "b", "c"));
}

TEST(Paragraphs, AreNoneForAnythingButASoundObject) {
    // A million open brackets would exhaust the stack of a parser that calls itself for each
    // level.
    const std::string deep = R"({"1":)" + std::string(1'000'000, '[');
    for (const std::string& text : {deep, {R"(["a"])"}, {"7"}, {""}, {"{\"1\":\"\xff\xfe\"}"}, {"{\"1\":\"\xf0"}}) {
        EXPECT_THAT(readParagraphs(text), IsEmpty());
    }
    // Once closed, the same nesting is sound JSON: member 1 is skipped as it is no string, and
    // member 2 is still read.
    EXPECT_THAT(readParagraphs(deep + std::string(1'000'000, ']') + R"(,"2":"a"})"), ElementsAre("a"));
}

TEST(IdentityReply, PassesOnlyWithEveryMemberOfTheRightType) {
    using enum identity::Outcome;
    // RepCode may be absent, but if present it must be the number 200. For pi, false counts as a
    // value and null does not.
    const std::pair<const char*, identity::Outcome> cases[] = {
        {R"({"RepCode":200,"data":{"errcode":0,"result":{"pi":"x"}}})", Passed},
        {R"({"data":{"errcode":0,"result":{"pi":false}}})", Passed},
        {R"({"RepCode":500,"data":{"errcode":0,"result":{"pi":"x"}}})", ServiceFailed},
        {R"({"RepCode":"200","data":{"errcode":0,"result":{"pi":"x"}}})", ServiceFailed},
        {R"({"data":{"errcode":0,"result":{"pi":null}}})", Refused},
        {R"({"data":{"errcode":1,"result":{"pi":"x"}}})", Refused},
        {R"({"data":{"errcode":"0","result":{"pi":"x"}}})", Refused},
        {R"({"data":{"result":{"pi":"x"}}})", Refused},
        {R"({"data":{"errcode":0,"result":["pi"]}})", Refused},
        {R"({"data":7})", Refused},
        {"[]", Refused},
        {"<html>", Refused},
    };
    for (const auto& [text, outcome] : cases) {
        const rapidjson::Document reply = json::parse(text);
        EXPECT_EQ(identity::judgeReply(&reply), outcome) << text;
    }
    // A null pointer stands for no reply at all, which is a failure of the service; text that does
    // not parse is a refusal.
    EXPECT_EQ(identity::judgeReply(nullptr), ServiceFailed);
}

TEST(Identity, OnlyTheDigitsOfTheBirthDateAreKept) {
    EXPECT_EQ(identity::masked("11010119900307123X"), "******19900307****");
    // Six characters of three bytes each fill all 18 places, but none of those bytes is a digit,
    // so every place is starred.
    EXPECT_EQ(identity::masked("一二三四五六"), "******************");
    // The result has 18 places whatever the input: the seventh character is the first that may
    // show, and 11 stars make up the rest.
    EXPECT_EQ(identity::masked("1101011"), "******1***********");
}

TEST(Identity, NothingLeavesTheMachineWithoutTls) {
    EXPECT_EQ(identity::serviceUrl("id.example:8443"), "https://id.example:8443/verifyrealname/check");
    EXPECT_EQ(identity::serviceUrl("http://127.0.0.1:80"), "http://127.0.0.1:80/verifyrealname/check");
    // Here the part before the @ is user information and the real host follows it, so comparing
    // only the start of the text would allow plain http to another machine.
    EXPECT_THAT(identity::serviceUrl("http://127.0.0.1:80@id.example"), testing::StartsWith("https://"));
    EXPECT_THAT(identity::serviceUrl("http://id.example"), testing::StartsWith("https://"));
}

}  // namespace
}  // namespace game_ui
