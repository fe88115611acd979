#include "assetc/source/Value.h"

#include <yaml-cpp/yaml.h>

#include "assetc/source/SourceFile.h"

namespace assetc {
namespace {

Value convert(const YAML::Node& node, const Where& near) {
    // The parser marks a missing value with the place of whatever follows it.
    if (node.IsNull()) return {"", near};
    const Where where = near.atLine(node.Mark().line + 1);
    if (node.IsScalar()) return {node.Scalar(), where};
    if (node.IsSequence()) {
        std::vector<Value> items;
        for (const auto& item : node) items.push_back(convert(item, where));
        return Value::list(std::move(items), where);
    }
    std::vector<Value::Entry> entries;
    for (const auto& entry : node) {
        const Value key = convert(entry.first, where);
        for (const auto& earlier : entries) {
            if (earlier.key.is(key.text())) throw Fault(key.where(), "'{}' is given twice", key.text());
        }
        entries.push_back({key, convert(entry.second, key.where())});
    }
    return Value::map(std::move(entries), where);
}

}  // namespace

Value Value::list(std::vector<Value> items, Where where) {
    Value value("", std::move(where));
    value.m_items = std::make_shared<const std::vector<Value>>(std::move(items));
    return value;
}

Value Value::map(std::vector<Entry> entries, Where where) {
    Value value("", std::move(where));
    value.m_entries = std::make_shared<const std::vector<Entry>>(std::move(entries));
    return value;
}

Value Value::parseYaml(const SourceFile& source) {
    try {
        return convert(YAML::Load(source.text), source.where);
    } catch (const YAML::Exception& error) {
        throw Fault(source.where.atLine(error.mark.line + 1), "{}", error.msg);
    }
}

const std::string& Value::text() const {
    if (!isText()) throw Fault(m_where, "expected a single value, not a {}", isList() ? "list" : "map");
    return m_text;
}

std::vector<Value> Value::items() const {
    if (isList()) return *m_items;
    return given() ? std::vector{*this} : std::vector<Value>{};
}

const std::vector<Value::Entry>& Value::entries() const {
    static const std::vector<Entry> kNone;
    if (isMap()) return *m_entries;
    if (given()) throw Fault(m_where, "expected a map, such as {{name: value}}");
    return kNone;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value kNothing;
    for (const auto& entry : entries()) {
        if (entry.key.is(key)) return entry.value;
    }
    return kNothing;
}

}  // namespace assetc
