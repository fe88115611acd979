/*
 * Pins down the small text, number and date helpers with tables of inputs and results. The tests
 * stress the edges: empty input, values beyond a type's range, unfinished quotes or markers, and
 * clocks that go backwards. They work in memory and need no fixture, though the plural rule set in
 * one of them is process-wide.
 */
#include <cfloat>
#include <climits>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/util/CalendarDay.h"
#include "core/util/CommUtils.h"
#include "core/util/CommonUtil.h"
#include "core/util/Format.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

TEST(Splitting, OneRuleDropsEmptyPiecesAndTheOtherKeepsAndTrimsThem) {
    // Each character of the second argument separates by itself, and blanks stay as they are.
    EXPECT_THAT(CommUtils::split("|1^ 2||3^", "^|"), ElementsAre("1", " 2", "3"));
    EXPECT_THAT(CommUtils::split(",,,", ","), IsEmpty());
    EXPECT_THAT(CommUtils::split("a,b", ""), ElementsAre("a,b"));

    // Here only one leading blank is taken off a piece, so "\t b" keeps its space.
    EXPECT_THAT(CommonUtil::StringSplitString("a, ,\t b,", ","), ElementsAre("a", "", " b", ""));
    EXPECT_THAT(CommonUtil::StringSplitString("a,b", ""), ElementsAre("a,b"));
    // Pieces are read as real numbers, then cut and clamped: -1e30 gives INT_MIN, where its
    // leading digits alone would give -1. The empty piece after the last "#" counts as 0.
    EXPECT_THAT(CommonUtil::StringSplitInt("3#2.9#-1e30#", "#"), ElementsAre(3, 2, INT_MIN, 0));
    EXPECT_THAT(CommonUtil::StringSplitInt("", "#"), IsEmpty());
    // Only "\r\n" ends a line, so a lone "\n" stays inside it, and text after the last line end is
    // dropped.
    EXPECT_THAT(CommonUtil::SplitLines("a\nb\r\n\r\nunended"), ElementsAre("a\nb", ""));
}

