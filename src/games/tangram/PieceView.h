#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {
class Canvas;
}

namespace tangram {

using Polygon = std::vector<Vec2>;

/// A picture tiled over `box` from its bottom left corner, at that scale and in that colour, and cut to the polygons
/// (each convex, in either direction), as triangles that show the picture. Triangles of tiles that lie wholly inside a
/// polygon are those of the whole tile.
std::vector<engine::Corner> patternTriangles(const std::vector<Polygon>& polygons, const Rect& box,
                                             const engine::SpriteFrame& tile, float scale, Color color);

/// What the player sees of a piece: its colour with a pattern tiled over it, both cut to its outline, in the node's
/// own space. The node is moved and scaled as a whole; a new outline is cut anew.
class PieceView : public engine::Node {
public:
    using Polygon = tangram::Polygon;

    bool init();

    /// The outline as polygons of three or four corners, and the box that the pattern must cover.
    void setShape(std::vector<Polygon> polygons, Rect box);
    void setFill(Color colour);
    /// A picture of the sheet tiled at that scale and opacity.
    void setPattern(std::string picture, float scale, int opacity);

    const std::vector<Polygon>& polygons() const { return m_polygons; }
    Color fill() const { return m_fill; }
    const std::string& pattern() const { return m_pattern; }

private:
    void drawShape();
    void tile();

    engine::Canvas* m_colour = nullptr;
    engine::Canvas* m_tiles = nullptr;
    std::vector<Polygon> m_polygons;
    Rect m_box;
    Color m_fill = Color::rgb(255, 255, 255);
    std::string m_pattern;
    float m_patternScale = 1;
    int m_patternOpacity = 255;
};

}  // namespace tangram
