/*
 * Reads art files into Drawings of plain SVG, answers lookups by picture name and makes the jobs
 * that render them. The constructor parses all files, collects their parts, expands each picture,
 * and only then indexes the names, because the index points into the finished lists. Frames are
 * grouped by sheet and each sheet becomes one job, while each loose picture has a job of its own.
 * Nothing is rendered until those jobs run, and they refer to the Art object, which must outlive
 * them.
 */
#include "assetc/art/Art.h"

#include <algorithm>

#include <fmt/format.h>

#include "assetc/art/Bitmap.h"
#include "assetc/art/Sheet.h"
#include "assetc/source/Expression.h"

namespace assetc {
namespace {

constexpr float kLongestSide = 8192;

/// One, two or four numbers, repeated to fill four.
std::array<float, 4> fourNumbers(const Value& value) {
    const auto words = split(value.text());
    // Three words are refused because 4 % 3 is 1, and five because 4 % 5 is 4. Two words
    // alternate: "8 4" becomes 8 4 8 4, which as a slice is 8 at left and right and 4 at top and
    // bottom.
    if (words.empty() || 4 % words.size() != 0) throw Fault(value.where(), "expected one, two or four numbers");
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = toNumber({words[i % words.size()], value.where()});
    return numbers;
}

Drawing blankDrawing(const Value& names, Size size, const Value& density) {
    Drawing drawing{split(names.text()), size, 1, {}, {}, names.where()};
    if (density.given()) drawing.density = toNumber(density);
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // The limit is on pixels, not units: a side of 4096 at density 2 is exactly 8192 and passes,
    // while 5000 at density 2 is refused.
    if (shorter <= 0 || drawing.density <= 0 || longer * drawing.density > kLongestSide) {
        throw Fault(drawing.where, "a picture cannot be {} x {} at density {}", size.width, size.height,
                    drawing.density);
    }
    return drawing;
}

// The aspect ratio is given up so that the view box fills the bitmap exactly, even where rounding
// to whole pixels changed its proportions. renderLoose counts on the text starting with "<svg ".
std::string document(const std::string& viewBox, const std::string& body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(preserveAspectRatio="none" viewBox="{}">{}</svg>)",
                       viewBox, body);
}

// Attributes are substituted with `outer`, which holds the loop's values. Density and trim fall
// back to the file's root element when the node has none of its own.
Drawing readFrame(const XmlNode& node, const XmlNode& root, const SvgExpander& expander, const Scope& outer) {
    const Value given = outer.substitute(node.attributes);
    const auto sides = fourNumbers(outer.substitute(node.required("size")));
    // Only the first two numbers count, so a size of "64" is a square of 64 x 64.
    const Size size(sides[0], sides[1]);
    const Value& density = given["density"].given() ? given["density"] : root.attributes["density"];
    Drawing drawing = blankDrawing(outer.substitute(node.required("name")), size, density);
    if (given["slice"].given()) drawing.slice = fourNumbers(given["slice"]);
    const Value& trim = given["trim"].given() ? given["trim"] : root.attributes["trim"];
    if (trim.given() && !trim.is("true") && !trim.is("false")) throw Fault(trim.where(), "trim is true or false");
    drawing.trim = trim.is("true");
    // The slice may meet a trim inherited from the root, so a sliced frame in a trimmed file has
    // to say trim="false".
    if (drawing.trim && drawing.slice)
        throw Fault(trim.where(), "a nine-slice keeps its borders and cannot be trimmed");

    // The inner scope lets expressions in the body use this picture's own size as w and h.
    Scope scope(&outer);
    scope.set("w", {fmt::format("{}", size.width), node.where});
    scope.set("h", {fmt::format("{}", size.height), node.where});
    // With a centred origin, a 64 x 64 picture gets the view box "-32 -32 64 64" and its center is
    // (0, 0); otherwise the box starts at 0 0 and the center is (32, 32).
    const Vec2 corner = given["origin"].is("center") ? -size.center() : Vec2(0);
    const Vec2 center = corner + size.center();
    std::string body;
    // The file's shared defs are expanded again for every picture, because they may depend on its
    // w and h. They go in front of the picture's own body.
    for (const XmlNode& shared : root.children) {
        if (shared.tag == "defs") body += "<defs>" + expander.expand(shared, scope, center) + "</defs>";
    }
    body += expander.expand(node, scope, center);
    drawing.svg = document(fmt::format("{} {} {} {}", corner.x, corner.y, size.width, size.height), body);
    return drawing;
}

// The picture is named after its file. Without a viewBox, one user unit is one design unit.
Drawing readPlainSvg(const XmlNode& root, const std::string& stem, const SvgExpander& expander, const Scope& globals) {
    const Size size(toNumber(root.required("width")), toNumber(root.required("height")));
    Drawing drawing = blankDrawing({stem + ".png", root.where}, size, root.attributes["data-density"]);
    const Value& viewBox = root.attributes["viewBox"];
    drawing.svg = document(viewBox.given() ? viewBox.text() : fmt::format("0 0 {} {}", size.width, size.height),
                           expander.expand(root, globals, size.center()));
    return drawing;
}

// Density, trim and the SVG text are left out on purpose: this is what Art::outline is made of,
// and it must not change when only the look does.
std::string outlineOf(const Drawing& drawing) {
    return fmt::format("{} {} {} {}", fmt::join(drawing.names, " "), drawing.size.width, drawing.size.height,
                       drawing.slice ? fmt::format("{}", fmt::join(*drawing.slice, " ")) : "");
}

// Adds what the outline leaves out, so that a job's fingerprint changes with anything that affects
// the rendered pixels.
void addTo(Fingerprint& fingerprint, const Drawing& drawing) {
    fingerprint.add(outlineOf(drawing))
        .add(std::to_string(drawing.density))
        .add(drawing.trim ? "trim" : "")
        .add(drawing.svg);
}

/// A picture named ".svg" is written as the drawing itself, for those who scale it (a desktop's icon); any other name
/// gets it rendered.
std::vector<Output> renderLoose(const Drawing& picture) {
    std::string png;
    std::vector<Output> outputs;
    for (const std::string& name : picture.names) {
        if (name.ends_with(".svg")) {
            // The new opening with a size in pixels replaces the "<svg " of `document`. A 24 x 24
            // picture at density 2 gets a width and height of 48, and its view box still spans 24
            // units.
            const std::string sized =
                fmt::format(R"(<svg width="{}" height="{}" )", picture.size.width * picture.density,
                            picture.size.height * picture.density);
            outputs.push_back({name, sized + picture.svg.substr(std::string_view("<svg ").size())});
            continue;
        }
        // Rendered at most once, for the first name that needs it, and shared by the other names.
        if (png.empty()) png = Bitmap::render(picture).png(picture.density);
        outputs.push_back({name, png});
    }
    return outputs;
}

}  // namespace

