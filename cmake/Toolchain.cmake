set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Designated initialisers leave fields out on purpose. Contracted float maths would make generated levels and assets
# differ between processors.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -fno-semantic-interposition)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
# SDL sets this for those who link it, and precompiled headers need it alike everywhere.
add_compile_definitions($<$<CONFIG:Release>:_REENTRANT>)

if(ZN_SANITIZE)
    add_compile_options(-fsanitize=${ZN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZN_SANITIZE})
endif()

if(ZN_FUZZ)
    add_compile_options(-O1 -fsanitize-coverage=trace-pc,trace-cmp)
endif()

find_program(ZN_CCACHE ccache)
if(ZN_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ZN_CCACHE})
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        # Without this, ccache passes over whatever uses a precompiled header.
        list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros)
    endif()
endif()

find_program(ZN_MOLD mold)
if(ZN_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
