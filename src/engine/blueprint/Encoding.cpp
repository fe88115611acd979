/*
 * Turns a blueprint into bytes and back. Encoding runs the trees through a writing Archive and
 * puts the signature and checksum in front; decoding checks both before a reading Archive fills
 * the trees from the body. The Archive and the field lists call each other down through the nested
 * records, so the order in which fields are listed is the order of the bytes.
 */
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/blueprint/Blueprint.h"

// A file is the signature, a checksum of the rest, and each field as it lies in memory; lists and texts are led by
// their length. One list of fields for each record serves both directions.

namespace engine {
namespace {

/// Change it with the fields.
constexpr std::string_view kSignature = "zn-blueprint-1\n";

void fields(auto& io, Vec2& point) {
    io(point.x, point.y);
}

// Moving, adding or removing an entry changes the format, so files encoded before no longer match.
void fields(auto& io, NodePlan& n) {
    io(n.kind, n.parent, n.name, n.tag, n.z, n.properties, n.x, n.y, n.width, n.height, n.sized, n.anchor, n.scale);
    io(n.rotation, n.color, n.alpha, n.visible, n.tintsChildren, n.takesTouches);
    io(n.sources[0], n.sources[1], n.sources[2], n.sliced, n.slice, n.flipX, n.flipY, n.additive, n.filled, n.clips);
    io(n.horizontal, n.innerWidth, n.innerHeight, n.percent, n.text, n.font, n.fontSize, n.alignment, n.wraps);
    io(n.titleColor, n.outlineColor, n.outlineWidth, n.skin, n.animation);
}

void fields(auto& io, std::pair<std::string, std::string>& property) {
    io(property.first, property.second);
}

void fields(auto& io, Track& track) {
    io(track.node, track.channel, track.rest, track.keys);
}

void fields(auto& io, FrameEvent& event) {
    io(event.frame, event.name);
}

void fields(auto& io, Clip& clip) {
    io(clip.tracks, clip.events);
}

void fields(auto& io, FrameRange& range) {
    io(range.name, range.clip, range.first, range.last);
}

void fields(auto& io, TreePlan& tree) {
    io(tree.name, tree.nodes, tree.clips, tree.ranges, tree.words);
}

/// Writes values to bytes, or reads them back.
class Archive {
public:
    Archive() = default;
    explicit Archive(std::string_view input) : m_reading(true), m_input(input) {}

    // The comma fold runs from left to right, which keeps the bytes in the listed order.
    void operator()(auto&... values) { (transfer(values), ...); }

    const std::string& output() const { return m_output; }
    bool readExactly() const { return !m_overrun && m_input.empty(); }

private:
    // Picks one of three ways by type: plain values are copied as raw bytes, strings and vectors
    // go as a 32-bit count and their items, and other records go through their field list.
    template <class T>
    void transfer(T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            transferBytes(&value, sizeof value);
        } else if constexpr (requires { value.resize(0); }) {
            auto count = static_cast<std::uint32_t>(value.size());
            transfer(count);
            // Each item takes at least one byte, so a count above the bytes left must be wrong:
            // 1000 with 10 left gives an empty list and marks the overrun, without allocating for
            // 1000.
            if (m_reading) value.resize(fits(count) ? count : 0);
            for (auto& item : value) transfer(item);
        } else {
            fields(*this, value);
        }
    }

    void transferBytes(void* data, std::size_t count) {
        if (!m_reading) {
            m_output.append(static_cast<const char*>(data), count);
        } else if (fits(count)) {
            std::memcpy(data, m_input.data(), count);
            m_input.remove_prefix(count);
        }
    }

    // An overrun sticks: after the first one nothing more is read, later values keep what they
    // held, and readExactly reports the failure at the end.
    bool fits(std::size_t count) {
        m_overrun = m_overrun || count > m_input.size();
        return !m_overrun;
    }

    bool m_reading = false;
    bool m_overrun = false;
    std::string_view m_input;
    std::string m_output;
};

/// The signature and the 32-bit FNV-1a hash of the body.
std::string headerFor(std::string_view body) {
    std::uint32_t hash = 2166136261u;
    // The byte must be unsigned, since a negative char would flip the upper bits of the hash as
    // well.
    for (const unsigned char byte : body) hash = (hash ^ byte) * 16777619u;
    return fmt::format("{}{:08x}", kSignature, hash);
}

}  // namespace

std::string Blueprint::encode() const {
    Archive archive;
    // The Archive takes references it could write to, so a const blueprint needs a copy.
    auto written = trees;
    archive(written);
    return headerFor(archive.output()) + archive.output();
}

Result<Blueprint> Blueprint::decode(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return fail("it is no layout or skeleton of this version");
    // The hash is padded to eight digits, so the header of an empty body is as long as that of any
    // other. The min keeps substr from throwing when the input ends inside the header; the body is
    // then empty and the next check fails.
    const std::string_view body = bytes.substr(std::min(bytes.size(), headerFor({}).size()));
    if (!bytes.starts_with(headerFor(body))) return fail("it is damaged");

    Blueprint blueprint;
    Archive archive(body);
    archive(blueprint.trees);
    // Bytes left over count as failure just as missing ones do.
    if (!archive.readExactly() || blueprint.trees.empty()) return fail("its contents do not add up");
    return blueprint;
}

}  // namespace engine
