/*
 * Gives each test a device of its own: a fixed UTC clock, temporary folders, and fake services
 * behind process-wide pointers, which are cleared again because the fakes die with the fixture.
 */
#include "core/support/CoreTest.h"

#include <cstdlib>
#include <ctime>

#include "base/Clock.h"
#include "base/FileIO.h"
#include "core/store/UserFileData.h"
#include "engine/files/Files.h"

CoreTest::CoreTest() {
    setTimeZone("UTC0");
    Clock::set(kNow);
    EXPECT_TRUE(engine::files::openWritableFolder(m_folder.path()));
    engine::files::setAssetFolder(m_assets.path());
    core::setPlatformServices(&m_services);
    core::setProgressionHooks(&m_services);
}

CoreTest::~CoreTest() {
    // Members outlive this body, so a last save still finds its folder.
    UserFileData::purgeInstance();
    core::setPlatformServices(nullptr);
    core::setProgressionHooks(nullptr);
}

void CoreTest::setTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

void CoreTest::writeAsset(const std::string& name, std::string_view bytes) const {
    const std::string path = m_assets / name;
    EXPECT_TRUE(file::makeFolder(path.substr(0, path.rfind('/'))));
    EXPECT_TRUE(file::write(path, bytes));
}
