/*
 * Builds an XmlNode tree from GLib's markup parser, whose callbacks share a stack of open
 * elements. A start tag pushes a node, text is added to the top one, and an end tag moves the
 * finished node into its parent. The bottom entry stands for the file and collects the outermost
 * element, which parse returns.
 */
#include "assetc/art/Xml.h"

#include <glib.h>

namespace assetc {
namespace {

/// The elements that are open, under one that stands for the file.
using OpenElements = std::vector<XmlNode>;

Where placeOf(GMarkupParseContext* context, const OpenElements& open) {
    int line = 0;
    int column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    // The parser counts a line as soon as it sees the break before it.
    return open.front().where.atLine(column == 1 && line > 1 ? line - 1 : line);
}

void onStart(GMarkupParseContext* context, const char* tag, const char** names, const char** values, void* data,
             GError**) {
    auto& open = *static_cast<OpenElements*>(data);
    const Where where = placeOf(context, open);
    std::vector<Value::Entry> attributes;
    // Names and values are parallel arrays that end with a null pointer, so one test stops both.
    for (; *names; ++names, ++values) attributes.push_back({{*names, where}, {*values, where}});
    open.push_back({tag, Value::map(std::move(attributes), where), {}, {}, where});
}

void onEnd(GMarkupParseContext*, const char*, void* data, GError**) {
    auto& open = *static_cast<OpenElements*>(data);
    // The node is moved out before pop_back destroys its place on the stack. The file's entry
    // stays below, so there is a parent even for the outermost element.
    XmlNode closed = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(closed));
}

void onText(GMarkupParseContext*, const char* text, gsize length, void* data, GError**) {
    XmlNode& parent = static_cast<OpenElements*>(data)->back();
    const std::string words(text, length);
    // Blank text between tags is dropped, but other text keeps its surrounding spaces. It takes
    // the place of its parent.
    if (!split(words).empty()) parent.children.push_back({{}, {}, words, {}, parent.where});
}

}  // namespace

XmlNode XmlNode::parse(const SourceFile& source) {
    OpenElements open(1);
    // Must be set before parsing, because placeOf derives the places of nodes and faults from this
    // entry.
    open.front().where = source.where;
    // The context keeps a pointer to this struct, so it has to live as long as the context does.
    const GMarkupParser parser{onStart, onEnd, onText, nullptr, nullptr};
    g_autoptr(GMarkupParseContext) context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call is needed to notice input that stops early, such as an element left open.
    if (!g_markup_parse_context_parse(context, source.text.data(), std::ssize(source.text), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        throw Fault(placeOf(context, open), "{}", error->message);
    }
    if (open.front().children.size() != 1) throw Fault(source.where, "expected one outermost element");
    return std::move(open.front().children.front());
}

const Value& XmlNode::required(std::string_view attribute) const {
    const Value& value = attributes[attribute];
    if (!value.given()) throw Fault(where, "<{}> needs '{}'", tag, attribute);
    return value;
}

std::string escapeXml(std::string_view text) {
    g_autofree char* escaped = g_markup_escape_text(text.data(), std::ssize(text));
    // The result is copied into a std::string before g_autofree releases GLib's buffer.
    return escaped;
}

}  // namespace assetc
