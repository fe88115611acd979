# A whole second build with a sanitizer would take longer than all the rest. An ordinary build gives a few tests much of
# the benefit for little: their own copy of the sources that matter most, which the linker prefers to the libraries'.
# The sanitizer's allocator and locks serve the whole program either way.

add_library(sanitizer_support OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/SanitizerSupport.cpp)

# Old sanitizers cannot start on some kernels, and in some containers. That comes and goes, hence the repeats.
function(zn_sanitizer_works kind result)
    set(probe ${PROJECT_BINARY_DIR}/probe-${kind})
    if(NOT DEFINED ZN_WORKS_${kind})
        try_compile(built SOURCE_FROM_CONTENT probe.cpp "int main() {}" NO_CACHE
                    LINK_OPTIONS -fsanitize=${kind} -no-pie COPY_FILE ${probe})
        execute_process(COMMAND sh -c "for i in 1 2 3 4 5 6 7 8; do \"$0\" || exit; done" ${probe}
                        RESULT_VARIABLE status TIMEOUT 60 OUTPUT_QUIET ERROR_QUIET)
        string(COMPARE EQUAL "${status}" 0 works)
        set(ZN_WORKS_${kind} ${works} CACHE INTERNAL "")
    endif()
    set(${result} ${ZN_WORKS_${kind}} PARENT_SCOPE)
endfunction()

# zn_sanitize(test address|thread patterns...) builds the test and the matching sources of src/ with that sanitizer.
function(zn_sanitize name kind)
    if(ZN_SANITIZE)
        return()
    endif()
    zn_sanitizer_works(${kind} works)
    if(NOT works)
        message(WARNING "The ${kind} sanitizer does not work on this machine; ${name} runs without it.")
        return()
    endif()
    foreach(pattern IN LISTS ARGN)
        file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${pattern})
        if(NOT sources)
            message(SEND_ERROR "${name}: nothing matches src/${pattern}")
        endif()
        list(APPEND copies ${sources})
    endforeach()
    set(flag -fsanitize=${kind}$<$<STREQUAL:${kind},address>:$<COMMA>undefined>)
    # A target of their own, so that the check of the include rules still finds one owner for each file.
    add_library(${name}_sanitized OBJECT ${copies})
    target_link_libraries(${name}_sanitized PRIVATE base)
    set(options ${flag} -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -g1)
    target_compile_options(${name}_sanitized PUBLIC ${options})
    # For the headers that the copies of each sanitizer share, compiled once with their options.
    set_target_properties(${name}_sanitized PROPERTIES ZN_SANITIZER ${kind} ZN_SANITIZER_OPTIONS "${options}")
    set_property(GLOBAL APPEND PROPERTY ZN_SANITIZED_COPIES ${name}_sanitized)
    target_link_options(${name}_sanitized PUBLIC ${flag} -no-pie)
    target_link_libraries(${name} PRIVATE ${name}_sanitized sanitizer_support)
endfunction()
