#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "base/Result.h"
#include "minigames/blocks/rules/Board.h"

namespace minigames::blocks {

/// What a drop did.
struct Drop {
    int placed = 0;
    Cleared cleared;
    /// The tray was empty afterwards and three pieces were dealt.
    bool dealt = false;
    /// No piece left in the tray fits anywhere: the run has ended.
    bool over = false;
};

/// A run of one of the two block games: the board, a tray of three pieces and the score. The two differ only in
/// what the hooks below say: how pieces are dealt, what a move clears, what a revive does and how a run is saved.
class Game {
public:
    /// The highest score that a saved run may hold.
    static constexpr int kMaxScore = 10'000'000;

    virtual ~Game() = default;

    const Board& board() const { return m_board; }
    Board& board() { return m_board; }
    const std::optional<Piece>& slot(int index) const { return m_tray[index]; }
    int score() const { return m_score; }

    /// Deals three new pieces from a generator seeded by the millisecond of the clock, as the game does at every deal.
    void deal(int clockMs);
    /// Whether the piece in `slot` may go with its box's top left at `corner`.
    bool canDrop(int slot, Spot corner) const;
    /// Places the piece, clears what it completes, deals when the tray is empty, and says whether the run has ended.
    /// The cells are taken at once, however long their landing is shown.
    Drop drop(int slot, Spot corner, int clockMs);
    /// Whether some piece of the tray fits somewhere.
    bool canGoOn() const;

    /// Starts again from an empty board and no score.
    void replay(int clockMs);
    /// Makes room after the end of a run.
    virtual void revive(int clockMs) = 0;

    /// The saved run, as the store keeps it.
    virtual std::string saveText() const = 0;
    /// Takes a saved run, all of it or nothing. Fails with the reason for a text that is not a whole run.
    virtual Status restore(std::string_view text) = 0;

    /// Puts a piece into an empty slot, for the tutorial.
    void setSlot(int index, std::optional<Piece> piece) { m_tray[index] = std::move(piece); }
    void setScore(int score) { m_score = score; }

protected:
    virtual Piece dealOne(Random& random) = 0;
    virtual Cleared clear(const std::vector<Spot>& dropped) = 0;
    /// After the cells of a drop are taken, before anything clears.
    virtual void placed(int /*squares*/) {}
    /// After a clear has been scored, before the next deal.
    virtual void scored(const Cleared& /*cleared*/) {}
    /// Starts the run's own state again.
    virtual void restart() {}

    /// Seeds the generator as the game does before a deal: from the millisecond, and the one of the deal before.
    void reseed(int clockMs);

    Board m_board;
    std::array<std::optional<Piece>, 3> m_tray;
    int m_score = 0;
    Random m_random{1};
    int m_lastSeedMs = -1;
};

/// The plain game: lines and columns clear, and the piece types grow even as the run goes on.
class PlainGame : public Game {
public:
    PlainGame();

    void revive(int clockMs) override;
    std::string saveText() const override;
    Status restore(std::string_view text) override;

    /// The weight of a type in this run.
    int weight(int type) const { return m_weights.at(type); }

protected:
    Piece dealOne(Random& random) override;
    Cleared clear(const std::vector<Spot>& dropped) override;
    void placed(int squares) override;
    void restart() override;

private:
    std::map<int, int> m_weights;
    int m_totalWeight = 0;
    int m_placedSinceRaise = 0;
};

/// The colour game: edge-joined groups of three clear, and more shapes open as the best score grows.
class ColorGame : public Game {
public:
    /// `best` is the stored best score, which decides the open shapes.
    explicit ColorGame(int best);

    void revive(int clockMs) override;
    std::string saveText() const override;
    Status restore(std::string_view text) override;

    /// Opens the shapes of a best score. A run that passes the best opens them as it goes.
    void setBest(int best);
    int best() const { return m_best; }
    const std::vector<int>& openTypes() const { return m_open; }

protected:
    Piece dealOne(Random& random) override;
    Cleared clear(const std::vector<Spot>& dropped) override;
    void scored(const Cleared& cleared) override;

private:
    int m_best = 0;
    std::vector<int> m_open;
    int m_totalWeight = 0;
};

}  // namespace minigames::blocks
