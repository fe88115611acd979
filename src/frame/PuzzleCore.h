#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "frame/IGameBase.h"

namespace frame {

/// The screen protocol that every puzzle family shares, over the family's rules: the tutorial gate, loading the level,
/// undo, laying hints and laying again those bought before a replay, the resume text and the count of hints.
///
/// A family derives its screen from this, builds its view, turns touches into moves and teaches its lessons; it
/// answers the hooks below from its rules. A hint is an id that the family's `nextHint` gives and `layHint` takes, the
/// same in the rules, in `RuntimeParam::m_vecUseHintIds` and in the resume text.
class PuzzleCore : public IGameBase {
public:
    /// What sets one board of a family apart, for the core.
    struct Setup {
        std::string gameName;  ///< For analytics.
        std::string table;     ///< The level table, for the log.
        char resumeSeparator = '|';
        /// A hint answers how many have been laid; otherwise kHintApplied.
        bool countsHints = true;
        /// The position goes to the resume file; otherwise the level always starts from the beginning.
        bool resumes = true;
    };

    /// Fails with the table, the level and the reason when the level is missing or does not parse.
    Status start() final;

    /// Ends a move in progress, then lays the next hint and saves.
    int showHint() final;
    void runRollBack() final;
    void saveLastStr() final;
    void initLastByStr() final;
    bool resumes() const final { return m_setup.resumes; }

    std::string positionText() const override { return position(); }

protected:
    /// `level` is the key of the level in its table. A lesson's level starts with its tutorial, and with no hints
    /// bought in another of the same id, unless it is of an extension package.
    PuzzleCore(Setup setup, int level, bool lesson);

    /// Builds the view and asks for the tutorial; the hints bought before a replay are laid by then.
    void onEnter() override;

    // What the family answers from its rules and its view.

    /// Reads the level `m_level` into the rules, or fails with the reason.
    virtual Status load() = 0;
    /// Builds the view, once, when the screen enters the scene.
    virtual void build() = 0;
    /// Brings the view up to date with the rules.
    virtual void show() = 0;
    virtual bool solved() const = 0;
    /// The next hint's id, or none.
    virtual std::optional<int> nextHint() const = 0;
    /// Lays the hint of that id; an id that the level lacks changes nothing.
    virtual void layHint(int hint) = 0;
    /// The hints laid, in the order given.
    virtual std::vector<int> hints() const = 0;
    /// Takes back the last move. False when there is none.
    virtual bool undo() = 0;
    /// The position as text for the resume file.
    virtual std::string position() const = 0;
    /// Replaces the position by a saved one, all or nothing.
    virtual Status restore(std::string_view text) = 0;

    /// Ends a move that a finger is making, as if the finger were lifted or sent back.
    virtual void endMove() {}
    /// Whether a finger is making a move; there is no undo meanwhile.
    virtual bool isMoving() const { return false; }
    /// Called after a hint has been laid and shown.
    virtual void hinted() {}
    /// Called once when the rules say solved, before the frame hears of it.
    virtual void celebrate() {}

    // For the probe.

    /// How many sprites of that picture show below this screen.
    int picturesShown(std::string_view picture) const;

    /// For rules whose own resume line starts with the level, "level<separator>position": `withoutLevel` gives the
    /// position alone, as `position` answers it, and `withLevel` the whole line again from what `restore` is given.
    std::string withoutLevel(std::string_view line) const;
    std::string withLevel(std::string_view position) const;

    /// After a move of the player's: shows it, notes a solve, and saves the position.
    void moved();
    /// Notes a solve, once.
    void checkSuccess();

    const Setup m_setup;
    /// This is a lesson's level, whether or not its tutorial has been skipped.
    const bool m_teaches;

private:
    void layBoughtHints();

    bool m_built = false;
};

/// The number in a probe's name of the kind given: 7 for "cell/7" and "cell". None for another kind or no number.
std::optional<int> probeIndex(std::string_view thing, std::string_view kind);

}  // namespace frame
