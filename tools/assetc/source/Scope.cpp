#include "assetc/source/Scope.h"

#include "assetc/source/Expression.h"

namespace assetc {
namespace {

constexpr int kLongestRange = 10000;

/// Where the variable or bracketed expression that begins at `start` ends; `start` if there is none.
std::size_t referenceEnd(const Value& value, std::size_t start) {
    const std::string& text = value.text();
    if (text[start] != '(') return start + nameLength(std::string_view(text).substr(start));
    int depth = 0;
    for (std::size_t at = start; at < text.size(); ++at) {
        if (text[at] == '(') ++depth;
        if (text[at] == ')' && --depth == 0) return at + 1;
    }
    throw Fault(value.where(), "'{}' lacks a ')'; inside {{}} or [], quote an expression that holds a comma", text);
}

std::vector<Value> loopItems(const Value& items) {
    const auto dots = items.isText() ? items.text().find("..") : std::string::npos;
    if (dots == std::string::npos) return items.items();
    const int first = toInt({items.text().substr(0, dots), items.where()});
    const int last = toInt({items.text().substr(dots + 2), items.where()});
    if (last - first > kLongestRange) throw Fault(items.where(), "the range {} is too long", items.text());
    std::vector<Value> numbers;
    for (int i = first; i <= last; ++i) numbers.emplace_back(std::to_string(i), items.where());
    return numbers;
}

}  // namespace

const Value* Scope::find(std::string_view name) const {
    if (const auto found = m_variables.find(name); found != m_variables.end()) return &found->second;
    return m_outer ? m_outer->find(name) : nullptr;
}

Value Scope::substitute(const Value& value) const {
    if (value.isText()) return substituteText(value);
    if (value.isList()) {
        std::vector<Value> items = value.items();
        for (Value& item : items) item = substitute(item);
        return Value::list(std::move(items), value.where());
    }
    std::vector<Value::Entry> entries;
    for (const auto& [key, item] : value.entries()) entries.push_back({substitute(key), substitute(item)});
    return Value::map(std::move(entries), value.where());
}

Value Scope::substituteText(const Value& value) const {
    const std::string& text = value.text();
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text[at] == '$' ? referenceEnd(value, at + 1) : at + 1;
        if (end == at + 1) {
            result += text[at];
            at += text.compare(at, 2, "$$") == 0 ? 2 : 1;
            continue;
        }
        const Value found = evaluate({text.substr(at + 1, end - at - 1), value.where()}, *this);
        if (at == 0 && end == text.size()) return found;
        if (!found.isText()) throw Fault(value.where(), "'{}' puts a list or map inside a text", text);
        result += found.text();
        at = end;
    }
    return {std::move(result), value.where()};
}

void Scope::let(const Value& variables) {
    for (const auto& [name, value] : variables.entries()) set(name.text(), substitute(value));
}

void Scope::repeat(const Value& loops, const std::function<void(const Scope&)>& body) const {
    if (!loops.given()) return body(*this);
    int index = 0;
    repeatFrom(loops, 0, index, body);
}

void Scope::repeatFrom(const Value& loops, std::size_t depth, int& index,
                       const std::function<void(const Scope&)>& body) const {
    Scope inner(this);
    if (depth == loops.entries().size()) {
        inner.set("index", {std::to_string(index++), loops.where()});
        return body(inner);
    }
    const auto& [name, items] = loops.entries()[depth];
    for (const Value& item : loopItems(substitute(items))) {
        inner.set(name.text(), item);
        inner.repeatFrom(loops, depth + 1, index, body);
    }
}

}  // namespace assetc
