/*
 * Evaluates the expressions of the source files: arithmetic with percentages, comparisons,
 * conditions, colours, variables and a few functions. The Evaluator has one method for each level
 * of precedence, and each calls the next tighter one, down to single terms. Intermediate results
 * are Values that hold text, so numbers pass through amountText and plainAmount between steps. A
 * flag tells whether the branch being parsed counts; when it does not, the syntax is still checked
 * but lookups and arithmetic are skipped. The conversions at the end call back into the evaluator
 * when a text is not yet a plain number.
 */
#include "assetc/source/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "assetc/source/Scope.h"
#include "base/Random.h"

namespace assetc {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

/// Takes a decimal number off the front of the text.
std::optional<double> takeNumber(std::string_view& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parser also accepts words such as "inf" and "nan", which are turned down here. On
    // failure the text stays as it was.
    if (error != std::errc() || !std::isfinite(number)) return {};
    text.remove_prefix(end - text.data());
    return number;
}

/// Reads the forms that `amountText` writes.
std::optional<Amount> plainAmount(std::string_view text) {
    const auto first = takeNumber(text);
    if (!first) return {};
    if (text.empty()) return Amount{0, *first};
    if (text == "%") return Amount{*first, 0};
    if (!text.starts_with("%+") && !text.starts_with("%-")) return {};
    // The number parser takes a leading minus but no plus, so only the plus is dropped: "50%+8"
    // leaves "8", and "50%-8" leaves "-8".
    text.remove_prefix(text[1] == '+' ? 2 : 1);
    const auto second = takeNumber(text);
    if (!second || !text.empty()) return {};
    return Amount{*first, *second};
}

// Rounds to six decimals, which hides binary noise: 0.1 + 0.2 becomes "0.3". As each step of an
// expression passes through here, 1/3 goes on as 0.333333. Adding 0.0 turns a negative zero into a
// plain one.
std::string amountText(Amount amount) {
    const auto tidy = [](double number) { return std::round(number * 1e6) / 1e6 + 0.0; };
    if (amount.percent == 0) return fmt::format("{}", tidy(amount.offset));
    return fmt::format("{}%{:+}", tidy(amount.percent), tidy(amount.offset));
}

using Unary = double (*)(double);
// Angles are in degrees. The root of a negative number is not a number, which result reports as a
// fault. The seed of random is rounded to thousandths, so 0.5 becomes 500.
const std::map<std::string_view, Unary> kUnaryFunctions = {
    {"sin", [](double x) { return std::sin(x * kDegree); }},
    {"cos", [](double x) { return std::cos(x * kDegree); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"random", [](double seed) -> double { return Random(std::lround(seed * 1000)).real(); }},
};

using Binary = double (*)(double, double);
const std::map<std::string_view, Binary> kBinaryFunctions = {
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
    {"atan2", [](double y, double x) { return std::atan2(y, x) / kDegree; }},
};

/// Evaluates as it parses, by recursive descent from the loosest operator to the tightest.
class Evaluator {
public:
    // Keeps a view of the source's text and references to both arguments, so these must outlive
    // the evaluator.
    Evaluator(const Value& source, const Scope& scope) : m_source(source), m_rest(source.text()), m_scope(scope) {}

    Value run() {
        Value result = choice();
        skipBlanks();
        // Catches what no rule has consumed, such as the second "<" in "1 < 2 < 3", since a
        // comparison does not chain.
        if (!m_rest.empty()) fault(fmt::format("unexpected '{}'", m_rest));
        return result;
    }

private:
    using Rule = Value (Evaluator::*)();

    // Both branches are parsed, as that is the only way to find where they end, but just the
    // chosen one is live. Calling itself for the second branch lets "a ? b : c ? d : e" group to
    // the right.
    Value choice() {
        Value test = either();
        if (!take("?")) return test;
        const Value yes = parseIf(test.truth(), &Evaluator::choice);
        expect(":");
        const Value no = parseIf(!test.truth(), &Evaluator::choice);
        return test.truth() ? yes : no;
    }

    // Yields an operand, not a flag: the first one that is true, or else the last. "0 or 5" is 5.
    // An operand after a true one is parsed but not evaluated.
    Value either() {
        Value left = both();
        while (takeWord("or")) {
            const Value right = parseIf(!left.truth(), &Evaluator::both);
            if (!left.truth()) left = right;
        }
        return left;
    }

    // The counterpart of either: yields the first operand that is false, or else the last.
    Value both() {
        Value left = comparison();
        while (takeWord("and")) {
            const Value right = parseIf(left.truth(), &Evaluator::comparison);
            if (left.truth()) left = right;
        }
        return left;
    }

    Value comparison() {
        // Applies to the whole comparison that follows, so "not a == b" means "not (a == b)".
        if (takeWord("not")) return flag(!comparison().truth());
        const Value left = sum();
        if (take("==")) return flag(equal(left, sum()));
        if (take("!=")) return flag(!equal(left, sum()));
        // The two-character operators are tried before "<" and ">", which would otherwise match
        // their first character and leave the "=" behind.
        if (take("<=")) return flag(number(left) <= number(sum()));
        if (take(">=")) return flag(number(left) >= number(sum()));
        if (take("<")) return flag(number(left) < number(sum()));
        if (take(">")) return flag(number(left) > number(sum()));
        return left;
    }

    Value sum() {
        for (Value left = product();;) {
            if (take("+")) {
                left = result(amount(left) + amount(product()));
            } else if (take("-")) {
                left = result(amount(left) - amount(product()));
            } else {
                return left;
            }
        }
    }

    Value product() {
        for (Value left = signedTerm();;) {
            if (take("*")) {
                const Value right = signedTerm();
                // One side at most may be a percentage: "50% * 2" and "2 * 50%" both give 100%,
                // while "50% * 50%" is a fault from toNumber.
                left = result(amount(left).percent != 0 ? amount(left) * number(right) : amount(right) * number(left));
            } else if (take("/")) {
                // Dividing by zero gives a value that is not finite, which result reports when the
                // branch is live.
                left = result(amount(left) * (1 / number(signedTerm())));
            } else if (takeWord("div")) {
                left = result(std::floor(number(left) / number(signedTerm())));
            } else if (takeWord("mod")) {
                const double divisor = number(signedTerm());
                // The result takes the sign of the divisor: -1 mod 5 is -1 - 5 * -1 = 4. The word
                // is needed because "%" marks percentages.
                left = result(number(left) - divisor * std::floor(number(left) / divisor));
            } else {
                return left;
            }
        }
    }

    Value signedTerm() {
        // The sign covers the term with its suffixes, so "-a[0]" negates the item.
        if (take("-")) return result(amount(signedTerm()) * -1);
        if (take("+")) return signedTerm();
        for (Value value = term();;) {
            if (take("[")) {
                value = member(value, choice().text());
                expect("]");
            } else if (take(".")) {
                value = member(value, takeAlphanumeric());
            } else {
                return value;
            }
        }
    }

    Value term() {
        if (take("(")) {
            Value inner = choice();
            expect(")");
            return inner;
        }
        if (take("'")) {
            // Without a closing quote this takes the whole rest, and the expect below then reports
            // the missing one.
            const std::string words(m_rest.substr(0, m_rest.find('\'')));
            m_rest.remove_prefix(words.size());
            expect("'");
            return text(words);
        }
        if (take("#")) return text("#" + takeAlphanumeric());
        // The "$" before a variable is optional, so "$size" and "size" are the same.
        take("$");
        if (nameLength(m_rest) > 0) return named(takeAlphanumeric());
        const auto literal = takeNumber(m_rest);
        if (!literal) fault("a value is missing");
        return take("%") ? result(Amount{*literal, 0}) : result(*literal);
    }

    Value named(const std::string& name) {
        if (take("(")) {
            std::vector<Value> arguments{choice()};
            while (take(",")) arguments.push_back(choice());
            expect(")");
            // The arguments are parsed in either case to move past them, but a function in a
            // branch not taken is never called, so even an unknown one passes there.
            return m_live ? call(name, arguments) : Value();
        }
        // A text is copied with the place of this expression, so later faults point here. Lists
        // and maps are passed on whole for member to look into. The scope comes before the words
        // true and false, so a variable may replace them.
        if (const Value* value = m_scope.find(name)) return value->isText() ? text(value->text()) : *value;
        if (name == "true" || name == "false") return text(name);
        if (m_live) fault(fmt::format("unknown variable '{}'", name));
        return {};
    }

    Value call(const std::string& name, const std::vector<Value>& given) const {
        const std::size_t count = given.size();
        if (count == 1 && kUnaryFunctions.contains(name)) return result(kUnaryFunctions.at(name)(number(given[0])));
        if (count == 2 && kBinaryFunctions.contains(name)) {
            return result(kBinaryFunctions.at(name)(number(given[0]), number(given[1])));
        }
        if (count == 1 && name == "len") return result(given[0].items().size());
        if (count == 2 && name == "shade") {
            // The same as mix with black as its first colour.
            return text(hexText(Color::black().mixed(color(given[0]), number(given[1]))));
        }
        if (count == 3 && name == "mix") return text(hexText(color(given[0]).mixed(color(given[1]), number(given[2]))));
        fault(fmt::format("no function '{}' takes {} values", name, count));
    }

    Value member(const Value& owner, const std::string& key) const {
        if (!m_live) return {};
        if (owner.isMap()) return owner[key];
        const auto items = owner.items();
        // The key may itself be arithmetic; it is rounded to a whole number, and items count from
        // 0.
        const int index = toInt(text(key));
        if (index < 0 || index >= std::ssize(items)) fault(fmt::format("no item {} among {}", index, items.size()));
        return items[index];
    }

    /// Parses a branch; one that is not taken may hold anything that is well formed.
    Value parseIf(bool taken, Rule rule) {
        // A branch is live only if the one around it is too, so nothing inside a skipped branch
        // can switch evaluation back on. The flag is restored afterwards for the text that
        // follows.
        const bool wasLive = std::exchange(m_live, m_live && taken);
        Value value = (this->*rule)();
        m_live = wasLive;
        return value;
    }

    // Compares as numbers when both sides are plain amounts, so "1.0" equals "1"; otherwise the
    // texts must match exactly.
    static bool equal(const Value& left, const Value& right) {
        const auto a = plainAmount(left.text());
        const auto b = plainAmount(right.text());
        return a && b ? a->percent == b->percent && a->offset == b->offset : left.text() == right.text();
    }

    Color color(const Value& value) const {
        // A text may name a variable that holds the colour; if there is none, the text itself is
        // read.
        const Value* named = m_scope.find(value.text());
        std::string hex = named ? named->text() : value.text();
        // Doubles each digit of the short form: "#abc" becomes "aabbcc", which parseHex accepts
        // without the "#".
        if (hex.size() == 4 && hex[0] == '#') hex = {hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
        if (const auto parsed = parseHex(hex)) return *parsed;
        fault(fmt::format("'{}' is not a colour", value.text()));
    }

    // In a skipped branch the operands may be empty, so they are not read and count as zero.
    Amount amount(const Value& value) const { return m_live ? toAmount(operand(value)) : Amount{}; }
    double number(const Value& value) const { return m_live ? toNumber(operand(value)) : 0; }

    /// Keeps a text that stands for itself, such as "'a'+1", from being evaluated for ever.
    const Value& operand(const Value& value) const {
        if (value.isText() && value.text().find_first_of("'#") != std::string::npos) fault("arithmetic on a text");
        return value;
    }

    Value text(std::string words) const { return {std::move(words), m_source.where()}; }
    Value flag(bool truth) const { return text(truth ? "1" : "0"); }
    Value result(double number) const { return result(Amount{0, number}); }
    Value result(Amount amount) const {
        // Skipped branches work with zeros, so a division there would give a false alarm without
        // the test of the flag.
        if (m_live && !std::isfinite(amount.percent + amount.offset)) fault("the result is not a number");
        return text(amountText(amount));
    }

    // When only blanks are left the search finds nothing and returns the largest size, which the
    // minimum cuts down to the whole rest.
    void skipBlanks() { m_rest.remove_prefix(std::min(m_rest.size(), m_rest.find_first_not_of(" \n"))); }

    bool take(std::string_view token) {
        skipBlanks();
        if (!m_rest.starts_with(token)) return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    bool takeWord(std::string_view word) {
        skipBlanks();
        // The whole name must match, so that a variable called "order" is not read as "or"
        // followed by "der".
        return nameLength(m_rest) == word.size() && take(word);
    }

    std::string takeAlphanumeric() {
        const auto end = std::ranges::find_if(m_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        std::string word(m_rest.begin(), end);
        m_rest.remove_prefix(word.size());
        return word;
    }

    void expect(std::string_view token) {
        if (!take(token)) fault(fmt::format("'{}' is missing", token));
    }

    [[noreturn]] void fault(const std::string& what) const {
        throw Fault(m_source.where(), "{} in '{}'", what, m_source.text());
    }

    const Value& m_source;
    std::string_view m_rest;
    const Scope& m_scope;
    bool m_live = true;
};

}  // namespace

Value evaluate(const Value& expression, const Scope& scope) {
    return Evaluator(expression, scope).run();
}

// A plain amount is read directly; other text is evaluated once without variables and must then be
// plain. So "2*3" gives 6, while a variable's name is a fault.
Amount toAmount(const Value& value) {
    if (const auto amount = plainAmount(value.text())) return *amount;
    if (const auto amount = plainAmount(evaluate(value, Scope()).text())) return *amount;
    throw Fault(value.where(), "'{}' is not a number", value.text());
}

double toNumber(const Value& value) {
    const Amount amount = toAmount(value);
    if (amount.percent != 0) throw Fault(value.where(), "'{}' cannot be a percentage here", value.text());
    return amount.offset;
}

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int toInt(const Value& value) {
    return static_cast<int>(std::lround(toNumber(value)));
}

std::optional<Color> parseHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // With exactly 6 or 8 characters the number always fits 32 bits. Stopping before the end means
    // that a character was not a hexadecimal digit.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end) return {};
    // In the long form the last two digits are the alpha: "11223380" is the colour 112233 with
    // alpha 0x80.
    return text.size() == 6 ? Color::hex(bits) : Color::hex(bits >> 8).withAlpha(bits & 0xff);
}

// Leaves out a full alpha, so an opaque colour has six digits; parseHex reads both forms back.
std::string hexText(Color color) {
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
    return color.a == 255 ? opaque : fmt::format("{}{:02x}", opaque, color.a);
}

// A name starts with a letter and goes on with letters, digits and underscores: "a_1+2" gives 3.
// Zero means that no name starts here.
std::size_t nameLength(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
    return std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }) - text.begin();
}

}  // namespace assetc
