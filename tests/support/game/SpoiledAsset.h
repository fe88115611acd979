#pragma once

#include <string>
#include <string_view>

#include "base/TempFolder.h"

/// For as long as it lives, the game finds one of its assets missing, or with the content of another.
class SpoiledAsset {
public:
    explicit SpoiledAsset(std::string_view name, std::string_view replacement = {});
    ~SpoiledAsset();

private:
    std::string m_realFolder;
    TempFolder m_mirror;
};
