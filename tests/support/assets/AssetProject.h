#pragma once

#include <string>

#include "assetc/Build.h"
#include "base/TempFolder.h"

/// A small set of asset sources of a test's own, which the engine reads once they are built. It starts with the
/// colour "ink" (id 7), the text "hello" and the frames "red.png" and "blue.png", 40 x 20.
class AssetProject {
public:
    AssetProject();

    void write(const std::string& source, const std::string& text);
    void remove(const std::string& source);

    assetc::Report tryBuild(int threads = 2);
    /// Fails the test on a fault.
    assetc::Report build();

    std::string builtPath(const std::string& name) const { return m_folder / ("built/" + name); }
    std::string built(const std::string& name) const;

private:
    TempFolder m_folder;
};
