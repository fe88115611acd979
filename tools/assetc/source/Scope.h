#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "assetc/source/Value.h"

namespace assetc {

/// The variables that a piece of source can see. The outer scope must outlive it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : m_outer(outer) {}

    void set(const std::string& name, Value value) { m_variables[name] = std::move(value); }
    const Value* find(std::string_view name) const;

    /// Replaces `$name` and `$(expression)` throughout. A text that is nothing else takes the result's own shape.
    Value substitute(const Value& value) const;

    /// Sets each variable of a map in turn, so that it may use those before it.
    void let(const Value& variables);

    /// Calls `body` for every combination of a map of variables to lists or ranges ("1..5"); once for no map.
    void repeat(const Value& loops, const std::function<void(const Scope&)>& body) const;

private:
    Value substituteText(const Value& value) const;
    void repeatFrom(const Value& loops, std::size_t depth, int& index,
                    const std::function<void(const Scope&)>& body) const;

    const Scope* m_outer;
    std::map<std::string, Value, std::less<>> m_variables;
};

}  // namespace assetc
