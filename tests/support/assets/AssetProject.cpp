/*
 * Writes small asset sources into a temporary folder, builds them into a folder beside them and
 * points the engine at the result. The constructor only writes sources, so a test has to build
 * before the engine can read them.
 */
#include "support/assets/AssetProject.h"

#include <gtest/gtest.h>

#include "base/FileIO.h"
#include "engine/files/Files.h"
#include "engine/graphics/SpriteFrameCache.h"

AssetProject::AssetProject() {
    write("colors/base.csv", "id,name,value\n7,ink,102030,dark=f0e0d0\n");
    write("strings/base.csv", "key,en,ja,it,fr,es,pt,cn,hk,de,ko,ru\nhello,Hello,ja,it,fr,es,pt,cn,hk,Hallo,ko,ru\n");
    write("art/base.xml", R"(<art sheet="base.plist"><for fill="red blue">
        <frame name="$fill.png" size="40 20"><rect width="$w" height="$h" fill="$fill"/></frame></for></art>)");
    engine::files::setAssetFolder(m_folder / "built");
    // Frames cached from an earlier project could otherwise answer for the same names.
    engine::spriteFrames().clear();
}

void AssetProject::write(const std::string& source, const std::string& text) {
    const std::string path = m_folder / ("sources/" + source);
    // The source may lie in a subfolder that does not exist yet.
    EXPECT_TRUE(file::makeFolder(path.substr(0, path.rfind('/'))));
    EXPECT_TRUE(file::write(path, text));
}

void AssetProject::remove(const std::string& source) {
    EXPECT_TRUE(file::remove(m_folder / ("sources/" + source)));
}

assetc::Report AssetProject::tryBuild(int threads) {
    return assetc::buildAssets(m_folder / "sources", {m_folder / "built", "test", threads});
}

assetc::Report AssetProject::build() {
    assetc::Report report = tryBuild();
    // Each fault becomes its own failure, and the report is still returned; tests that expect
    // faults use tryBuild.
    for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
    return report;
}

std::string AssetProject::built(const std::string& name) const {
    const auto bytes = file::read(builtPath(name));
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? *bytes : "";
}
