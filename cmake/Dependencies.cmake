# Every outside library, as an imported target. packages.txt names the Debian packages that hold them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(sdl_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(rapidjson REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(egl REQUIRED IMPORTED_TARGET egl)

# The asset build.
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(yaml REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)

if(ZN_DEVELOPER)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
    find_library(ZN_CADICAL cadical REQUIRED)
endif()

# Optional: only the wire to a real Java side needs a JDK. Its headers are looked for beside the compiler.
find_package(Java 11 QUIET COMPONENTS Development)
if(Java_FOUND)
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
    string(REGEX REPLACE "/bin/javac$" "" JAVA_HOME ${javac})
    find_package(JNI QUIET COMPONENTS JVM)
endif()
