# A folder with a CMakeLists.txt is one target. It owns the sources in it and in those sub-folders that are no target
# themselves, and it may include only what it links.

# Adds every folder at or under `root` that holds a CMakeLists.txt.
function(zn_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(zn_own_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB_RECURSE nested */CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        foreach(source IN LISTS sources)
            cmake_path(IS_PREFIX folder ${source} inside)
            if(inside AND NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR)
                list(REMOVE_ITEM sources ${source})
            endif()
        endforeach()
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(zn_configure name)
    cmake_parse_arguments(arg "HOT" "" "LINK;PRIVATE" ${ARGN})
    zn_own_sources(sources)
    target_sources(${name} PRIVATE ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE})

    # Includes are written from the top folder that the target lies in: src, tools or tests.
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" top ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${top})

    if(arg_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
    set_property(GLOBAL APPEND PROPERTY ZN_TARGETS ${name})
endfunction()

# zn_library(name [HOT] [LINK targets...] [PRIVATE targets...])
# HOT code is optimised in debug builds too. PRIVATE is for libraries that the headers do not show.
function(zn_library name)
    add_library(${name} STATIC)
    zn_configure(${name} ${ARGN})
endfunction()

# zn_program(name [HOT] [LINK targets...]) builds bin/<name>.
function(zn_program name)
    add_executable(${name})
    zn_configure(${name} ${ARGN})
    if(ZN_SANITIZE)
        target_link_libraries(${name} PRIVATE sanitizer_support)
    endif()
endfunction()

# zn_test(name [ASSETS] [LINK targets...]) builds bin/<name>; ctest runs each case in a process of its own.
# ASSETS has the assets built first.
function(zn_test name)
    cmake_parse_arguments(arg "ASSETS" "" "LINK" ${ARGN})
    zn_program(${name} LINK ${arg_LINK} test_support GTest::gmock GTest::gtest_main)
    if(arg_ASSETS)
        add_dependencies(${name} assets)
    endif()
    set(seconds 900)
    if(ZN_SANITIZE)
        set(seconds 7200)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT ${seconds} LABELS ${name})
endfunction()

# Writes each target's sources and links to `file`, for the test of the include rules.
function(zn_describe_targets file)
    get_property(targets GLOBAL PROPERTY ZN_TARGETS)
    set(text "set(targets ${targets})\n")
    foreach(target IN LISTS targets)
        get_target_property(sources ${target} SOURCES)
        get_target_property(links ${target} LINK_LIBRARIES)
        string(APPEND text "set(sources_${target} \"${sources}\")\nset(links_${target} \"${links}\")\n")
    endforeach()
    file(WRITE ${file} "${text}")
endfunction()
