# Release builds compile the common outside headers once, which saves a third of a clean build. Debug builds do without,
# so that they still notice a missing include.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR ZN_SANITIZE OR ZN_FUZZ)
    return()
endif()

set(common_headers
    <algorithm> <array> <charconv> <cmath> <deque> <functional> <map> <memory> <mutex> <optional> <set> <span>
    <string> <string_view> <unordered_map> <vector> <fmt/core.h> <glm/geometric.hpp> <glm/vec2.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")

function(zn_precompile name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINK" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${common_headers} ${arg_HEADERS})
    target_compile_definitions(${name} PRIVATE GLM_FORCE_CTOR_INIT)
    target_link_libraries(${name} PRIVATE fmt::fmt glm::glm ${arg_LINK})
endfunction()

zn_precompile(precompiled)
if(ZN_DEVELOPER)
    zn_precompile(precompiled_for_tests HEADERS <gmock/gmock.h> LINK GTest::gmock)
endif()

get_property(targets GLOBAL PROPERTY ZN_TARGETS)
foreach(target IN LISTS targets)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links OR links MATCHES "PkgConfig::")
        # Outside libraries bring macros of their own, with which the precompiled headers would not be used.
        continue()
    elseif(GTest::gmock IN_LIST links)
        target_precompile_headers(${target} REUSE_FROM precompiled_for_tests)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endforeach()
