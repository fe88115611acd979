#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assetc/source/Fault.h"

namespace assetc {

struct SourceFile;

/// A text, a list or an ordered map that remembers where it was written. It never changes and is cheap to copy.
class Value {
public:
    struct Entry;

    /// The empty text, which stands for "not given".
    Value() = default;
    Value(std::string text, Where where) : m_text(std::move(text)), m_where(std::move(where)) {}
    static Value list(std::vector<Value> items, Where where);
    static Value map(std::vector<Entry> entries, Where where);

    static Value parseYaml(const SourceFile& source);

    bool isList() const { return m_items != nullptr; }
    bool isMap() const { return m_entries != nullptr; }
    bool isText() const { return !isList() && !isMap(); }
    bool given() const { return !isText() || !m_text.empty(); }
    bool is(std::string_view text) const { return isText() && m_text == text; }
    /// False for nothing, "0", "false" and "none".
    bool truth() const { return given() && !is("0") && !is("false") && !is("none"); }

    /// Faults unless this is a text.
    const std::string& text() const;
    /// A list's items. Nothing has none, and anything else is its own single item.
    std::vector<Value> items() const;
    /// A map's entries. Nothing has none; anything else is a fault.
    const std::vector<Entry>& entries() const;
    /// A map's value for the key, or nothing.
    const Value& operator[](std::string_view key) const;

    const Where& where() const { return m_where; }

private:
    std::string m_text;
    std::shared_ptr<const std::vector<Value>> m_items;
    std::shared_ptr<const std::vector<Entry>> m_entries;
    Where m_where;
};

struct Value::Entry {
    Value key;
    Value value;
};

}  // namespace assetc
