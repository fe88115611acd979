#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

/// The two places the application keeps files: its read-only assets and its writable folder.
namespace engine::files {

/// By default the assets beside the program, in a build tree or an installation.
void setAssetFolder(std::string folder);
std::string assetPath(std::string_view name);
bool hasAsset(std::string_view name);
Result<std::string> readAsset(std::string_view name);

/// `$XDG_DATA_HOME/<application>`, or that under `~/.local/share`.
std::string defaultWritableFolder(std::string_view application);
/// `$XDG_CACHE_HOME/<application>`, or that under `~/.cache`: for what can be made again, and is kept only to save
/// time.
std::string defaultCacheFolder(std::string_view application);

/// Makes the folder, checks that it takes files and locks it, so that two processes never overwrite one save. The lock
/// lasts until another folder is opened or the process ends; opening the open one again changes nothing.
Status openWritableFolder(const std::string& folder);

/// The path of `name` in the writable folder; with no name, the folder with a closing slash.
std::string writablePath(std::string_view name = {});

}  // namespace engine::files
