#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Result.h"
#include "engine/scene/Ease.h"

namespace engine {

/// Layouts and skeletons count this many frames a second.
inline constexpr float kFramesPerSecond = 60;

/// The node property that holds the id of the theme colour to paint the node with.
inline constexpr std::string_view kThemeProperty = "theme";
/// The node property that holds the key of the node's text.
inline constexpr std::string_view kTextKeyProperty = "key";

/// A share of the parent's side, plus design units.
struct Length {
    float share = 0;
    float offset = 0;

    float of(float whole) const { return whole * share + offset; }
};

/// How one node is made. Each kind reads the fields that it has a use for.
struct NodePlan {
    enum class Kind {
        Group,
        Sprite,
        Image,
        Text,
        Button,
        Panel,
        Scroll,
        Pages,
        Bar,
        Switch,
        Edit,
        Skeleton,
        Particles
    };

    Kind kind = Kind::Group;
    int parent = -1;  ///< the index of an earlier node; only the root has none
    std::string name;
    int tag = -1;
    int z = 0;
    std::vector<std::pair<std::string, std::string>> properties;

    Length x, y, width, height;
    bool sized = false;  ///< if not, the node keeps the size of what it shows
    Vec2 anchor{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;

    Color color;
    float alpha = 1;
    bool visible = true;
    bool tintsChildren = false;
    bool takesTouches = false;

    /// Its pictures, such as a button's normal, pressed and disabled one, or the file of a skeleton or particles.
    std::array<std::string, 3> sources;
    bool sliced = false;
    std::array<float, 4> slice{};  ///< left, top, right, bottom
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    bool filled = false;
    bool clips = false;
    bool horizontal = false;
    Length innerWidth, innerHeight;
    float percent = 100;

    std::string text;
    std::string font;
    float fontSize = 0;
    Vec2 alignment{0.5f, 0.5f};  ///< where the text lies in its box, as an anchor would
    bool wraps = true;
    Color titleColor;
    Color outlineColor;
    float outlineWidth = 0;

    std::string skin;
    std::string animation;
};

/// What a track drives. Position and rotation are added to the plan's, scale and alpha multiply it.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Width, Height, Percent, Color, Visible, Picture, Text };

struct Keyframe {
    float frame = 0;
    /// A colour is 0xRRGGBB; a picture or text is an index into the tree's words.
    float value = 0;
    /// The way here from the key before.
    Ease ease = Ease::Linear;
};

inline float keyValue(Color color) {
    return static_cast<float>(color.r << 16 | color.g << 8 | color.b);
}

struct Track {
    /// Two keys on one frame are a jump. It belongs to the range that starts there, not to one that ends there.
    enum class Side { Ending, Starting };
    float valueAt(float frame, Side side) const;

    int node = 0;
    Channel channel = Channel::X;
    float rest = 0;  ///< the value that leaves the node as planned
    std::vector<Keyframe> keys;
};

struct FrameEvent {
    float frame = 0;
    std::string name;
};

struct Clip {
    std::vector<Track> tracks;
    std::vector<FrameEvent> events;  ///< by frame
};

/// A named stretch of a clip. A layout has one clip, a skeleton one for each animation.
struct FrameRange {
    std::string name;
    int clip = 0;
    float first = 0;
    float last = 0;
};

/// A layout, or one skin of a skeleton.
struct TreePlan {
    const FrameRange* findRange(std::string_view rangeName) const;

    std::string name;
    std::vector<NodePlan> nodes;
    std::vector<Clip> clips;
    std::vector<FrameRange> ranges;
    std::vector<std::string> words;
};

/// What a layout or skeleton file holds.
struct Blueprint {
    /// Fails for bytes that are cut short or altered, or were written by another version.
    static Result<Blueprint> decode(std::string_view bytes);
    std::string encode() const;

    std::vector<TreePlan> trees;
};

}  // namespace engine
