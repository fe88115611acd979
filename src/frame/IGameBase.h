#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "core/theme/Theme.h"
#include "engine/scene/Node.h"
#include "frame/rules/ResumeFile.h"

namespace engine {
class Label;
}
namespace frame {
class TutorialHand;

/// One finger's way in design units, from touching down to lifting; a single point is a tap.
struct ProbeStroke {
    std::vector<Vec2> points;
    /// The piece of the answer that it lays, such as the index of a path.
    int part = 0;
};

/// The name of a card that a puzzle may lay behind its tutorial line, beside it in its layer; it fades and hides with
/// the line.
inline constexpr char kTutorialCard[] = "card";
}  // namespace frame

/// The base of every puzzle screen, and all that the in-game screen knows of one.
///
/// A puzzle reads and checks its level in `start`, and fails there with the reason if it cannot be played. It builds
/// its board in `onEnter`: by then its callbacks are wired and its tutorial may have been switched off. It is as large
/// as the screen.
class IGameBase : public engine::Node {
public:
    /// What `showHint` answers. Only an applied hint is paid for.
    static constexpr int kHintRefused = -1;
    static constexpr int kNoHint = 0;
    static constexpr int kHintApplied = 1;
    /// The tag of the action that shows a refused piece going back.
    static constexpr int kRefusalAction = 0x5e7;

    using Callback = std::function<void()>;
    /// Whether a hint can be given now, and whether to tell the player why not.
    using HitFunc = std::function<void(bool usable, bool showRefusal)>;

    ~IGameBase() override;

    /// Follows the theme from now on. Overrides call this too.
    virtual bool init();
    /// Reads and checks the level, then calls `init`. Fails with the reason when the level cannot be played; an
    /// override calls this last.
    virtual Status start();

    // What the in-game screen asks of the puzzle.

    /// Ends the tutorial for good and takes its nodes away.
    virtual void closeTutorial();
    /// Applies the next hint, if there is one.
    virtual int showHint() { return kNoHint; }
    /// Shows the hint on a board that was rebuilt for it.
    virtual void hint() {}
    /// Takes back the last move.
    virtual void runRollBack() {}
    /// Writes the position with `writeResume`.
    virtual void saveLastStr() {}
    /// Restores the position with `readResume`.
    virtual void initLastByStr() {}
    /// Whether the position is kept for the player to continue. One that keeps none is never offered to continue.
    virtual bool resumes() const { return true; }
    /// Called just before this screen is replaced by a fresh one of the same level.
    virtual void replay() {}
    /// For a puzzle that paints its own background.
    virtual void setBgColor(Color /*color*/) {}
    /// For a puzzle that paints its own background: the node that does it, which the in-game screen shows under its
    /// bars and removes with the puzzle.
    virtual engine::Ref<engine::Node> background() { return nullptr; }
    /// Hides whatever follows the finger, before a picture is taken.
    virtual void clearBeyondLine() {}
    /// Keeps every line of words that stands in the middle of the screen, such as the lesson's line (which a hint may
    /// bring back), a notice or a tip, within the width in the middle that `clearWidth` leaves at the line's height,
    /// given the band of the screen that the line would take at its full width; a line shrinks to fit in as many lines
    /// as it takes at its full width. Once the level is solved, these lines fade away before the level-complete panel.
    void fitLinesBeside(const std::function<float(Rect band)>& clearWidth);
    /// Where the board lies in this node's own space, for its picture: by default the square that the HUD leaves
    /// free in the middle.
    virtual Rect pictureArea() const;
    /// What the picture is taken of, in this node's own space: by default the board as it is now. A puzzle whose
    /// solved board shows nothing of the level draws another here.
    virtual engine::Node& pictureSource() { return *this; }

    // The probe: what the tools and tests may read of any puzzle. None of it changes the puzzle.

    /// Strokes that solve the level from the present position when played in order. Each assumes that those before
    /// it went as planned; empty when there is nothing left to do or nobody knows how.
    virtual std::vector<frame::ProbeStroke> solvingStrokes() const { return {}; }
    /// The position as the resume text keeps it, without the level id.
    virtual std::string positionText() const { return {}; }
    /// Where a named thing of the board shows, in design units: "cell/7", "piece/2". None for an unknown name.
    virtual std::optional<Vec2> whereIs(std::string_view /*thing*/) const { return std::nullopt; }
    /// How many marks of a kind show: "hint", "unfilled". 0 for a kind that the puzzle does not have.
    virtual int marksShown(std::string_view /*kind*/) const { return 0; }
    /// How many moves that the board did not take were told through `refuseMove` or `refuseLessonMove`.
    int refusalsTold() const { return m_refusalsTold; }

    // Wiring, before the puzzle enters the scene.

    void setSuccessFunc(Callback callback) { m_successFunc = std::move(callback); }
    /// Also reports the hint's first state through it.
    void setHitFunc(HitFunc callback);
    void setShowBtnActionFunc(Callback callback) { m_showBtnActionFunc = std::move(callback); }
    void setShowReplayActionFunc(Callback start, Callback stop);
    void setHideSkipBtFunc(Callback callback) { m_hideSkipBtFunc = std::move(callback); }
    void setpreSuccessFunc(Callback callback) { m_preSuccessFunc = std::move(callback); }
    void setOffsetPosY(float offset) { m_offsetPosY = offset; }
    /// False switches the tutorial off; true changes nothing.
    void setIfHowToPlay(bool wanted);

    /// The level id, which is the key of the puzzle's level table.
    int level() const { return m_level; }
    bool isSolved() const { return m_ifSuccess; }
    bool isInTutorial() const { return m_ifTutorial; }

protected:
    /// `gameName` names the puzzle in analytics.
    IGameBase(std::string gameName, int level);

