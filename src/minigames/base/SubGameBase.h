#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "core/store/Key.h"
#include "engine/scene/Node.h"

/// An endless mini game, as its host screen sees it. The host creates it by name (`minigames::createSubGame`), puts
/// it among its layers and reaches it only through these two operations; everything else the game does itself.
///
/// The host's own taps and those of its dialogs act only while `minigames::hub().m_canClick` is set:
/// - the host sets it 0.5 s after it opens, each dialog once its opening has ended, and whatever closes a dialog or
///   overlay sets it again as it hands control back;
/// - a button that starts a transition clears it (pause, home, the dialogs' buttons that leave);
/// - a game clears it when its run ends, just before it posts `msg::kSubGameOver`;
/// - Slices clears it while a slice flies into a target, and sets it again when the slice has landed and in its
///   `Replay()`.
///
/// The game posts, without an object unless said:
/// - `msg::kSubGameOver` with `gameOverText(score, best)`, once a run has ended (see `announceGameOver`);
/// - `msg::kSubShowGameBot` once its tutorial is over, for the host to bring in its bottom bar.
/// Its pieces post `msg::kSub1010HelpSuc` and `msg::kSub1010HelpFail` to the game during a tutorial.
class SubGameBase : public engine::Node {
public:
    /// A new run in place: no score, no saved run, a fresh board and fresh pieces.
    virtual void Replay() = 0;
    /// The ended run goes on: the score stays, room is made, and play resumes.
    virtual void Revive() = 0;

protected:
    /// Ends the run: stores the score when it beats the stored best, clears the hub's tap flag, posts
    /// `msg::kSubGameOver` with the score and the best as it was before, and sends the score to the current game's
    /// leaderboard. Answers the best from before.
    static int announceGameOver(const Key<int>& best, int score);
    /// The same in two steps, for a game that stores the end of its run before it shows it: the first stores the
    /// best and answers the one from before, the second does the rest. The games store the best after every move
    /// that scores, so that a run left or replayed before its end counts too; the end of a run that has passed the
    /// best then tells the run's own score twice.
    static int storeBest(const Key<int>& best, int score);
    static void announceGameOver(int score, int bestBefore);
    /// Hands the run stored under `run` to `restore`, and answers whether it goes on. A run that cannot be played is
    /// logged with the game's `name` and a new one starts, as when none is stored.
    static bool restoreRun(const Key<std::string>& run, std::string_view name,
                           const std::function<Status(std::string_view)>& restore);
};

namespace minigames {

/// The text of `msg::kSubGameOver`: "score,best".
std::string gameOverText(int score, int best);

/// The two numbers of that text, as texts, for the game-over screen. Both are empty for a text without a comma.
struct GameOverParts {
    std::string score;
    std::string best;
};
GameOverParts splitGameOverText(std::string_view text);

/// The best score as it stands once the run has ended, for the game-over screen: the run's own score when it beat the
/// best from before. The hub's tile shows the same.
std::string bestAfterRun(const GameOverParts& parts);

}  // namespace minigames
