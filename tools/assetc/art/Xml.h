#pragma once

#include <string>
#include <vector>

#include "assetc/source/SourceFile.h"
#include "assetc/source/Value.h"

namespace assetc {

/// An element, or with an empty tag the text between elements.
struct XmlNode {
    static XmlNode parse(const SourceFile& source);

    /// Faults when the attribute is missing.
    const Value& required(std::string_view attribute) const;

    std::string tag;
    Value attributes;  ///< a map
    std::string text;
    std::vector<XmlNode> children;
    Where where;
};

std::string escapeXml(std::string_view text);

}  // namespace assetc
