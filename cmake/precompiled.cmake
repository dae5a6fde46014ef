# Precompiled library headers, which cut the time of a typical source to a half. They hold none of our own.

set(common_headers algorithm any cmath deque functional map memory optional ranges set string unordered_map
  variant vector boost/describe/class.hpp boost/describe/members.hpp boost/json/value.hpp
  boost/mp11/algorithm.hpp fmt/format.h)

# CMake would also name the header itself, by an absolute path, and no two checkouts would share a cached object.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

function(domovane_header_set name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LIBRARIES")
  set(target precompiled-${name})
  set(headers ${common_headers} ${ARG_HEADERS})
  list(TRANSFORM headers REPLACE ".+" "<\\0>")
  file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
  add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
  target_link_libraries(${target} PRIVATE Boost::json fmt::fmt ${ARG_LIBRARIES})
  target_precompile_headers(${target} PRIVATE ${headers})

  # The result names its build folder, so ccache must not keep it, and knows it by this sum instead.
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
    CONTENT "${headers} ${Boost_VERSION} ${fmt_VERSION} ${Qt6_VERSION}")
endfunction()

domovane_header_set(common)
domovane_header_set(quick HEADERS QGuiApplication QQmlEngine QQuickWindow QTcpSocket private/qquickitem_p.h
  LIBRARIES Qt6::Network Qt6::Quick Qt6::QuickPrivate)
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  domovane_header_set(tests HEADERS gmock/gmock.h LIBRARIES GTest::gmock)
endif()

# domovane_precompiled(<target> [<set>])
function(domovane_precompiled target)
  list(APPEND ARGN common)
  list(GET ARGN 0 set)
  target_precompile_headers(${target} REUSE_FROM precompiled-${set})
endfunction()
