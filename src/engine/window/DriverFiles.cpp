/*
 * Builds candidate paths by cutting strings alone; no disk is read, so a listed file need not
 * exist.
 */
#include "engine/window/DriverFiles.h"

namespace engine {
namespace {

constexpr std::string_view kSoftwareDriver = "swrast_dri.so";

}  // namespace

std::vector<std::string> softwareDriverFiles(const char* driversPath, std::string_view glLibrary) {
    std::vector<std::string> files;
    if (driversPath && *driversPath) {
        for (std::string_view rest = driversPath; !rest.empty();) {
            const std::size_t end = std::min(rest.find(':'), rest.size());
            // Empty parts are skipped: "/a::/b" gives "/a/swrast_dri.so" and "/b/swrast_dri.so".
            if (const std::string_view folder = rest.substr(0, end); !folder.empty())
                files.push_back(std::string(folder) + "/" + std::string(kSoftwareDriver));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        // A value of nothing but colons ends here with an empty list, without falling back to the
        // library's folder.
        return files;
    }
    const std::size_t slash = glLibrary.rfind('/');
    if (slash == std::string_view::npos) return files;
    files.push_back(std::string(glLibrary.substr(0, slash)) + "/dri/" + std::string(kSoftwareDriver));
    return files;
}

}  // namespace engine
