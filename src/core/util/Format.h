#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace core {

/// A value for one marker of a translated text: a number for "%d", a text for "%s".
struct MarkerValue {
    MarkerValue(int number) : marker('d'), text(std::to_string(number)), number(number) {}
    MarkerValue(std::string_view value) : marker('s'), text(value) {}
    MarkerValue(const std::string& value) : marker('s'), text(value) {}
    MarkerValue(const char* value) : marker('s'), text(value) {}

    char marker;
    std::string text;
    int number = 0;
};

/// Which of a word's forms goes with a number in the language shown, counted from 0 in the order that its texts give
/// them. English's (1 and the rest) until set.
void setPluralRule(std::function<int(int number)> rule);

/// Fills the markers of a text that comes from a table: `fillMarkers("%s: level %d", {title, 7})`.
/// Each "%d" takes the next number and each "%s" the next text, so a translation may reorder the two kinds.
/// "%{coin|coins}" is the form of a word for the last number filled before it, or for the next one when none came
/// before, as the plural rule picks it; a rule's form beyond those given is the last one.
/// "%%" is a percent sign. A marker of any other kind, or one with no value left, stays as plain text.
std::string fillMarkers(std::string_view text, std::initializer_list<MarkerValue> values);

}  // namespace core
