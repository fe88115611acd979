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

/// The outline of convex polygons that meet edge to edge, or along parts of their edges, as loops that turn
/// counter-clockwise; none where the polygons do not make one such outline (as two that touch at a corner alone).
std::vector<Polygon> outlineOf(const std::vector<Polygon>& polygons);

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

    /// Whether a finger carries it along. While one does and the piece shows at its own size and opacity with nothing
    /// playing on it, it shows one picture of its colour, edges and pattern, laid on the triangles of its outline and a
    /// band around them, so that a frame of the drag blends each of its pixels once and not twice. Otherwise, and once
    /// it holds still, its layers show, as the pictures of the board show them.
    void setCarried(bool carried);
    /// Takes that picture, at the screen's pixels, where it is not taken yet; none where it cannot be.
    void takePicture();
    /// Lets go of the picture; the next lift takes it again.
    void dropPicture();
    /// Whether the picture has been taken, or could not be.
    bool hasPicture() const;
    bool showsPicture() const;

    const std::vector<Polygon>& polygons() const { return m_polygons; }
    Color fill() const { return m_fill; }
    const std::string& pattern() const { return m_pattern; }

private:
    void drawShape();
    void tile();
    /// Shows the picture or the layers, as `setCarried` says, the picture on whole pixels.
    void showPicture();

    engine::Canvas* m_colour = nullptr;
    engine::Canvas* m_tiles = nullptr;
    engine::Canvas* m_picture = nullptr;
    bool m_carried = false;
    /// The picture was asked for and could not be taken, so the layers show.
    bool m_pictureFailed = false;
    std::vector<Polygon> m_polygons;
    Rect m_box;
    Color m_fill = Color::rgb(255, 255, 255);
    std::string m_pattern;
    float m_patternScale = 1;
    int m_patternOpacity = 255;
};

}  // namespace tangram
