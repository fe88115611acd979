#pragma once

#include <map>
#include <string>

#include "assetc/source/Value.h"

namespace assetc {

/// Components and motions by name: the kit's, or one file's on top of the kit's.
class Library {
public:
    explicit Library(const Library* outer = nullptr) : m_outer(outer) {}

    /// Takes the `components` and `motions` of a file.
    void add(const Value& file);

    /// An unknown name is a fault.
    const Value& component(const Value& name) const { return find("component", name); }
    const Value& motion(const Value& name) const { return find("motion", name); }

private:
    const Value& find(const std::string& kind, const Value& name) const;

    const Library* m_outer;
    std::map<std::pair<std::string, std::string>, Value::Entry> m_definitions;  ///< by kind and name
};

}  // namespace assetc
