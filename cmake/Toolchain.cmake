if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Quib needs clang 19 or later: g++ 12 frees the captures of an awaited lambda twice. "
                      "Configure with a preset, or run scripts/play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Payments are single-precision products rounded half to even, so no two operations may be fused.
add_compile_options(-ffp-contract=off -gline-tables-only -Wall -Wextra -Werror "SHELL:-Xclang -fno-pch-timestamp")
# Fields have defaults, small vectors are best copied, and the standard library's own stable sort trips the third.
add_compile_options(-Wno-missing-field-initializers -Wno-range-loop-construct -Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)

set(QUIB_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")
if(QUIB_SANITIZERS)
  add_compile_options(-fsanitize=${QUIB_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${QUIB_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
endif()