    /// Starts the tutorial's step `m_tutorialStep`.
    virtual void tutorial() {}
    /// Reads the theme's colours; called by `init`.
    virtual void initAllColorById(SkinModel /*model*/) {}
    /// Repaints the board after a change of theme.
    virtual void refreshSkin() {}

    /// One finger at a time, in this node's own space, and none once the level is solved.
    virtual bool onTouchBegan(const engine::Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
    virtual void onTouchEnded(const engine::Touch& /*touch*/) {}
    virtual void onTouchCancelled(const engine::Touch& touch) { onTouchEnded(touch); }

    /// Marks the level as solved and reports that, once.
    void successEvent();

    /// If the tutorial is wanted, adds the hand and the title and calls `tutorial`.
    void initTutorial();
    /// For a hint that guides like a lesson on a level that may have none: adds the lesson's hand and title if they
    /// are missing and calls `tutorial` once more. False when they were there already.
    bool addLessonHand();
    /// Reports a step of the tutorial to analytics.
    void addAnalyticsByTutorial(std::string_view step) const;
    /// Reports the lesson's step by its number: the first as its start, each later one as "Step_N".
    void reportLessonStep(int step) const;
    /// The lesson did not take the player's move: a short sound, and the hand shows the step again at once.
    void refuseLessonMove();
    /// The board did not take a move, in play or in a lesson, and the puzzle shows its piece going back itself (a
    /// piece that glides back to its tray, a rope that swings back). In a lesson it is also told as `refuseLessonMove`.
    void refuseMove();
    /// The same for a move that no piece of the board shows, such as a line that a point does not take or a stroke
    /// that can go no further: the refusal sound, and in a lesson the hand shows its step again at once.
    void refuseMoveAloud();
    /// The same for a piece that never left its place: it leans a little towards `towards`, a direction in its
    /// parent's space, and comes back; without a direction it rocks where it stands.
    void refuseMove(engine::Node& piece, Vec2 towards = {});
    /// The same for a piece that the finger carried and let go: it glides from there back to `home`, in its parent's
    /// space, rather than jumping, and `arrived` is called once it is there.
    void sendBack(engine::Node& piece, Vec2 home, std::function<void()> arrived = {});

    /// The window in this node's own space: what a carried piece may not leave.
    Rect windowArea() const;

    /// Saves the level id, the separator and the payload. Does nothing once the level is solved.
    void writeResume(char separator, std::string_view payload) const;
    /// Hands this level's saved payload to `restorer`, which must check all of it before it changes the board.
    /// True when it was restored; a failure is logged.
    bool readResume(char separator, const frame::ResumeFile::Restorer& restorer) const;

    int m_level = 0;
    int m_gridSize1 = 0;
    int m_gridSize2 = 0;
    bool m_ifSuccess = false;
    /// How far the in-game screen has raised this node.
    float m_offsetPosY = 0;
    Size m_visibleSize;
    std::string m_gameName;
    /// For a puzzle whose hint button starts out unusable.
    bool m_ifHintUsableAtStart = true;

    // None of these is ever empty.
    HitFunc m_hitFunc = [](bool, bool) {};
    /// Draws attention to the hint button.
    Callback m_showBtnActionFunc = [] {};
    /// Start and stop the hopping of the replay button.
    Callback m_replayActionFunc1 = [] {};
    Callback m_replayActionFunc2 = [] {};
    /// Brings the bottom bar back in place of the skip button, and opens the how-to-play overlay.
    Callback m_hideSkipBtFunc = [] {};
    /// Makes the buttons inert during a closing animation that ends in `successEvent`.
    Callback m_preSuccessFunc = [] {};

    /// Set by the puzzle's constructor for a level that has a tutorial.
    bool m_ifTutorial = false;
    int m_tutorialStep = 0;
    frame::TutorialHand* m_pTutorialHand = nullptr;
    engine::Label* m_pTutorialText = nullptr;
    /// The width that the lesson's line has from its layout.
    float m_tutorialTextWidth = 0;
    /// Any further pictures, texts and drawings of the tutorial, which go when it closes.
    std::vector<engine::Ref<engine::Node>> m_tutorialSprites;

private:
    engine::Node* tutorialCard() const;
    /// A line that `fitLinesBeside` narrows: the box that the puzzle gave it and the one given to it since, and what
    /// its words were, where they stood and how many lines they took at the full width.
    struct FittedLine {
        engine::Weak<engine::Label> line;
        Size full;
        Size given;
        std::string text;
        Vec2 where{};
        Rect band;
        float wordsHeight = 0;
        int lines = 0;
    };

    void fitLine(engine::Label& line, const std::function<float(Rect band)>& clearWidth);
    void followOneFinger();
    /// A layer that has come over the place where the finger came down takes the finger, as a popup that opens over
    /// it does: the puzzle hears a cancel, and nothing more of that touch. True when the touch is not this puzzle's.
    bool loseIfCovered(const engine::Touch& touch);
    engine::Touch localTouch(engine::Touch touch) const;

    Callback m_successFunc;
    std::optional<int> m_finger;
    int m_refusalsTold = 0;
    std::vector<FittedLine> m_fittedLines;
    /// Every line of words below this node, as the walk found them while the tree had changed this often.
    std::vector<engine::Weak<engine::Label>> m_lines;
    std::optional<std::uint64_t> m_linesFoundAt;
};

/// The `create` of a puzzle row.
template <class Puzzle>
Result<engine::Ref<IGameBase>> createPuzzle() {
    const engine::Ref<IGameBase> puzzle(new Puzzle());
    if (const Status started = puzzle->start(); !started) return started.failure();
    return puzzle;
}
