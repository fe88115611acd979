#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "fuzz/support/Reader.h"

/// The game's readers of outside bytes, each wrapped so that any input can be thrown at it.
namespace fuzz {

/// The shared readers, then those of each family.
std::span<const Reader> allReaders();

bool readSave(std::string_view input);
bool readSettings(std::string_view input);
bool readTable(std::string_view input);
bool readArt(std::string_view input);
bool readJson(std::string_view input);
bool readStandInFiles(std::string_view input);
/// The promotion's configuration, its rotation files and the packs it would fetch.
bool readPromotion(std::string_view input);
/// A promotion pack's archive, unpacked into its folder.
bool readPromotionPack(std::string_view input);
/// The saved runs of the three mini games.
std::vector<Reader> miniGameReaders();

}  // namespace fuzz