// A quote opens a quoted cell only as the cell's first character: after a blank it is plain text,
// and the comma behind it splits again. Within quotes a doubled quote stands for one.
TEST(Splitting, QuotedCellsKeepTheirCommasAndQuotes) {
    const std::pair<const char*, Texts> cases[] = {
        {R"(a,"b, c",d)", {"a", "b, c", "d"}},
        {R"("say ""hi"", then",)", {R"(say "hi", then)", ""}},
        {R"(a, "b,c)", {"a", R"("b)", "c"}},
        {R"(a,"never closed,b)", {"a", "never closed,b"}},
        {R"(")", {""}},
        {R"("""")", {""}},
        {"", {}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(CommonUtil::CsvStringSplit(line), cells) << line;
    EXPECT_EQ(CommonUtil::StringParseNewLine(R"(a\r\nb\n)"), "a\r\nb\\n");
}

TEST(Numbers, ReadAsTheirLeadingDigitsAndClamp) {
    // Reading stops at the first character that doesn't fit, so "0x10" gives 0 and "-1.9" gives
    // -1. Only one sign is accepted.
    const std::pair<const char*, int> whole[] = {{"12abc", 12},
                                                 {" +7", 7},
                                                 {"0x10", 0},
                                                 {"-1.9", -1},
                                                 {"", 0},
                                                 {"+-3", 0},
                                                 {"2147483648", INT_MAX},
                                                 {"-99999999999999999999", INT_MIN}};
    for (const auto& [text, value] : whole) EXPECT_EQ(CommUtils::stringToInt(text), value) << text;

    // Written infinities and "nan" become 0, while a number too large for a float is clamped to
    // the largest one.
    const std::pair<const char*, float> real[] = {{"1.5x", 1.5F}, {"1e3", 1000}, {"-.5", -0.5F},      {"nan", 0},
                                                  {"-inf", 0},    {"1e-999", 0}, {"-1e999", -FLT_MAX}};
    for (const auto& [text, value] : real) EXPECT_EQ(CommUtils::stringToFloat(text), value) << text;
    EXPECT_EQ(CommUtils::floatToString(1e6F), "1e+06");
    EXPECT_EQ(CommUtils::floatToString(3.14159265F), "3.14159");
}

TEST(Texts, ReplacingEndsEvenWhenThePatternComesBack) {
    // Text just put in is not searched again, otherwise "a" to "aa" would never end.
    EXPECT_EQ(CommUtils::replaceString("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(CommUtils::replaceString("abab", "ab", "X"), "XbXb");
    EXPECT_EQ(CommUtils::replaceString("aaa", "a", ""), "");
    EXPECT_EQ(CommUtils::replaceString("abc", "", "X"), "abc");
}

TEST(Texts, ClockTimesShowHoursOnlyFromOneHourOn) {
    EXPECT_EQ(CommUtils::getTime(3599), "59:59");
    EXPECT_EQ(CommUtils::getTime(3725), "01:02:05");
    EXPECT_EQ(CommUtils::getTime(360000), "100:00:00");
    EXPECT_EQ(CommUtils::getTimeWithHours(59), "00:00:59");
    // Minutes round up: 61 seconds are a second minute begun.
    EXPECT_EQ(CommUtils::convertSecondToMinute("61"), "2");
}

TEST(Markers, AWordTakesTheFormOfItsNumber) {
    // The rule returns the index of the form to use, 0 for the first. In "%s: %{level|levels} %d"
    // the word comes before its number, so the number has to be looked up ahead.
    core::setPluralRule([](int number) { return number == 1 ? 0 : 1; });
    const std::tuple<const char*, int, const char*> cases[] = {
        {"%d %{level|levels} of %s", 1, "1 level of a"},
        {"%d %{level|levels} of %s", 2, "2 levels of a"},
        {"%s: %{level|levels} %d", 1, "a: level 1"},
        {"%{coin|coins}", 5, "coins"},
        {"%d %{one}", 5, "5 one"},
        {"%d %{unclosed", 5, "5 %{unclosed"},
    };
    for (const auto& [text, number, filled] : cases) EXPECT_EQ(core::fillMarkers(text, {"a", number}), filled);
    EXPECT_EQ(core::fillMarkers("%s %{coin|coins}", {"a"}), "a %{coin|coins}") << "no number to count by";
}

TEST(Markers, WrongAndSurplusOnesStayPlainText) {
    // Arguments are matched by kind, not by position: "%d" takes the 7 even when it comes before
    // "%s". The "%d" inside the inserted "a%d" must not be filled in turn.
    const std::pair<const char*, const char*> cases[] = {
        {"%s: level %d", "a%d: level 7"}, {"%d in %s", "7 in a%d"},    {"%d %d %s %s", "7 %d a%d %s"},
        {"%n %x %5d", "%n %x %5d"},       {"%d%% %%d 5%", "7% %d 5%"},
    };
    for (const auto& [text, filled] : cases) EXPECT_EQ(core::fillMarkers(text, {"a%d", 7}), filled);
}

TEST(Calendar, ADayIsNewOnlyWhenLaterByTheCalendarAcrossYearEndsAndClocksSetBack) {
    using core::CalendarDay;
    // A default day means that none is recorded yet. Days of the year count from 0, so 364 is the
    // last day of 2026.
    constexpr CalendarDay kNone{};
    constexpr CalendarDay kNewYearsEve2026{126, 364};
    constexpr CalendarDay kNewYearsDay2027{127, 0};
    constexpr CalendarDay kJanuaryThird2027{127, 2};
    struct Case {
        CalendarDay today, last, seenBefore;
        bool newDay;
        CalendarDay seenAfter;
    };
    const Case cases[] = {
        {kNewYearsEve2026, kNone, kNone, true, kNone},
        {kNewYearsEve2026, kNewYearsEve2026, kNone, false, kNone},
        {kNewYearsDay2027, kNewYearsEve2026, kNone, true, kNone},
        {{127, 10}, {126, 200}, kNone, true, kNone},
        // The clock set back across the year's end, or by a year to a later day of that year: no day begins.
        {kNewYearsEve2026, kNewYearsDay2027, kNone, false, kNewYearsEve2026},
        {{126, 300}, {127, 5}, kNone, false, {126, 300}},
        // Put right after standing ahead: the day after the earliest day seen begins one.
        {kNewYearsEve2026, kJanuaryThird2027, kNewYearsEve2026, false, kNewYearsEve2026},
        {kNewYearsDay2027, kJanuaryThird2027, kNewYearsEve2026, true, kNewYearsEve2026},
        {{126, 100}, kJanuaryThird2027, kNewYearsEve2026, false, {126, 100}},
    };
    for (const Case& c : cases) {
        // isNewDay also updates the earliest day seen while the clock stands behind the last one.
        // With January 3 as last and December 31 as seen, January 1 is new because it is later
        // than the seen day, though still before the last.
        CalendarDay seen = c.seenBefore;
        const std::string name =
            fmt::format("{}/{} after {}/{}", c.today.year, c.today.dayOfYear, c.last.year, c.last.dayOfYear);
        EXPECT_EQ(core::isNewDay(c.today, c.last, seen), c.newDay) << name;
        EXPECT_EQ(seen, c.seenAfter) << name;
    }
}

}  // namespace
