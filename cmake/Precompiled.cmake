# A precompiled header per library and per test program (cmake/Precompiled.h): each target
# builds its own, with its own flags, so a sanitizer build and a plain one never share one.
option(QV_PRECOMPILED_HEADERS "Precompile the headers every file pulls in" ON)

function(qv_precompile target header)
  if(QV_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/${header})
  endif()
endfunction()

# ccache caches files built with a precompiled header only when told that the header's
# macros and time stamps need not be compared (GCC also needs -fpch-preprocess so that the
# preprocessed text names the header). The compiler launcher carries the setting, so it does
# not depend on each machine's ccache configuration.
function(qv_compiler_launcher)
  find_program(CCACHE_PROGRAM ccache)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  if(QV_PRECOMPILED_HEADERS)
    set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM} PARENT_SCOPE)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      add_compile_options(-fpch-preprocess)
    endif()
  else()
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}" PARENT_SCOPE)
  endif()
endfunction()
