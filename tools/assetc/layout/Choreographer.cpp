/*
 * Turns the animations, events and motions written on elements into ranges, clips and keyframe
 * tracks. run first declares the ranges, then resolves events and motions against them. Motions
 * are flattened to maps of channels, turned into keys and gathered in m_phrases by clip, node and
 * channel. join finally merges the phrases of one channel into a track whose frames never run
 * backwards. Words and pictures are stored as indices into the tree's shared word list, because a
 * key holds a float.
 */
#include "assetc/layout/Choreographer.h"

#include <algorithm>
#include <cctype>

#include <fnmatch.h>

#include "assetc/source/Expression.h"

namespace assetc {
namespace {

using engine::Channel;
using engine::Ease;
using engine::FrameRange;
using engine::Keyframe;

constexpr int kDeepestMotion = 32;
/// Frames this close are one frame that was worked out in two ways.
constexpr float kFrameTolerance = 0.01f;

// A name may drive several channels: "scale" produces the same keys for both axes, in two separate
// tracks.
const std::map<std::string, std::vector<Channel>> kChannels = {
    {"x", {Channel::X}},
    {"y", {Channel::Y}},
    {"rotate", {Channel::Rotation}},
    {"scale", {Channel::ScaleX, Channel::ScaleY}},
    {"scaleX", {Channel::ScaleX}},
    {"scaleY", {Channel::ScaleY}},
    {"alpha", {Channel::Alpha}},
    {"w", {Channel::Width}},
    {"h", {Channel::Height}},
    {"percent", {Channel::Percent}},
    {"color", {Channel::Color}},
    {"visible", {Channel::Visible}},
    {"picture", {Channel::Picture}},
    {"text", {Channel::Text}},
};

const std::map<std::string, Ease> kEases = {
    {"linear", Ease::Linear},      {"in", Ease::QuadIn},        {"out", Ease::QuadOut},
    {"in-out", Ease::SineInOut},   {"back-in", Ease::BackIn},   {"back-out", Ease::BackOut},
    {"elastic", Ease::ElasticOut}, {"bounce", Ease::BounceOut}, {"step", Ease::Hold},
};

Ease easeOf(const Value& name) {
    if (!name.given()) return Ease::SineInOut;
    if (!kEases.contains(name.text())) throw Fault(name.where(), "unknown easing '{}'", name.text());
    return kEases.at(name.text());
}

// These channels have no values in between. Their keys are held, and their text is never searched
// for an easing.
bool movesInSteps(Channel channel) {
    return channel == Channel::Visible || channel == Channel::Picture || channel == Channel::Text;
}

/// The frame that lies a number of frames, or a percentage, into the range.
float frameIn(const FrameRange& range, const Value& position) {
    // In the range 10-30, "5" gives frame 15 and "50%" gives frame 20.
    return range.first + static_cast<float>(toAmount(position).of(range.last - range.first));
}

/// The part of `whole` that "10-30", "50%-100%" or "20" names.
FrameRange partOf(const FrameRange& whole, const Value& span) {
    // A single number is both front and back, so "20" yields a range of one frame. Within 10-30,
    // "5-50%" becomes 15-20.
    const auto ends = split(span.text(), "-");
    if (ends.empty() || ends.size() > 2) throw Fault(span.where(), "'{}' is not a range of frames", span.text());
    // The copy keeps the name and clip of the whole range.
    FrameRange part = whole;
    part.first = frameIn(whole, {ends.front(), span.where()});
    part.last = frameIn(whole, {ends.back(), span.where()});
    if (part.last < part.first) throw Fault(span.where(), "the range '{}' runs backwards", span.text());
    return part;
}

void checkInside(float frame, const FrameRange& range, const Where& where) {
    // Division into rounds and gaps can miss an end by a rounding error, so 30.005 still counts as
    // inside 10-30.
    if (frame >= range.first - kFrameTolerance && frame <= range.last + kFrameTolerance) return;
    throw Fault(where, "frame {} is outside '{}', {}-{}", frame, range.name, range.first, range.last);
}

// Patterns are shell wildcards separated by "|": "idle|walk*" fits both "idle" and "walk-left".
bool matches(const std::string& patterns, const std::string& name) {
    const auto fits = [&](const std::string& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
    return std::ranges::any_of(split(patterns, "|"), fits);
}

/// `base` with the entries of `changes` in place of its own.
Value overlaid(const Value& base, const std::vector<Value::Entry>& changes) {
    std::vector<Value::Entry> entries = base.entries();
    for (const Value::Entry& change : changes) {
        // The old entry is removed first, so a key does not appear twice; the changed one moves to
        // the end.
        std::erase_if(entries, [&](const Value::Entry& entry) { return entry.key.is(change.key.text()); });
        entries.push_back(change);
    }
    return Value::map(std::move(entries), base.where());
}

}  // namespace

Choreographer::Choreographer(engine::TreePlan& tree, TreeKind kind, const Resources& resources, const Library& library,
                             const Scope& fileScope)
    : m_tree(tree), m_kind(kind), m_resources(resources), m_library(library), m_fileScope(fileScope) {}

// The passes depend on each other: ranges must exist before events and motions look them up, and a
// channel's phrases must all be gathered before join can order them.
void Choreographer::run(const std::vector<const Element*>& elements) {
    // A layout's ranges share clip 0, whereas declare gives a skeleton a new clip for each
    // animation.
    if (m_kind == TreeKind::Layout) m_tree.clips.emplace_back();
    // Elements may play an animation that is declared on a later element, so this loop finishes
    // first.
    for (const Element* element : elements) {
        for (const auto& animation : element->items("animations")) declare(animation);
    }
    for (int node = 0; node < std::ssize(elements); ++node) {
        for (const auto& event : elements[node]->items("events")) {
            for (const FrameRange& range : rangesFor(event)) {
                // An event fires at the end of its range; for a single frame that is the frame
                // itself.
                m_tree.clips[range.clip].events.push_back({range.last, event.value.text()});
            }
        }
        for (const auto& play : elements[node]->items("play")) {
            std::vector<Value> motions;
            flatten(play.value, motions, 0);
            for (const FrameRange& range : rangesFor(play)) {
                for (const Value& channels : motions) addMotion(node, channels, range, play.key.where());
            }
        }
    }
    for (auto& [id, phrases] : m_phrases) m_tree.clips[std::get<0>(id)].tracks.push_back(join(id, phrases));
    // Events on the same frame keep the order in which the elements gave them.
    for (engine::Clip& clip : m_tree.clips) std::ranges::stable_sort(clip.events, {}, &engine::FrameEvent::frame);
}

void Choreographer::declare(const Element::Item& animation) {
    // The first declaration of a name wins and later ones are ignored.
    if (m_tree.findRange(animation.key.text())) return;
    // The empty range at 0 makes the written numbers absolute frames.
    FrameRange range = partOf({animation.key.text(), 0, 0, 0}, animation.value);
    if (m_kind == TreeKind::Skeleton) {
        // A skeleton's animation starts at 0 in its own clip, so "30" means frames 0 to 30. The
        // index is read before emplace_back, when the size equals the position of the new clip.
        range.first = 0;
        range.clip = static_cast<int>(m_tree.clips.size());
        m_tree.clips.emplace_back();
    }
    m_tree.ranges.push_back(range);
}

// Reads keys such as "walk", "walk 50%-100%" or "10-30". The name may be a pattern, so one item
// can give several ranges.
std::vector<FrameRange> Choreographer::rangesFor(const Element::Item& item) const {
    const Where& where = item.key.where();
    auto words = split(item.key.text());
    if (words.empty() || words.size() > 2) throw Fault(where, "expected an animation, frames, or both");
    // A leading digit means frames, unless an animation has that very name. In a layout they count
    // on the timeline; in a skeleton "10-30" is read as "* 10-30" and applies to every animation.
    if (std::isdigit(static_cast<unsigned char>(words[0][0])) && !m_tree.findRange(words[0])) {
        if (m_kind == TreeKind::Layout) return {partOf({"timeline", 0, 0, 0}, item.key)};
        words.insert(words.begin(), "*");
    }
    std::vector<FrameRange> ranges;
    for (const FrameRange& whole : m_tree.ranges) {
        if (!matches(words[0], whole.name)) continue;
        ranges.push_back(words.size() == 1 ? whole : partOf(whole, {words[1], where}));
        // Frames must fit each animation that the pattern matches: 0-30 faults if one of them ends
        // at 20. The end is enough to test, as partOf refuses ranges that run backwards.
        checkInside(ranges.back().last, whole, where);
    }
    // An item that came from a component may name animations this file does not have; it then has
    // no effect.
    if (ranges.empty() && !item.fromComponent) throw Fault(where, "unknown animation '{}'", words[0]);
    return ranges;
}

// Reduces a motion to plain maps of channels. Lists are flattened in order, a map without "use" is
// taken as it is, and a name or a "use" is replaced by the library's definition.
void Choreographer::flatten(const Value& motion, std::vector<Value>& channelMaps, int depth) const {
    if (depth > kDeepestMotion) throw Fault(motion.where(), "the motion uses itself without end");
    if (motion.isList()) {
        for (const Value& each : motion.items()) flatten(each, channelMaps, depth + 1);
        return;
    }
    // A false condition leaves a motion that adds nothing.
    if (!motion.truth()) return;
    const Value arguments = motion.isMap() ? motion : Value();
    const Value& name = motion.isMap() ? motion["use"] : motion;
    if (!name.given()) return channelMaps.push_back(motion);

    const Value& definition = m_library.motion(name);
    // The definition is bound under the file's scope, so it sees the file's variables and its own
    // parameters.
    Scope scope(&m_fileScope);
    bindParameters(
        definition, [&](const std::string& parameter) { return arguments[parameter]; }, scope);
    std::vector<Value> named;
    // The definition is flattened into a separate list, so the changes below do not touch motions
    // collected earlier. The greater depth stops a motion that refers to itself.
    flatten(scope.substitute(definition), named, depth + 1);

    std::vector<Value::Entry> changes = arguments.entries();
    // What is left are arguments the definition does not declare, such as an "ease" or a channel.
    // They override the same entry in each map that the definition produced.
    std::erase_if(changes, [&](const Value::Entry& entry) {
        return entry.key.is("use") || isParameter(definition, entry.key.text());
    });
    for (const Value& channels : named) channelMaps.push_back(overlaid(channels, changes));
}

void Choreographer::addMotion(int node, const Value& channels, const FrameRange& range, const Where& where) {
    const int rounds = channels["repeat"].given() ? toInt(channels["repeat"]) : 1;
    const Ease ease = easeOf(channels["ease"]);
    for (const auto& [name, values] : channels.entries()) {
        // "params" is still in the map when it came from a definition, and it is not a channel.
        if (name.is("ease") || name.is("repeat") || name.is("params") || !values.given()) continue;
        if (!kChannels.contains(name.text())) throw Fault(name.where(), "unknown channel '{}'", name.text());
        for (const Channel channel : kChannels.at(name.text())) {
            for (int round = 0; round < rounds; ++round) {
                const float length = (range.last - range.first) / rounds;
                // With "repeat" at 2, the range 10-30 splits into 10-20 and 20-30. Each round
                // becomes its own phrase and join handles the seam.
                const float first = range.first + length * round;
                auto keys = keysFor(channel, values, ease, {range.name, range.clip, first, first + length});
                // Phrases without keys are left out, because join reads the first key of each one.
                if (!keys.empty()) m_phrases[{range.clip, node, channel}].push_back({std::move(keys), where});
            }
        }
    }
}

std::vector<Keyframe> Choreographer::keysFor(Channel channel, const Value& values, Ease ease, const FrameRange& range) {
    std::vector<Keyframe> keys;
    const auto add = [&](float frame, const Value& written) {
        checkInside(frame, range, written.where());
        const std::string& text = written.text();
        const auto blank = text.rfind(' ');
        // A last word that names an easing belongs to this key alone: "1.2 back-out" is the value
        // 1.2 with BackOut. Any other last word stays part of the value, and so does "in" at the
        // end of a text channel's words.
        const auto own =
            blank == text.npos || movesInSteps(channel) ? kEases.end() : kEases.find(text.substr(blank + 1));
        if (own == kEases.end()) {
            keys.push_back({frame, valueOf(channel, written), movesInSteps(channel) ? Ease::Hold : ease});
        } else {
            keys.push_back({frame, valueOf(channel, {text.substr(0, blank), written.where()}), own->second});
        }
    };
    if (values.isMap()) {
        for (const auto& [position, value] : values.entries()) add(frameIn(range, position), value);
        // Positions may mix numbers and percentages, so the written order need not be the order of
        // frames. join relies on the first key being the earliest.
        std::ranges::stable_sort(keys, {}, &Keyframe::frame);
        return keys;
    }
    const auto items = values.items();
    // Three values over 10-30 land on 10, 20 and 30. The minimum of 1 avoids dividing by zero for
    // one value, which lands on the first frame.
    const float gaps = std::max<float>(1, items.size() - 1.f);
    for (std::size_t i = 0; i < items.size(); ++i) add(range.first + (range.last - range.first) * i / gaps, items[i]);
    return keys;
}

float Choreographer::valueOf(Channel channel, const Value& value) {
    switch (channel) {
        case Channel::Color: return engine::keyValue(m_resources.themes.choose(value).color);
        case Channel::Visible: return value.truth();
        case Channel::Picture: m_resources.art.find(value); return wordIndex(value.text());
        case Channel::Text: return wordIndex(value.text());
        default: return toNumber(value);
    }
}

// The value a channel has without motion, taken from the planned node where it has one. Offsets
// and rotation rest at 0, scale and alpha at 1.
float Choreographer::restOf(Channel channel, const engine::NodePlan& node) {
    switch (channel) {
        case Channel::ScaleX:
        case Channel::ScaleY:
        case Channel::Alpha: return 1;
        case Channel::Width: return node.width.offset;
        case Channel::Height: return node.height.offset;
        case Channel::Percent: return node.percent;
        case Channel::Color: return engine::keyValue(node.color);
        case Channel::Visible: return node.visible;
        case Channel::Picture: return wordIndex(node.sources[0]);
        case Channel::Text: return wordIndex(node.text);
        default: return 0;
    }
}

// Adds a word on first use and returns its position, so the third distinct word is 2. Keys hold
// these positions, so the list may grow but must not be reordered.
float Choreographer::wordIndex(const std::string& word) {
    auto& words = m_tree.words;
    if (std::ranges::count(words, word) == 0) words.push_back(word);
    return static_cast<float>(std::ranges::find(words, word) - words.begin());
}

engine::Track Choreographer::join(const TrackId& id, std::vector<Phrase>& phrases) {
    const auto [clip, node, channel] = id;
    engine::Track track{node, channel, restOf(channel, m_tree.nodes[node]), {}};
    // After sorting by first frame, a phrase needs comparing just with the end of the track so
    // far.
    std::ranges::stable_sort(phrases, {}, [](const Phrase& phrase) { return phrase.keys.front().frame; });

    // A lone value means "from here on", so the node is at rest until then.
    const auto& opening = phrases.front().keys;
    if (opening.size() == 1 && opening[0].frame > 0) track.keys.push_back({0, track.rest, Ease::Hold});

    for (const Phrase& phrase : phrases) {
        float earliest = phrase.keys.front().frame;
        if (!track.keys.empty()) {
            // A copy, since push_back below may move the keys in memory.
            const Keyframe held = track.keys.back();
            // A phrase may start where the last one ended, or within the tolerance before it; an
            // earlier start is an overlap and faults.
            if (earliest < held.frame - kFrameTolerance) {
                throw Fault(phrase.where, "two motions drive one channel of '{}' at frame {}", m_tree.nodes[node].name,
                            earliest);
            }
            // A start at 19.995 after a key at 20 is lifted to 20, which keeps the frames in
            // order.
            earliest = std::max(earliest, held.frame);
            // Repeats the last value at the new start. If one phrase ends at 10 and the next
            // begins at 20, the value stays the same from 10 to 20 and then changes at 20, instead
            // of drifting across the gap.
            track.keys.push_back({earliest, held.value, Ease::Hold});
        }
        for (const Keyframe& key : phrase.keys)
            track.keys.push_back({std::max(key.frame, earliest), key.value, key.ease});
    }
    return track;
}

}  // namespace assetc
