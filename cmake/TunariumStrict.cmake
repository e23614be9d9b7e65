# Warnings as errors on our own targets only (third-party headers come in as SYSTEM).
function(tunarium_strict target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wpedantic -Wshadow
                                             -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual)
    # g++ 12 at -O3 reports -Wrestrict inside libstdc++'s own std::string assignment
    # (GCC bug 105651), a false positive that turns a plain Release build into an error.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# Fails the configure step when a target that must stay free of Qt links it.
function(tunarium_forbid_qt target)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(libs)
        foreach(lib IN LISTS libs)
            if(lib MATCHES "Qt")
                message(FATAL_ERROR "${target} must not link Qt (found ${lib})")
            endif()
        endforeach()
    endif()
endfunction()
