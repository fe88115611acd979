# The puzzle families. Each says one zn_family call in src/games/<family>; the build then writes one list of them,
# and the programs that serve every family expand that list and link what each family has for them.

# zn_family(folder GAME NAME [HOT] [LINK targets...] [PRIVATE targets...])
# In src/games/<folder>: builds the family's screens as the library <folder>, and puts it on the list under its
# logic name.
function(zn_family name)
    cmake_parse_arguments(arg "" "GAME" "" ${ARGN})
    if(NOT arg_GAME)
        message(FATAL_ERROR "zn_family(${name}) needs the game's logic name: GAME NAME")
    endif()
    zn_library(${name} ${arg_UNPARSED_ARGUMENTS})
    set_property(GLOBAL APPEND PROPERTY ZN_FAMILIES ${name})
    set_property(GLOBAL PROPERTY ZN_FAMILY_GAME_${name} ${arg_GAME})
endfunction()

# zn_link_families(target [pattern...])
# Lets the target include "FamilyList.h" and links, for each family, every pattern with @ replaced by its folder
# name ("levels_@" links levels_connect, levels_blocks, ...) where such a target exists.
function(zn_link_families target)
    set_property(GLOBAL APPEND PROPERTY ZN_FAMILY_USERS ${target})
    set_property(GLOBAL PROPERTY ZN_FAMILY_PATTERNS_${target} ${ARGN})
endfunction()

# The piece that each program reads of a family, by the macro of the list that names the families having it.
set(ZN_FAMILY_PIECES "LEVEL:levels_@" "FUZZ:fuzz_@")

# Called once every folder has been added: writes the list and links its users.
function(zn_join_families)
    get_property(families GLOBAL PROPERTY ZN_FAMILIES)
    list(SORT families)
    set(all "")
    foreach(family IN LISTS families)
        get_property(game GLOBAL PROPERTY ZN_FAMILY_GAME_${family})
        string(APPEND all " \\\n    X(${family}, \"${game}\")")
    endforeach()
    set(text "// The puzzle families, written by the build from their zn_family calls. Each macro calls X once for\n")
    string(APPEND text "// every family that has the piece: X(folder, \"GAME\") for all, X(folder) for the others.\n")
    string(APPEND text "#pragma once\n\n#define ZN_FAMILIES(X)${all}\n")
    foreach(piece IN LISTS ZN_FAMILY_PIECES)
        string(REPLACE ":" ";" piece "${piece}")
        list(GET piece 0 macro)
        list(GET piece 1 pattern)
        set(having "")
        foreach(family IN LISTS families)
            string(REPLACE "@" "${family}" wanted "${pattern}")
            if(TARGET ${wanted})
                string(APPEND having " \\\n    X(${family})")
            endif()
        endforeach()
        string(APPEND text "#define ZN_${macro}_FAMILIES(X)${having}\n")
    endforeach()
    set(folder ${PROJECT_BINARY_DIR}/generated/families)
    file(CONFIGURE OUTPUT ${folder}/FamilyList.h CONTENT "${text}" @ONLY)

    get_property(users GLOBAL PROPERTY ZN_FAMILY_USERS)
    foreach(user IN LISTS users)
        target_include_directories(${user} PRIVATE ${folder})
        get_property(patterns GLOBAL PROPERTY ZN_FAMILY_PATTERNS_${user})
        foreach(pattern IN LISTS patterns)
            foreach(family IN LISTS families)
                string(REPLACE "@" "${family}" wanted "${pattern}")
                if(TARGET ${wanted})
                    target_link_libraries(${user} PRIVATE ${wanted})
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()
