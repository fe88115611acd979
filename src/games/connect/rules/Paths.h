#pragma once

#include <span>
#include <vector>

#include "games/connect/rules/Board.h"

namespace flow {

/// The index of a pair of dots, and of its entry in the palette.
using Colour = int;
inline constexpr Colour kNoColour = -1;

/// The two dots of one colour.
struct Pair {
    NodeId first = kNoNode;
    NodeId second = kNoNode;
};

/// What is drawn on a board: for each colour one path that begins on either of its dots, and the locked nodes.
class Paths {
public:
    Paths(int nodeCount, std::span<const Pair> pairs);

    int colourCount() const { return static_cast<int>(m_paths.size()); }
    const Path& of(Colour colour) const { return m_paths[colour]; }

    bool isDot(NodeId node) const { return m_nodes[node].isDot; }
    bool isEmpty(NodeId node) const { return colourAt(node) == kNoColour; }

    /// The colour of the dot on a node or of the path through it, or kNoColour.
    Colour colourAt(NodeId node) const { return m_nodes[node].colour; }

    /// Whether a path runs through a node, or begins or ends there.
    bool isOnPath(NodeId node) const;

    /// Whether a hint or a finished lesson has fixed a node. No stroke starts there or enters it.
    bool isLocked(NodeId node) const { return m_nodes[node].isLocked; }

    /// Whether a colour's path runs from one dot to the other.
    bool isJoined(Colour colour) const;
    bool allJoined() const;

    /// The nodes that hold neither a dot nor a path.
    std::vector<NodeId> emptyNodes() const;

    /// Every pair is joined and every node is used.
    bool solved() const { return allJoined() && emptyNodes().empty(); }

    /// The step of the rising tone: half the dots in use, less one.
    int getCountByConnect() const;

    /// Adds an empty node or one of its own dots to the end of a colour's path.
    void extend(Colour colour, NodeId node);

    /// Shortens the path through a node so that it ends there.
    void clearNext(NodeId node);

    /// Shortens the path through a node so that it ends just before.
    void cutAt(NodeId node);

    /// Replaces a colour's path, cutting any other that is in the way.
    void lay(const Path& path);

    /// Removes a colour's path.
    void wipe(Colour colour) { truncate(colour, 0); }

    void setLocked(std::span<const NodeId> nodes, bool locked);

    /// Adds a path that comes from outside, if a player could have drawn it here. Otherwise changes nothing.
    Status addChecked(const Board& board, const Path& path);

    bool operator==(const Paths&) const = default;

private:
    struct NodeState {
        Colour colour = kNoColour;
        bool isDot = false;
        bool isLocked = false;

        bool operator==(const NodeState&) const = default;
    };

    /// How many nodes of its path come before a node; the path's length if it is not on it.
    std::size_t indexOf(NodeId node) const;
    void truncate(Colour colour, std::size_t length);

    std::vector<NodeState> m_nodes;
    std::vector<Path> m_paths;
};

}  // namespace flow
