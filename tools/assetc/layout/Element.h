#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetc/layout/Library.h"
#include "assetc/source/Scope.h"

namespace assetc {

/// A node with its components, loops and variables worked out. `size` has become `w` and `h`, and `at` has become
/// `atX` and `atY`.
struct Element {
    /// One entry of `play`, `props`, `animations` or `events`.
    struct Item {
        Value key;
        Value value;
        bool fromComponent = false;
    };

    /// The root of a layout or animation file.
    static Element expand(const Value& file, const Library& library, const Scope& fileScope);

    /// The attribute's value, or nothing.
    const Value& operator[](std::string_view attribute) const;
    bool has(std::string_view attribute) const { return attributes.contains(attribute); }
    const std::vector<Item>& items(std::string_view table) const;

    std::string name;
    Where where;
    std::map<std::string, Value, std::less<>> attributes;
    std::map<std::string, std::vector<Item>, std::less<>> tables;
    std::vector<Element> children;
    std::string slot;        ///< the path that further children go to
    bool inherited = false;  ///< made by a component, so its user may change it
};

/// Sets a definition's `params` in `scope`: to what `arguments` gives for each, or else to its default.
void bindParameters(const Value& definition, const std::function<Value(const std::string&)>& arguments, Scope& scope);
bool isParameter(const Value& definition, const std::string& name);

}  // namespace assetc
