#include "games/tangram/PieceView.h"

#include <cmath>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Clipping.h"
#include "engine/graphics/Sprite.h"

namespace tangram {

bool PieceView::init() {
    m_colour = addChild(engine::Canvas::create(), 0);
    m_mask = engine::Canvas::create();
    engine::ClipStencil* clip = addChild(engine::ClipStencil::create(m_mask), 1);
    m_tiles = clip->addChild(engine::Node::create());
    setCascadeOpacity(true);
    return true;
}

void PieceView::setShape(std::vector<Polygon> polygons, Rect box) {
    const bool moved = box.x != m_box.x || box.y != m_box.y || box.width != m_box.width || box.height != m_box.height;
    m_polygons = std::move(polygons);
    m_box = box;
    setSize({box.x + box.width, box.y + box.height});
    drawShape();
    if (moved) tile();
}

void PieceView::setFill(Color colour) {
    if (colour == m_fill) return;
    m_fill = colour;
    drawShape();
}

void PieceView::setPattern(std::string picture, float scale, int opacity) {
    if (picture == m_pattern && scale == m_patternScale && opacity == m_patternOpacity) return;
    m_pattern = std::move(picture);
    m_patternScale = scale;
    m_patternOpacity = opacity;
    tile();
}

void PieceView::drawShape() {
    m_colour->clear();
    m_mask->clear();
    // Hard edges first, so that the triangles of one piece meet without a seam.
    std::vector<engine::Corner> colour;
    std::vector<engine::Corner> mask;
    for (const Polygon& polygon : m_polygons) {
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            for (const Vec2& corner : {polygon[0], polygon[k], polygon[k + 1]}) {
                colour.push_back({.position = corner, .color = m_fill});
                mask.push_back({.position = corner, .color = Color::rgb(255, 255, 255)});
            }
        }
    }
    m_colour->drawTriangles(std::move(colour));
    m_mask->drawTriangles(std::move(mask));
    // Smooth edges over them for the outline.
    for (const Polygon& polygon : m_polygons) m_colour->fillPolygon(polygon, m_fill);
}

void PieceView::tile() {
    m_tiles->removeAllChildren();
    if (m_pattern.empty() || m_box.width <= 0 || m_box.height <= 0) return;
    const engine::Ref<engine::Sprite> probe = engine::Sprite::create(m_pattern);
    const Size tileSize{probe->size().width * m_patternScale, probe->size().height * m_patternScale};
    if (tileSize.width < 1 || tileSize.height < 1) return;
    const int columns = static_cast<int>(std::ceil(m_box.width / tileSize.width));
    const int rows = static_cast<int>(std::ceil(m_box.height / tileSize.height));
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            engine::Sprite* piece = m_tiles->addChild(engine::Sprite::create(m_pattern));
            piece->setAnchor({0, 0});
            piece->setScale(m_patternScale);
            piece->setOpacity(m_patternOpacity);
            piece->setPosition(m_box.x + static_cast<float>(column) * tileSize.width,
                               m_box.y + static_cast<float>(row) * tileSize.height);
        }
    }
}

}  // namespace tangram