Art::Art(const std::vector<SourceFile>& sources, const Scope& globals) {
    std::vector<XmlNode> roots;
    for (const SourceFile& source : sources) roots.push_back(XmlNode::parse(source));
    SvgExpander expander;
    // Parts of all files are defined before any picture is expanded, so a picture may use a part
    // from a file that is read later.
    for (const XmlNode& root : roots) {
        for (const XmlNode& child : root.children) {
            if (child.tag == "part") expander.define(child);
        }
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i].tag == "svg") {
            m_pictures.push_back(readPlainSvg(roots[i], sources[i].stem, expander, globals));
        } else {
            readCollection(roots[i], expander, globals);
        }
    }

    // Both kinds of picture go through the same UniqueNames, since `find` looks them up in one
    // map. From here on the lists must not grow, or the pointers in m_byName would dangle.
    UniqueNames names;
    list(m_pictures, names);
    for (const auto& [name, sheet] : m_sheets) list(sheet.frames, names);
}

void Art::readCollection(const XmlNode& root, const SvgExpander& expander, const Scope& globals) {
    if (root.tag != "art") throw Fault(root.where, "expected <art> or <svg>");
    const Value& sheet = root.attributes["sheet"];
    // The sheet exists even if no frame follows, and try_emplace leaves it alone when an earlier
    // file has already opened it.
    if (sheet.given()) m_sheets.try_emplace(sheet.text(), Sheet{root.where, {}});
    SvgExpander::forEachChild(root, globals, [&](const XmlNode& node, const Scope& scope) {
        if (node.tag == "picture") {
            if (node.attributes["trim"].given()) throw Fault(node.where, "only a frame of a sheet can be trimmed");
            m_pictures.push_back(readFrame(node, root, expander, scope));
            // The root's trim was inherited in readFrame, but a loose picture is written whole.
            m_pictures.back().trim = false;
        } else if (node.tag == "frame") {
            // A frame may fill a sheet of its own, which its file's loops may name.
            const Value& own = node.attributes["sheet"];
            const Value name = own.given() ? scope.substitute(own) : root.required("sheet");
            m_sheets.try_emplace(name.text(), Sheet{node.where, {}})
                .first->second.frames.push_back(readFrame(node, root, expander, scope));
        } else if (node.tag != "part" && node.tag != "defs") {
            throw Fault(node.where, "expected <frame>, <picture>, <part> or <defs>");
        }
    });
}

void Art::list(const std::vector<Drawing>& drawings, UniqueNames& names) {
    for (const Drawing& drawing : drawings) {
        // `jobs` takes the first name of each loose picture, which this check makes certain to
        // exist.
        if (drawing.names.empty()) throw Fault(drawing.where, "the picture has no name");
        m_outline.add(outlineOf(drawing));
        for (const std::string& name : drawing.names) {
            names.claim(name, drawing.where);
            m_byName[name] = &drawing;
        }
    }
}

const Drawing& Art::find(const Value& name) const {
    const auto found = m_byName.find(name.text());
    if (found == m_byName.end()) throw Fault(name.where(), "unknown picture '{}'", name.text());
    return *found->second;
}

Jobs Art::jobs() const {
    Jobs jobs;
    std::string index;
    for (const auto& [name, sheet] : m_sheets) {
        // The lambda holds references into m_sheets and runs later, perhaps on another thread. The
        // fingerprint is filled in now, so it is known without rendering.
        Job job{name, sheet.where, {}, [&name, &sheet] { return packSheet(name, sheet.frames); }};
        for (const Drawing& frame : sheet.frames) {
            addTo(job.fingerprint, frame);
            // One line for each name: a frame called "star moon" in the sheet "ui.sheet" gives
            // "star ui.sheet" and "moon ui.sheet".
            for (const std::string& frameName : frame.names) index += fmt::format("{} {}\n", frameName, name);
        }
        jobs.push_back(std::move(job));
    }
    for (const Drawing& picture : m_pictures) {
        jobs.push_back({picture.names.front(), picture.where, {}, [&picture] { return renderLoose(picture); }});
        addTo(jobs.back().fingerprint, picture);
    }
    jobs.push_back(Job::ready({"sheets.index", index}, Where::in("art")));
    return jobs;
}

}  // namespace assetc
