#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Task.h"
#include "frame/PuzzleCore.h"

namespace sliding {

class solveLoadingLayer;

/// The screen protocol of the sliding games, whose one hint is bought for the whole level and worked out by a solver
/// from where the player stands. It keeps the bought mark at the end of the resume text, so that a level reopened
/// goes on with its hint without paying again, and dims the screen while the solver runs.
///
/// A game answers its rules' resume text, and starts its hint once its board is built.
class BoughtHintCore : public frame::PuzzleCore {
public:
    ~BoughtHintCore() override;

protected:
    using PuzzleCore::PuzzleCore;

    /// The rules' resume text, the level number and its separator first.
    virtual std::string resumeText() const = 0;
    /// Reads the rules from a text of the form that `resumeText` writes.
    virtual Status restoreResume(std::string_view text) = 0;
    /// Whether the board is built, so that a hint bought now can start.
    virtual bool boardBuilt() const = 0;
    /// Shows the hint, on a built board. It is called once for each bought hint.
    virtual void startHint() = 0;
    /// Called as the hint is bought, before it starts.
    virtual void onHintBought() {}

    /// Starts a hint bought before the board was built; the game calls this at the end of its `build`.
    void startPendingHint();
    bool hintBought() const { return m_hintBought; }

    /// Dims the screen and holds the buttons while the solver works, or brings them back.
    void showSolving();
    void hideSolving();

    /// Runs a search off the engine's thread; `done` takes its answer on the engine's thread. The frame clock holds
    /// meanwhile, and ending the screen stops the search.
    template <class Work, class Done>
    void solveAside(Work work, Done done) {
        m_solve = engine::Task::start(std::move(work), std::move(done), {.holdsClock = true});
    }
    void cancelSolve() { m_solve.cancel(); }

    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override;
    std::string position() const override;
    Status restore(std::string_view text) override;

private:
    bool m_hintBought = false;
    bool m_hintOnBuild = false;
    bool m_dimmed = false;
    solveLoadingLayer* m_overlay = nullptr;
    engine::Task m_solve;
};

}  // namespace sliding
