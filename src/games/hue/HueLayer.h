#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "games/hue/rules/Puzzle.h"

class HueItem;

/// The screen of the colour gradient: the loose tiles are dealt over their homes, and the player drags one onto
/// another to swap them until the gradient is whole. It turns drags into moves of a hue::Puzzle.
///
/// The probe names "tile/N" (where tile N rests) and "cell/N" (the home of tile N), and counts the "hint" stars.
class HueLayer : public frame::PuzzleCore {
public:
    HueLayer();

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;

    const hue::Puzzle& puzzle() const { return *m_puzzle; }
    /// The middle of a home, in this node's space.
    Vec2 homeOf(int cell) const;
    /// Whether the tiles are being dealt, or one slides into place; no tile can be taken meanwhile.
    bool isBusy() const { return m_opening || m_sliding || m_hinting; }
    /// Ends the dealing at once.
    void finishOpening();
    /// The board in its frame, which is taller than wide.
    Rect pictureArea() const override;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return !isBusy() && m_puzzle->solved(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override { return m_puzzle->hints(); }
    bool undo() override { return m_puzzle->runRollBack(); }
    std::string position() const override { return m_puzzle->savePosition(); }
    Status restore(std::string_view text) override { return m_puzzle->restorePosition(text); }
    void hinted() override;
    void celebrate() override;

    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void runOpening();
    void finishSlide();
    void wave(float scale);
    std::optional<int> cellAt(Vec2 point) const;
    /// Swaps the tile with the one on `cell`. False when the drop swaps nothing; a fixed tile there shakes.
    bool drop(int tile, std::optional<int> cell);
    void showStars();

    std::optional<hue::Level> m_board;
    std::optional<hue::Puzzle> m_puzzle;
    Size m_tileSize;
    Vec2 m_origin;
    bool m_opening = true;
    /// The tile that slides into the place of a swap.
    std::optional<int> m_sliding;
    bool m_hinting = false;
    bool m_triedOther = false;
    std::optional<int> m_held;
    std::vector<HueItem*> m_tiles;
    engine::Node* m_stars = nullptr;
};
