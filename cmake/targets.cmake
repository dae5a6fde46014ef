# domovane_library(<folder> [USES <folder>...] [PUBLIC <library>...] [PRIVATE <library>...]
#                  [PRECOMPILED <set>])
#
# Makes the target of a folder, named after it ("home/model" gives "home-model"), from every source
# under it that no earlier target took, main.cpp aside. USES names the folders whose headers it may
# include; tools/lint/layers.py holds the includes to that.
function(domovane_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PRECOMPILED" "USES;PUBLIC;PRIVATE")
  string(REPLACE "/" "-" target "${folder}")
  list(TRANSFORM ARG_USES REPLACE "/" "-")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  get_property(taken GLOBAL PROPERTY DOMOVANE_TAKEN_SOURCES)
  list(REMOVE_ITEM sources ${taken} "")
  set_property(GLOBAL APPEND PROPERTY DOMOVANE_TAKEN_SOURCES ${sources})

  if(sources)
    add_library(${target} STATIC ${sources})
    if(TARGET layers)
      add_dependencies(${target} layers)
    endif()
    target_link_libraries(${target} PUBLIC ${ARG_USES} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    domovane_precompiled(${target} ${ARG_PRECOMPILED})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_USES} ${ARG_PUBLIC})
  endif()
endfunction()

# domovane_program(<name> <source>... USES <target>...): a program, built together with the assets it reads.
function(domovane_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES")
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  domovane_precompiled(${name})
  add_dependencies(${name} assets)
  if(DOMOVANE_CODE_ORDER)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS "${DOMOVANE_CODE_ORDER}")
  endif()
endfunction()
