# Language level, warnings, sanitizers, and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${DOMOVANE_OUTPUT_DIR}/bin")

# Table rows leave out the columns that keep their defaults, hence no missing-field warning.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# The standard library of Debian 12 trips over its own deprecations, in std::stable_sort for one.
add_compile_options(-Wno-deprecated-declarations)
# Qt needs it, and a precompiled header serves only code that is compiled as it was.
add_compile_options(-fPIC)
add_compile_definitions(QT_NO_KEYWORDS)

if(DOMOVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With relative paths, every checkout on a machine shares one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
endif()

# The release build lays its code out in the order in which the start, the login and the demo home first run
# it: the kernel maps code in 64 KiB around each page that is touched, so what runs together should lie
# together. Only lld takes such a list. Names that it no longer finds are skipped, so a stale list costs
# memory, not correctness; tools/order/make_list.py makes it again.
set(DOMOVANE_CODE_ORDER "${CMAKE_SOURCE_DIR}/tools/order/first_use.txt")
find_program(LLD ld.lld-19)
find_program(MOLD mold)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT DOMOVANE_SANITIZE AND LLD
   AND EXISTS "${DOMOVANE_CODE_ORDER}")
  add_compile_options(-ffunction-sections)
  add_link_options("--ld-path=${LLD}" "LINKER:--symbol-ordering-file=${DOMOVANE_CODE_ORDER}"
    "LINKER:--no-warn-symbol-ordering")
  # The loader reads every relocation at the start, and 20,000 of them only add the load address: packed,
  # they take 5 KiB in place of 490.
  add_link_options("LINKER:-z,pack-relative-relocs")
else()
  unset(DOMOVANE_CODE_ORDER)
  if(MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

# Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
