#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assetc/art/Drawing.h"
#include "assetc/art/Xml.h"
#include "assetc/source/Scope.h"

namespace assetc {

/// Turns art that uses parts, icons, loops and variables into plain SVG.
class SvgExpander {
public:
    using Visit = std::function<void(const XmlNode&, const Scope&)>;

    /// Makes a `<part>` usable everywhere. It must outlive the expander.
    void define(const XmlNode& part);

    /// Visits the children of `parent`, with `<for>`, `<let>` and `<if>` carried out.
    static void forEachChild(const XmlNode& parent, const Scope& scope, const Visit& visit);

    /// The SVG for the children of `parent`, in a picture whose middle is `center`.
    std::string expand(const XmlNode& parent, const Scope& scope, Vec2 center) const;

private:
    struct Context {
        Vec2 center;
        std::string slot;
        int depth = 0;
    };

    std::string children(const XmlNode& parent, const Scope& scope, const Context& context) const;
    std::string element(const XmlNode& node, const Scope& scope, const Context& context) const;
    std::string usePart(const XmlNode& part, const XmlNode& use, const Scope& scope, const Context& context) const;

    std::map<std::string, const XmlNode*> m_parts;
};

}  // namespace assetc
