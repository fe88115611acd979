#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "assetc/layout/Element.h"
#include "assetc/layout/Resources.h"
#include "engine/blueprint/Blueprint.h"

namespace assetc {

/// A layout's animations are ranges of one timeline; a skeleton's each have their own.
enum class TreeKind { Layout, Skeleton };

/// Turns the animations, events and motions of a tree's elements into its clips.
class Choreographer {
public:
    Choreographer(engine::TreePlan& tree, TreeKind kind, const Resources& resources, const Library& library,
                  const Scope& fileScope);

    /// `elements` are those of the tree's nodes, in the same order.
    void run(const std::vector<const Element*>& elements);

private:
    /// What one motion does to one channel.
    struct Phrase {
        std::vector<engine::Keyframe> keys;
        Where where;
    };
    using TrackId = std::tuple<int, int, engine::Channel>;  ///< clip, node, channel

    void declare(const Element::Item& animation);
    std::vector<engine::FrameRange> rangesFor(const Element::Item& item) const;
    void flatten(const Value& motion, std::vector<Value>& channelMaps, int depth) const;
    void addMotion(int node, const Value& channels, const engine::FrameRange& range, const Where& where);
    std::vector<engine::Keyframe> keysFor(engine::Channel channel, const Value& values, engine::Ease ease,
                                          const engine::FrameRange& range);
    float valueOf(engine::Channel channel, const Value& value);
    float restOf(engine::Channel channel, const engine::NodePlan& node);
    float wordIndex(const std::string& word);
    engine::Track join(const TrackId& id, std::vector<Phrase>& phrases);

    engine::TreePlan& m_tree;
    TreeKind m_kind;
    const Resources& m_resources;
    const Library& m_library;
    const Scope& m_fileScope;
    std::map<TrackId, std::vector<Phrase>> m_phrases;
};

}  // namespace assetc
