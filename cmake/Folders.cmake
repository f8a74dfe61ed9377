# Each folder of src/ is one static library, named after it, that sees the folders below it.

# The standard headers that nearly every file needs are parsed once for the whole project.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled.cpp" CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional>
  <random> <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

# Sets `result` to the sources under `directory`, less any program's entry point.
function(vantoro_sources result directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${directory}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} "${sources}" PARENT_SCOPE)
endfunction()

# Adds the folders in order, lowest first. A folder that needs outside libraries or makes a program
# says so in a CMakeLists.txt of its own.
function(vantoro_add_folders)
  set(below fmt::fmt)
  foreach(folder IN LISTS ARGN)
    set(directory "${PROJECT_SOURCE_DIR}/src/${folder}")
    vantoro_sources(sources "${directory}")
    add_library(${folder} STATIC ${sources} "${PROJECT_BINARY_DIR}/precompiled.cpp")
    target_include_directories(${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${folder} PUBLIC ${below})
    target_precompile_headers(${folder} REUSE_FROM precompiled)
    if(EXISTS "${directory}/CMakeLists.txt")
      add_subdirectory("${directory}")
    endif()
    set(below ${folder})
  endforeach()
  set(VANTORO_FOLDERS ${ARGN} PARENT_SCOPE)
endfunction()
