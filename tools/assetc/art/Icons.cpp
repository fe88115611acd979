/*
 * Looks up icons in the system's SVG font and places them in a drawing as paths. The font is
 * scanned as text for glyph names and outlines once, on first use, and the resulting map serves
 * all later lookups.
 */
#include "assetc/art/Icons.h"

#include "base/FileIO.h"

namespace assetc {
namespace {

constexpr const char* kIconFont = "/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg";
constexpr double kEm = 512;
constexpr double kMiddleAboveBaseline = 192;

/// The quoted value after the next `opening`, which leaves `at` behind it; empty when there is no more.
std::string nextAttribute(const std::string& font, std::string_view opening, std::size_t& at) {
    at = font.find(opening, at);
    if (at == font.npos) return {};
    const std::size_t start = at + opening.size();
    at = font.find('"', start);
    return font.substr(start, at - start);
}

std::map<std::string, std::string> readOutlines() {
    // Relies on each glyph giving its name before its outline, as the two searches take turns from
    // one position. The space in " d=" keeps attributes that merely end in d from matching.
    const auto font = file::read(kIconFont);
    if (!font) throw Fault(Where::in(kIconFont), "{}", font.error());
    std::map<std::string, std::string> outlines;
    for (std::size_t at = 0;;) {
        const std::string name = nextAttribute(*font, "glyph-name=\"", at);
        if (name.empty()) return outlines;
        outlines[name] = nextAttribute(*font, " d=\"", at);
    }
}

}  // namespace

const std::map<std::string, std::string>& iconOutlines() {
    // Initialisation of a local static is thread-safe, and one that throws is tried again at the
    // next call.
    static const auto kOutlines = readOutlines();
    return kOutlines;
}

std::string iconPath(const Value& name, double x, double y, double size, const std::string& attributes) {
    const auto outline = iconOutlines().find(name.text());
    if (outline == iconOutlines().end()) throw Fault(name.where(), "unknown icon '{}'", name.text());
    // The transforms apply from right to left: the glyph's middle moves to the origin, is scaled
    // with y flipped because font outlines point up, and then moves to (x, y). At size 64 the
    // scale is 0.125, so the glyph point (0, 448) lands on (x - 32, y - 32). `attributes` follows
    // "<g" directly and must bring its own leading space.
    return fmt::format(R"svg(<g{}><path transform="translate({} {}) scale({} {}) translate({} {})" d="{}"/></g>)svg",
                       attributes, x, y, size / kEm, -size / kEm, -kEm / 2, -kMiddleAboveBaseline, outline->second);
}

}  // namespace assetc
