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
    target_compile_options(precompiled_for_tests PRIVATE -O0)
endif()

get_property(targets GLOBAL PROPERTY ZN_TARGETS)
foreach(target IN LISTS targets)
    get_target_property(links ${target} LINK_LIBRARIES)
    set(headers precompiled)
    if(GTest::gmock IN_LIST links)
        # The time of a test goes into the code that it calls, so its own is not worth optimising.
        target_compile_options(${target} PRIVATE -O0)
        set(headers precompiled_for_tests)
    endif()
    # Outside libraries and sanitizers bring flags of their own, with which the headers would not be used.
    if(links AND NOT links MATCHES "PkgConfig::|_sanitized")
        target_precompile_headers(${target} REUSE_FROM ${headers})
        # Programs would get -fPIE, which does not match either.
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${target} PRIVATE -fPIC)
    endif()
endforeach()

# The sanitized copies have options of their own: the headers are compiled again for each sanitizer, with its options.
get_property(copies GLOBAL PROPERTY ZN_SANITIZED_COPIES)
foreach(copy IN LISTS copies)
    get_target_property(kind ${copy} ZN_SANITIZER)
    if(NOT TARGET precompiled_${kind})
        get_target_property(options ${copy} ZN_SANITIZER_OPTIONS)
        zn_precompile(precompiled_${kind} LINK base)
        target_compile_options(precompiled_${kind} PRIVATE ${options} -fPIC)
    endif()
    target_precompile_headers(${copy} REUSE_FROM precompiled_${kind})
    target_compile_options(${copy} PRIVATE -fPIC)
endforeach()
