/*
 * Walks a tree of nodes and records what they paint as triangles in pixels, ready to be drawn in
 * batches. A recording runs from begin() through drawLayer() to finish(); in between, visit()
 * calls the nodes, which call back to paint or to push and pop clips. What they paint is stamped
 * with the clip, tint and global z in force at that moment, so the order of these calls matters.
 * Hidden work is saved twice: nodes beneath an expected cover are not drawn, and finish() drops
 * what lies under the last full opaque fill.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/common.hpp>

#include "engine/graphics/Clipping.h"
#include "engine/graphics/ShapeAtlas.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/text/Fonts.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

Premultiplied premultiplied(Color color, Blend blend = Blend::Normal) {
    // Most colours are opaque, which they stay.
    if (color.a == 255 && blend == Blend::Normal) return {color.r, color.g, color.b, 255};
    // Adding 127 rounds to the nearest: 201 at an alpha of 128 is 100.9 and gives 101.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    // With premultiplied colours, an alpha of 0 takes nothing away from what lies beneath, so the
    // colour is purely added.
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == Blend::Additive ? std::uint8_t{0} : color.a};
}

/// The pixels whose centres lie between two corners. Wild and undefined coordinates stay within the range of an int.
PixelBox pixelsBetween(Vec2 low, Vec2 high) {
    static constexpr float kFar = 1e6f;
    // Negative and undefined values fail the comparison and give 0; large ones are capped before
    // the cast, which would otherwise be undefined. A pixel's centre lies at a half, so a left
    // edge at 2.3 starts at pixel 2 and one at 2.6 at pixel 3.
    const auto edge = [](float value) { return value > 0 ? static_cast<int>(std::min(value, kFar) + 0.5f) : 0; };
    return {edge(low.x), edge(low.y), edge(high.x), edge(high.y)};
}

/// The box around both.
PixelBox around(const PixelBox& a, const PixelBox& b) {
    // An empty box must add nothing, or its zeros would stretch the result to the target's corner.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

/// Whether `primitive` is one opaque colour over every pixel of the target, as the ground of a screen is.
bool fillsTarget(const Primitive& primitive, std::span<const Vertex> vertices, int width, int height) {
    if (primitive.texture || primitive.shapeOf != kNoMask || primitive.clip != ClipArea{.box = {0, 0, width, height}} ||
        primitive.vertexCount != 6) {
        return false;
    }
    const auto corners = vertices.subspan(primitive.firstVertex, 6);
    const Premultiplied color = corners[0].color;
    // Additive colours have an alpha of 0, so they fail here as translucent ones do.
    if (color[3] != 255 || !std::ranges::all_of(corners, [&](const Vertex& v) { return v.color == color; }))
        return false;
    // Two triangles that share a diagonal of an upright box, one on each side of it, cover the box.
    const Vertex &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[5];
    // The order in which drawQuad() writes its corners; other layouts are not recognized, which
    // costs speed but does not change the picture.
    if (!(corners[3] == a && corners[4] == c)) return false;
    const float left = std::min(a.x, c.x), right = std::max(a.x, c.x);
    const float bottom = std::min(a.y, c.y), top = std::max(a.y, c.y);
    const auto isCorner = [&](const Vertex& v) {
        return (v.x == left || v.x == right) && (v.y == bottom || v.y == top) && !(v.x == a.x && v.y == a.y) &&
               !(v.x == c.x && v.y == c.y);
    };
    // The other two corners must both be there, and the box must reach every edge of the target. A
    // turned rectangle fails even if it would cover it.
    return isCorner(b) && isCorner(d) && (b.x != d.x || b.y != d.y) && left <= 0 && bottom <= 0 &&
           right >= static_cast<float>(width) && top >= static_cast<float>(height);
}

}  // namespace

const DrawList& Renderer::record(const Stage& stage, int width, int height) & {
    const Rect screen{0, 0, stage.size().width, stage.size().height};
    begin(screen, width, height, Color::black());
    if (Node* scene = stage.shownScene(); scene && scene->isVisible()) {
        m_cover = lastCover(*scene);
        // The nodes that hold the cover have to be visited to get to it, so hiddenByCover() lets
        // them through.
        for (const Node* holder = m_cover ? m_cover->parent() : nullptr; holder; holder = holder->parent())
            m_coverHolders.push_back(holder);
        drawLayer(*scene, scene->transform());
        // The cover did not paint the full fill that was expected of it, so what was skipped may
        // show. restart() forgets the cover, and the second pass draws the whole scene.
        if (m_cover && !m_coverHeld) {
            restart();
            drawLayer(*scene, scene->transform());
        }
    }
    // Otherwise the tint and global z of the node drawn last would apply to the fade, which lies
    // over the scene and under the overlay.
    m_current = {};
    fillRect({}, screen, stage.fadeCover());
    if (stage.overlay().isVisible()) drawLayer(stage.overlay(), stage.overlay().transform());
    return finish();
}

const DrawList& Renderer::record(Node& node, const Rect& area, int width, int height, Color background) & {
    begin(area, width, height, background);
    drawLayer(node, {});
    return finish();
}

DrawList Renderer::record(const Stage& stage, int width, int height) && {
    // Within the body the object is an lvalue, so this calls the overload that returns a
    // reference, not itself.
    record(stage, width, height);
    return std::move(m_list);
}

DrawList Renderer::record(Node& node, const Rect& area, int width, int height, Color background) && {
    record(node, area, width, height, background);
    return std::move(m_list);
}

void Renderer::begin(const Rect& area, int width, int height, Color background) {
    const Vec2 scale = Vec2(width, height) / area.size().corner();
    // Maps the area onto the target: an area from x 100 to 300 on 400 pixels gets a scale of 2 and
    // a shift of -200, which puts 100 at 0 and 300 at 400.
    m_view = {.a = scale.x, .d = scale.y, .tx = -area.x * scale.x, .ty = -area.y * scale.y};
    m_list.width = width;
    m_list.height = height;
    m_list.pixelsPerUnit = std::min(scale.x, scale.y);
    m_list.background = premultiplied(background);
    restart();
    shapeAtlas().trim();
    fonts().letGoOfUnused();
}

// Empties the recording but keeps the view, the size and the background, so that record() can draw
// the scene a second time after one begin().
void Renderer::restart() {
    m_list.masks.clear();
    // The lowest clip is the target itself. popClip() leaves it in place, so there is a last level
    // to read at any time.
    m_clips.assign(1, {.clip = {.box = {0, 0, m_list.width, m_list.height}}});
    m_vertices.clear();
    m_primitives.clear();
    m_backdropEnd.reset();
    m_cover = nullptr;
    m_coverHolders.clear();
    m_coverReached = false;
    m_coverHeld = false;
    m_raised = 0;
}

// Searches in the reverse of the order in which visit() paints: children of z order 0 and up from
// the last, then the node, then those below 0. The first one found is thus the one painted last.
// It relies on the children being sorted by z order.
const Node* Renderer::lastCover(const Node& node) const {
    if (!node.isVisible()) return nullptr;
    const std::vector<Ref<Node>>& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) {
        if (const Node* found = lastCover(**child)) return found;
    }
    if (node.fillsOpaque() && coversTarget(node)) return &node;
    for (; child != children.rend(); ++child) {
        if (const Node* found = lastCover(**child)) return found;
    }
    return nullptr;
}

bool Renderer::coversTarget(const Node& node) const {
    // Drawn in the tree's order, neither clipped nor faded by what holds it.
    if (node.globalZ() != 0) return false;
    for (const Node* holder = node.parent(); holder; holder = holder->parent()) {
        if (holder->globalZ() != 0 || (holder->cascadesOpacity() && holder->opacity() != 255) ||
            dynamic_cast<const ClipRect*>(holder) || dynamic_cast<const ClipStencil*>(holder)) {
            return false;
        }
    }
    const Affine toPixels = m_view * node.worldTransform();
    // Only upright boxes are judged, since the bounds of a turned one would claim more than it
    // covers. This is still a forecast from bounds; visit() checks what is really painted.
    if (toPixels.b != 0 || toPixels.c != 0) return false;
    const Rect box = toPixels.apply(node.localBounds());
    return box.x <= 0 && box.y <= 0 && box.right() >= static_cast<float>(m_list.width) &&
           box.top() >= static_cast<float>(m_list.height);
}

// Skips a child with all that is below it, unless it is the cover, holds the cover, or reports a
// global z, which may bring something out on top of the cover.
bool Renderer::hiddenByCover(const Node& child) const {
    return beforeCover() && &child != m_cover && !child.holdsGlobalZ() &&
           std::ranges::find(m_coverHolders, &child) == m_coverHolders.end();
}

void Renderer::drawLayer(Node& root, const Affine& world) {
    const size_t first = m_primitives.size();
    visit(root, world, {});
    const auto layer = std::span(m_primitives).subspan(first);
    if (!std::ranges::is_sorted(layer, {}, &Primitive::globalZ)) {
        // Only this layer's primitives are sorted, so the overlay stays above the scene whatever
        // global z the scene uses. Being stable, the sort keeps the tree's order among equals.
        std::ranges::stable_sort(layer, {}, &Primitive::globalZ);
        // The order changed, so what was painted before the node that keeps the backdrop may not be any more.
        if (m_backdropEnd >= first) m_backdropEnd.reset();
    }
}

const DrawList& Renderer::finish() {
    // An opaque fill of the whole target hides all that is painted before it, as the ground of a screen shown over
    // another does: the last one is the background that the target is cleared to, which costs one pass less over
    // every painted pixel and gives the same colour, and what it hides is not drawn at all. Stencil shapes paint
    // nothing of their own, and what they clip may come after it, so they stay.
    const auto last = std::ranges::find_if(m_primitives.rbegin(), m_primitives.rend(), [&](const Primitive& primitive) {
        return fillsTarget(primitive, m_vertices, m_list.width, m_list.height);
    });
    size_t backdropEnd = m_backdropEnd.value_or(0);
    if (last != m_primitives.rend()) {
        // Read before the partition below, which moves primitives away from where `last` points.
        m_list.background = m_vertices[last->firstVertex].color;
        // Includes the fill itself, as the background takes its place: with the fill at index 4,
        // the first five are hidden.
        const auto hidden = std::span(m_primitives).first(static_cast<size_t>(m_primitives.rend() - last));
        // Counted to move the backdrop's end along with the list. With five hidden, one of them a
        // shape, an end of 7 becomes 7 - 5 + 1 = 3.
        const size_t shapes = static_cast<size_t>(
            std::ranges::count_if(hidden, [](const Primitive& primitive) { return primitive.shapeOf != kNoMask; }));
        // Nothing that a backdrop holds can be seen unless its node comes after the fill.
        backdropEnd = backdropEnd > hidden.size() ? backdropEnd - hidden.size() + shapes : 0;
        // Brings the shapes to the front in their old order, so that the rest can be erased as one
        // run.
        std::ranges::stable_partition(hidden, [](const Primitive& primitive) { return primitive.shapeOf != kNoMask; });
        m_primitives.erase(m_primitives.begin() + static_cast<std::ptrdiff_t>(shapes),
                           m_primitives.begin() + static_cast<std::ptrdiff_t>(hidden.size()));
    }
    // The vertices of erased primitives stay where they are, since the remaining primitives refer
    // to theirs by index.
    m_batcher.pack(m_primitives, m_vertices, m_list, backdropEnd);
    return m_list;
}

void Renderer::visitChild(Node& child, const Affine& parentWorld, Inherited inherited) {
    // A stencil's shape may also be a child of the node it clips; it has been drawn into the mask
    // by then and must not be painted again as content.
    if (child.isVisible() && &child != m_clips.back().shape && !hiddenByCover(child))
        visit(child, parentWorld * child.transform(), inherited);
}

void Renderer::visit(Node& node, const Affine& world, Inherited inherited) {
    const Inherited own{node.color().withAlpha(node.opacity()) * inherited.tint,
                        node.globalZ() != 0 ? node.globalZ() : inherited.globalZ};
    // What a node does not cascade is replaced by the neutral value. Under an untinted parent, a
    // red node of opacity 128 that cascades only its opacity hands down white at 128.
    const Color handedDown = node.cascadesColor() ? own.tint : Color::white();
    const Inherited below{handedDown.withAlpha(node.cascadesOpacity() ? own.tint.a : 255), own.globalZ};

    // A node raised by a global z of its own is drawn after the ground, wherever it lies.
    const bool raised = beforeCover() && node.globalZ() != 0;
    // The answer is kept in a local, as the cover may be reached below this node and the decrement
    // at the end must still match.
    if (raised) ++m_raised;
    if (&node == m_cover) m_coverReached = true;
    // Noted before the node paints anything, so the backdrop is exactly what came before it. Only
    // the first such node counts, and none inside a stencil's shape.
    if (node.keepsBackdrop() && !m_backdropEnd && m_shapeOf == kNoMask) m_backdropEnd = m_primitives.size();
    node.beginDraw(*this, world);
    // beginDraw() may have narrowed the clip to nothing, which spares the whole subtree; endDraw()
    // is called even so, to undo what beginDraw() pushed.
    if (!m_clips.back().clip.box.empty()) {
        const std::vector<Ref<Node>>& children = node.children();
        auto child = children.begin();
        for (; child != children.end() && (*child)->zOrder() < 0; ++child) visitChild(**child, world, below);
        // Set only now, because the visits to the children above have left their own values here.
        m_current = own;
        const size_t drawn = m_primitives.size();
        // A node that is fully transparent paints nothing, but its children are visited, as they
        // may not take over its opacity.
        if (own.tint.a > 0 && !beforeCover()) node.draw(*this, world);
        if (&node == m_cover) {
            // The promise holds only if the node added exactly one primitive, and that one fills
            // the target on the ground level. Otherwise record() starts again.
            m_coverHeld = m_primitives.size() == drawn + 1 && m_primitives.back().globalZ == 0 &&
                          fillsTarget(m_primitives.back(), m_vertices, m_list.width, m_list.height);
        }
        for (; child != children.end(); ++child) visitChild(**child, world, below);
    }
    node.endDraw(*this);
    if (raised) --m_raised;
}

float Renderer::pixelsPerUnit(const Affine& world) const {
    const Affine toPixels = m_view * world;
    // The longer of the two axes, so that a node stretched unevenly gets the detail its larger
    // side needs.
    return std::max(glm::length(Vec2(toPixels.a, toPixels.b)), glm::length(Vec2(toPixels.c, toPixels.d)));
}

// Uses the same test as the painting methods, so a node can ask before it builds something that
// would be thrown away.
bool Renderer::canShow(const Affine& world, const Rect& rect) const {
    const Rect box = (m_view * world).apply(rect);
    return !visiblePart(box.origin(), {box.right(), box.top()}).empty();
}

void Renderer::fillRect(const Affine& world, const Rect& rect, Color color) {
    drawQuad(world, rect, nullptr, {}, {}, color);
}

void Renderer::drawFrame(const Affine& world, const SpriteFrame& frame, const Rect& rect, Color color, Blend blend) {
    if (!frame) return;
    // The rectangle stands for the untrimmed picture. A frame 100 wide whose trimmed part starts
    // at 10 and is 80 wide, drawn 200 wide, gives a quad at 20 that is 160 wide.
    const Vec2 stretch = rect.size().corner() / frame.size.corner();
    const Vec2 origin = rect.origin() + frame.trimmed.origin() * stretch;
    drawQuad(world, {origin.x, origin.y, frame.trimmed.width * stretch.x, frame.trimmed.height * stretch.y},
             frame.texture.get(), frame.uvBottomLeft, frame.uvTopRight, color, blend);
}

void Renderer::drawQuad(const Affine& world, const Rect& rect, Texture* texture, Vec2 uvBottomLeft, Vec2 uvTopRight,
                        Color color, Blend blend) {
    color = color * m_current.tint;
    if (color.a == 0 || rect.width == 0 || rect.height == 0) return;
    const Affine toPixels = m_view * world;
    // The corners are mapped one by one, since a turned or skewed rectangle is no longer upright;
    // the box around them serves only to find out whether any of it shows.
    const Vec2 a = toPixels.apply(rect.origin());
    const Vec2 b = toPixels.apply(Vec2(rect.right(), rect.y));
    const Vec2 c = toPixels.apply(Vec2(rect.right(), rect.top()));
    const Vec2 d = toPixels.apply(Vec2(rect.x, rect.top()));
    const PixelBox bounds =
        visiblePart(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
    if (bounds.empty()) return;

    const Premultiplied tint = premultiplied(color, blend);
    const Vertex bottomLeft{a.x, a.y, uvBottomLeft.x, uvBottomLeft.y, tint};
    const Vertex bottomRight{b.x, b.y, uvTopRight.x, uvBottomLeft.y, tint};
    const Vertex topRight{c.x, c.y, uvTopRight.x, uvTopRight.y, tint};
    const Vertex topLeft{d.x, d.y, uvBottomLeft.x, uvTopRight.y, tint};
    const size_t first = m_vertices.size();
    // Two triangles that share the diagonal from bottom left to top right, the layout that
    // fillsTarget() looks for.
    m_vertices.insert(m_vertices.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    commit(texture, first, bounds);
}

void Renderer::drawTriangles(const Affine& world, std::span<const Corner> corners, Texture* texture) {
    const Affine toPixels = m_view * world;
    const size_t first = m_vertices.size();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    // A white tint leaves each colour as it is.
    const bool tinted = m_current.tint != Color::white();
    // Corners beyond the last whole triangle are ignored: of 8, 6 are used.
    for (const Corner& corner : corners.first(corners.size() / 3 * 3)) {
        const Vec2 point = toPixels.apply(corner.position);
        low = glm::min(low, point);
        high = glm::max(high, point);
        m_vertices.push_back({point.x, point.y, corner.uv.x, corner.uv.y,
                              premultiplied(tinted ? corner.color * m_current.tint : corner.color)});
    }
    // If nothing shows, the vertices stay behind unused. That does no harm, as the next primitive
    // starts from the size the list has then.
    if (const PixelBox bounds = visiblePart(low, high); !bounds.empty()) commit(texture, first, bounds);
}

PixelBox Renderer::visiblePart(Vec2 low, Vec2 high) const {
    // An edge right on a pixel's centre may go either way.
    constexpr float kSlack = 0.01f;
    // With the slack, a left edge at 2.505 still counts pixel 2, whose centre is at 2.5.
    return pixelsBetween(low - kSlack, high + kSlack).intersection(m_clips.back().clip.box);
}

// The vertices must be in the list already, as their count is taken from its end. The clip is
// copied, so a later popClip() does not affect this primitive.
void Renderer::commit(Texture* texture, size_t firstVertex, const PixelBox& bounds) {
    m_primitives.push_back({.texture = texture,
                            .firstVertex = static_cast<int>(firstVertex),
                            .vertexCount = static_cast<int>(m_vertices.size() - firstVertex),
                            .bounds = bounds,
                            .clip = m_clips.back().clip,
                            .globalZ = m_current.globalZ,
                            .shapeOf = m_shapeOf});
}

void Renderer::pushClip(const Affine& world, const Rect& rect) {
    const Rect box = (m_view * world).apply(rect);
    // Starts from a copy of the level around it, so a rectangle inside a stencil keeps the mask
    // and the shape to skip, and can only narrow the box.
    ClipLevel level = m_clips.back();
    level.clip.box = pixelsBetween(box.origin(), {box.right(), box.top()}).intersection(level.clip.box);
    m_clips.push_back(level);
}

void Renderer::pushMask(const Affine& world, Node& shape, bool inverted, float alphaThreshold) {
    // A copy, not a reference: drawing the shape may push clips of its own and move the list's
    // storage.
    const ClipArea outer = m_clips.back().clip;
    const int mask = static_cast<int>(m_list.masks.size());
    // The parent links nested stencils, so that an inner one also obeys those around it.
    m_list.masks.push_back({.parent = outer.mask, .inverted = inverted, .alphaThreshold = alphaThreshold});

    // Primitives are marked as parts of this mask while the shape is drawn. The outer value is put
    // back after it, since a shape may itself contain a stencil.
    const int outerShape = std::exchange(m_shapeOf, mask);
    const size_t first = m_primitives.size();
    // Drawn before the new level is pushed, or visitChild() would skip it as the current shape. It
    // gets a fresh inheritance, so the tint and opacity of the clipped node do not alter the mask.
    visitChild(shape, world, {});
    m_shapeOf = outerShape;
    // Beyond its shape a stencil lets nothing through, so what it clips is drawn within the shape's box alone. Its
    // own parts are cut to the clip around it already.
    PixelBox box = outer.box;
    if (!inverted) {
        // A shape that paints nothing leaves the box empty, and visit() then skips the clipped
        // content. An inverted stencil keeps the outer box, as it shows what lies outside its
        // shape.
        box = {};
        for (const Primitive& part : std::span(m_primitives).subspan(first)) {
            if (part.shapeOf == mask) box = around(box, part.bounds);
        }
    }
    m_clips.push_back({{box, mask}, &shape});
}

void Renderer::popClip() {
    if (m_clips.size() > 1) m_clips.pop_back();
}

}  // namespace engine
