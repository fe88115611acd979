#pragma once

#include <map>
#include <string>
#include <vector>

#include "assetc/art/Drawing.h"
#include "assetc/art/SvgExpander.h"
#include "assetc/pipeline/Job.h"
#include "assetc/tables/Csv.h"

namespace assetc {

/// Every picture of the game, read but not yet rendered.
class Art {
public:
    /// Takes `<art>` files and plain SVG files alike.
    Art(const std::vector<SourceFile>& sources, const Scope& globals);

    /// The frame or loose picture of that name; an unknown one is a fault.
    const Drawing& find(const Value& name) const;

    /// Changes with a picture's name, size or slice, but not with how it looks.
    const Fingerprint& outline() const { return m_outline; }

    /// The jobs refer to this object.
    Jobs jobs() const;

private:
    struct Sheet {
        Where where;
        std::vector<Drawing> frames;
    };

    void readCollection(const XmlNode& root, const SvgExpander& expander, const Scope& globals);
    void list(const std::vector<Drawing>& drawings, UniqueNames& names);

    std::map<std::string, Sheet> m_sheets;
    std::vector<Drawing> m_pictures;
    std::map<std::string, const Drawing*> m_byName;
    Fingerprint m_outline;
};

}  // namespace assetc
