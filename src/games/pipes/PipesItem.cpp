/*
 * Draws one pipe as a sprite centred in a node of the cell's size, and animates its turning and
 * its colour. The two animations carry separate tags on the same sprite, so stopping one leaves
 * the other running. m_rotation and m_colour hold the state last asked for, even while an
 * animation is still on its way.
 */
#include "games/pipes/PipesItem.h"

#include "core/state/RuntimeParam.h"

namespace {

namespace act = engine::act;
using pipes::kAllPrimaries;

constexpr float kPictureSize = 200;
constexpr float kCycleSeconds = 0.2f;
constexpr int kTurning = 1;
constexpr int kCycling = 2;

constexpr Color kColours[] = {
    {255, 255, 255}, {47, 159, 254}, {253, 255, 68},  {245, 86, 142},
    {172, 255, 86},  {255, 179, 61}, {185, 138, 254}, {131, 117, 242},
};

std::string rowOf(pipes::Shape shape) {
    return fmt::format("pipes{}", static_cast<int>(shape));
}

}  // namespace

Color pipesColour(int colour) {
    // An id outside the table falls back to the first entry, white.
    return colour >= 0 && colour < static_cast<int>(std::size(kColours)) ? kColours[colour] : kColours[0];
}

PipesItem::PipesItem(const pipes::Piece& piece, int rotation, float cellSize)
    : m_piece(piece), m_rotation(rotation), m_cellSize(cellSize) {}

bool PipesItem::init() {
    setSize({m_cellSize, m_cellSize});
    m_pipe = addChild(engine::Sprite::create(), 2);
    m_pipe->setPosition(m_cellSize / 2, m_cellSize / 2);
    m_pipe->setScale(m_cellSize / kPictureSize);
    refreshSkin();
    setRotationNow(m_rotation);
    showColour(m_piece.turns() ? pipes::kNoColour : m_piece.colour);
    return true;
}

void PipesItem::refreshSkin() {
    const SkinParam row = RuntimeParam::getSkinParamByName(rowOf(m_piece.shape));
    m_pipe->setPicture(row.frame);
    m_pipe->setOpacity(row.opacity);
}

void PipesItem::setRotationNow(int rotation) {
    m_pipe->stopActions(kTurning);
    m_rotation = rotation;
    m_pipe->setRotation(90.0f * static_cast<float>(rotation & 3));
}

void PipesItem::turnTo(int rotation, float seconds) {
    m_pipe->stopActions(kTurning);
    // rotateBy() is relative, so a turn cut short must first snap to the rotation it was heading
    // for, or the pipe would end up askew.
    m_pipe->setRotation(90.0f * static_cast<float>(m_rotation & 3));
    // The mask counts quarters clockwise from 0 to 3. From 3 to 0 it gives 1; from 0 to 3 it gives
    // 3, which becomes one quarter back.
    const int ahead = (rotation - m_rotation) & 3;
    const int quarters = ahead == 3 ? -1 : ahead;
    m_rotation = rotation & 3;
    m_pipe->run(act::rotateBy(seconds, 90.0f * static_cast<float>(quarters), engine::Ease::CubicOut), kTurning);
}

void PipesItem::showColour(int colour, int before) {
    // Asking again for the colour on show must not restart a running cycle.
    if (colour == m_colour) return;
    m_colour = colour;
    m_pipe->stopActions(kCycling);
    if (colour != kAllPrimaries) {
        m_pipe->setColor(pipesColour(colour));
        return;
    }
    m_pipe->setColor(pipesColour(before));
    std::vector<engine::Action> cycle;
    // Each delay comes before its colour, so `before` stays visible for the first 0.2 seconds.
    for (int primary = 1; primary <= 3; ++primary) {
        cycle.push_back(act::delay(kCycleSeconds));
        cycle.push_back(act::call([this, primary] { m_pipe->setColor(pipesColour(primary)); }));
    }
    m_pipe->run(act::forever(act::sequence(std::move(cycle))), kCycling);
}
