# Most of the time that a small file takes to compile goes into the library headers that nearly every file includes.
# They are compiled once here.
option(TULVARIN_PRECOMPILE "Precompile the library headers" OFF)

if(TULVARIN_PRECOMPILE)
  # Without the timestamp, ccache can tell that a precompiled header is the same as before.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")

  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(common_headers PRIVATE fmt::fmt glm::glm)
  target_compile_definitions(common_headers PRIVATE GLM_FORCE_CTOR_INIT)
  target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <variant> <vector> <fmt/core.h> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)
endif()

# tulvarin_precompile(<target> [<header>...])
#
# Gives a target the common headers, and any further ones of its own.
function(tulvarin_precompile target)
  if(NOT TULVARIN_PRECOMPILE)
    return()
  elseif(ARGN)
    get_target_property(common common_headers PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${common} ${ARGN})
  else()
    target_precompile_headers(${target} REUSE_FROM common_headers)
  endif()
endfunction()
