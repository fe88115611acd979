/*
 * Carries a puzzle through the screen protocol and leaves rules and drawing to the family's hooks.
 * Loading comes first; on entering the scene, bought hints are laid before the view is built and
 * the tutorial asked for. After that, moves and hints alike are shown, checked for a solve and
 * then saved. The bought hints are listed in the runtime parameters, outside the puzzle, so a new
 * board can lay them again.
 */
#include "frame/PuzzleCore.h"

#include <fmt/format.h>

#include "core/state/RuntimeParam.h"
#include "engine/graphics/Sprite.h"

namespace frame {
namespace {

/// A sprite squeezed to nothing counts as hidden.
int countPictures(const engine::Node& node, std::string_view picture) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    int count = sprite && sprite->picture() == picture && sprite->isShown() && sprite->scale().x > 0 ? 1 : 0;
    for (const engine::Ref<engine::Node>& child : node.children()) count += countPictures(*child, picture);
    return count;
}

}  // namespace

// The base is built before the members, so `setup.gameName` is read before `setup` is moved from.
PuzzleCore::PuzzleCore(Setup setup, int level, bool lesson)
    : IGameBase(setup.gameName, level), m_setup(std::move(setup)), m_teaches(lesson) {
    m_ifTutorial = lesson;
    if (lesson && !runtime().getIfEnterExpandModel()) runtime().clearArray();
}

Status PuzzleCore::start() {
    if (const Status loaded = load(); !loaded) return fail("{} level {}: {}", m_setup.table, m_level, loaded.error());
    return IGameBase::start();
}

void PuzzleCore::onEnter() {
    // Entering the scene again must not lay the hints or build the view a second time.
    if (std::exchange(m_built, true)) return;
    layBoughtHints();
    build();
    initTutorial();
}

void PuzzleCore::layBoughtHints() {
    for (const int hint : runtime().m_vecUseHintIds) layHint(hint);
}

void PuzzleCore::moved() {
    show();
    // This has to precede the save, which writes nothing once `m_ifSuccess` is set.
    checkSuccess();
    saveLastStr();
}

void PuzzleCore::checkSuccess() {
    if (m_ifSuccess || !solved()) return;
    celebrate();
    successEvent();
}

int PuzzleCore::showHint() {
    if (m_ifTutorial || m_ifSuccess) return kHintRefused;
    endMove();
    // Ending the move may have solved the level, so the flag is read again after `endMove`.
    const std::optional<int> hint = m_ifSuccess ? std::nullopt : nextHint();
    if (!hint) return kHintRefused;

    runtime().m_vecUseHintIds.push_back(*hint);
    layHint(*hint);
    show();
    hinted();
    checkSuccess();
    saveLastStr();
    return m_setup.countsHints ? static_cast<int>(hints().size()) : kHintApplied;
}

void PuzzleCore::runRollBack() {
    if (!m_ifTutorial && !m_ifSuccess && !isMoving() && undo()) show();
}

void PuzzleCore::saveLastStr() {
    // A solved level keeps no position, so the move that solves it writes none.
    if (m_setup.resumes && !m_ifTutorial && !m_ifSuccess) writeResume(m_setup.resumeSeparator, position());
}

void PuzzleCore::initLastByStr() {
    if (!m_setup.resumes || m_ifSuccess || m_ifTutorial) return;
    const bool restored = readResume(m_setup.resumeSeparator, [this](std::string_view text) { return restore(text); });
    if (!restored) return;
    // The list is replaced, not extended, so that it matches the hints of the restored position.
    runtime().m_vecUseHintIds = hints();
    show();
}

std::string PuzzleCore::withoutLevel(std::string_view line) const {
    // With '|' as separator, "12|abc" gives "abc". Without a separator `find` gives npos, and npos
    // + 1 wraps to 0, so the whole line comes back.
    return std::string(line.substr(line.find(m_setup.resumeSeparator) + 1));
}

std::string PuzzleCore::withLevel(std::string_view position) const {
    return fmt::format("{}{}{}", m_level, m_setup.resumeSeparator, position);
}

int PuzzleCore::picturesShown(std::string_view picture) const {
    return countPictures(*this, picture);
}

std::optional<int> probeIndex(std::string_view thing, std::string_view kind) {
    if (!thing.starts_with(kind) || thing.size() <= kind.size() + 1 || thing[kind.size()] != '/') return std::nullopt;
    int index = 0;
    for (const char digit : thing.substr(kind.size() + 1)) {
        // The bound is tested before each multiplication, so `index` stays far below the limit of
        // an int.
        if (digit < '0' || digit > '9' || index > 100'000) return std::nullopt;
        index = index * 10 + (digit - '0');
    }
    return index;
}

}  // namespace frame
