#pragma once

#include <optional>
#include <span>

#include "base/Color.h"

/// How far apart two colours look, to the eye and to the eyes of those who see fewer colours. Pieces of a puzzle that
/// lie side by side must be told apart, and every piece must stand out from its floor.
namespace colors {

/// The common deficiencies of colour vision, at full strength.
enum class Vision { Protan, Deutan, Tritan };
inline constexpr Vision kVisions[] = {Vision::Protan, Vision::Deutan, Vision::Tritan};

/// The CIEDE2000 difference; about 2 is the least that an eye notices, and 20 is plainly another colour.
float deltaE(Color a, Color b);

/// The colour as it looks to someone with that deficiency.
Color seenWith(Vision vision, Color color);

/// The least difference that two pieces side by side must have: 20 to the eye and 10 under each deficiency.
inline constexpr float kApart = 20;
inline constexpr float kApartWithDeficiency = 10;
bool tellApart(Color a, Color b);

/// The contrast ratio of two colours' luminances, from 1 to 21.
float contrast(Color a, Color b);

/// A piece keeps this contrast with its floor, by itself or by its rim.
inline constexpr float kPieceContrast = 3;

/// The rim that a piece of `color` needs to keep `kPieceContrast` with `floor`: none when it has that by itself, and
/// otherwise the colour darkened on a light floor or lightened on a dark one, as little as that takes.
std::optional<Color> rimFor(Color color, Color floor);
/// The same for a piece that lies on several floors at once, such as a board and the cells on it: the rim keeps
/// `kPieceContrast` with each of them.
std::optional<Color> rimFor(Color color, std::span<const Color> floors);

}  // namespace colors
