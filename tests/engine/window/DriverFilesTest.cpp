/*
 * Checks, without touching a real driver, which software driver files are looked for, given a list
 * of folders and the GL library's path.
 */
#include <gtest/gtest.h>

#include "engine/window/DriverFiles.h"

namespace engine {
namespace {

TEST(DriverFiles, TheChosenFoldersInTheirOrderElseTheFolderBesideTheGlLibrary) {
    // An empty list counts as unset, and empty parts between colons are skipped. A library name
    // without a folder gives no files.
    const struct {
        const char* driversPath;
        std::string_view glLibrary;
        std::vector<std::string> files;
    } cases[] = {
        {nullptr, "/lib/x86_64-linux-gnu/libGL.so.1", {"/lib/x86_64-linux-gnu/dri/swrast_dri.so"}},
        {"", "/usr/lib/libGL.so.1", {"/usr/lib/dri/swrast_dri.so"}},
        {"/opt/mesa/dri", "/usr/lib/libGL.so.1", {"/opt/mesa/dri/swrast_dri.so"}},
        {"/a::/b:", "/usr/lib/libGL.so.1", {"/a/swrast_dri.so", "/b/swrast_dri.so"}},
        {nullptr, "libGL.so.1", {}},
        {nullptr, "", {}},
    };
    for (const auto& [driversPath, glLibrary, files] : cases) {
        EXPECT_EQ(softwareDriverFiles(driversPath, glLibrary), files) << (driversPath ? driversPath : "unset");
    }
}

}  // namespace
}  // namespace engine
