#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Canvas;
}

namespace tangram {

/// What the player sees of a piece: its colour with a pattern tiled over it, both clipped to its outline, in the
/// node's own space. The node is moved and scaled as a whole; a new outline is drawn anew.
class PieceView : public engine::Node {
public:
    using Polygon = std::vector<Vec2>;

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
    engine::Ref<engine::Canvas> m_mask;
    engine::Node* m_tiles = nullptr;
    std::vector<Polygon> m_polygons;
    Rect m_box;
    Color m_fill = Color::rgb(255, 255, 255);
    std::string m_pattern;
    float m_patternScale = 1;
    int m_patternOpacity = 255;
};

}  // namespace tangram
