set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

# g++ 12 reports overlaps that cannot happen in optimised std::string code, hence -Wno-restrict. A handler named like a
# framework callback, such as OnClose(), would hide the callback: -Woverloaded-virtual says so.
add_compile_options(-Wall -Wextra -Werror -Woverloaded-virtual -Wno-missing-field-initializers -Wno-restrict -pthread)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One precompiled header serves every target. It holds nothing of ours, so editing the game never rebuilds it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(tarvok-precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(tarvok-precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <any>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(tarvok_use_common_libraries target)
    target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads)
endfunction()

# A static library of every source under a folder, but for a main.cpp.
function(tarvok_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${name} REUSE_FROM tarvok-precompiled)
    tarvok_use_common_libraries(${name})
endfunction()

# A program of the sources that match the patterns.
function(tarvok_program name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    add_executable(${name} ${sources})
    target_precompile_headers(${name} REUSE_FROM tarvok-precompiled)
    tarvok_use_common_libraries(${name})
endfunction()
