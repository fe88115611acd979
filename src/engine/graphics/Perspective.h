#pragma once

#include <array>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "base/Color.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

using Vec3 = glm::vec3;

/// An eye that looks at a node's plane, in its design units, with z toward the viewer. The plane through the target
/// that faces the eye is shown at its own size; what lies nearer is larger, what lies farther is smaller.
struct Camera {
    Vec3 eye{0, 0, 1000};
    Vec3 target{0, 0, 0};
    Vec3 up{0, 1, 0};

    /// Where `point` shows in the node's plane.
    Vec2 project(Vec3 point) const;
    /// How far in front of the eye `point` lies, along the line of sight; not positive behind it.
    float depth(Vec3 point) const;
};

/// The sides of a box, in the order of `Box::faces`. Seen from outside with the box unturned, each picture is upright;
/// those of the top and the bottom have their tops toward the back and the front.
enum class Face { Front, Back, Left, Right, Top, Bottom };

/// A box in the node's space, turned about its centre.
struct Box {
    Vec3 center{};
    Vec3 size{100, 100, 100};
    glm::quat turn{1, 0, 0, 0};
    /// The picture of each face; a face without one is filled with its tint.
    std::array<SpriteFrame, 6> pictures;
    std::array<Color, 6> tints;

    SpriteFrame& picture(Face face) { return pictures[static_cast<int>(face)]; }
    Color& tint(Face face) { return tints[static_cast<int>(face)]; }
};

/// Boxes seen through a camera, projected on the processor into flat triangles: the faces that turn away are left
/// out and the others are painted from the farthest to the nearest. Each face is cut into a grid of pieces, since a
/// flat triangle stretches its picture evenly where perspective would not. Boxes that pass through one another may be
/// painted in the wrong order, as there is no depth buffer.
class Perspective : public Node {
public:
    static Ref<Perspective> create() { return make<Perspective>(); }

    void setCamera(const Camera& camera);
    const Camera& camera() const { return m_camera; }
    void setBoxes(std::vector<Box> boxes);
    const std::vector<Box>& boxes() const { return m_boxes; }
    /// Pieces along each side of a face: more for faces seen at a steep angle. At least 1.
    void setPieces(int pieces);

    void draw(Renderer& renderer, const Affine& world) override;

private:
    Camera m_camera;
    std::vector<Box> m_boxes;
    int m_pieces = 4;
};

}  // namespace engine
