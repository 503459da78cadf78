set(QUIB_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <thread> <unordered_map> <variant> <vector> <fmt/format.h>)
set(QUIB_ENGINE_HEADERS ${QUIB_STANDARD_HEADERS} <boost/describe/enum.hpp> <boost/describe/enumerators.hpp>
    <boost/mp11/algorithm.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Everything under one folder. A layer sees its own folder and those of the layers it links, and no other, so an include
# that points the wrong way does not compile. Its objects are linked whole, since content names components that no code
# mentions.
function(quib_layer folder)
  cmake_path(GET folder FILENAME name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${name} SYMBOLIC)

  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  if(name STREQUAL "platform")
    target_precompile_headers(${name} PRIVATE ${QUIB_STANDARD_HEADERS})
  else()
    target_precompile_headers(${name} PRIVATE ${QUIB_ENGINE_HEADERS})
  endif()
endfunction()

function(quib_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
endfunction()
