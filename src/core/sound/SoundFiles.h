#pragma once

#include <map>
#include <string>

#include "core/sound/Sfx.h"

/// Asset names by sound id.
using SoundFiles = std::map<int, std::string>;

extern const SoundFiles my_soundsEffect;
extern const SoundFiles my_soundsBg;

/// The effect's file; empty for an id without one.
std::string soundFile(Sfx effect);
/// The tune's file; empty for an id without one.
std::string soundFile(Music music);
