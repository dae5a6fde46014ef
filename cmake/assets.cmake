# Rules that pack resources. Programs find the result in ../assets, seen from their own folder.
include_guard(GLOBAL)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(DOMOVANE_SIGNING_KEY "" CACHE FILEPATH "Ed25519 key that signs the bundles (see tools/pack)")
set(DOMOVANE_ASSETS_DIR "${DOMOVANE_OUTPUT_DIR}/assets" CACHE INTERNAL "")
set(DOMOVANE_QML_DIR "${PROJECT_BINARY_DIR}/qml" CACHE INTERNAL "The unpacked kit, for qmllint")

# Runs the pack tool to make OUTPUT whenever a file under SOURCES, or one of DEPENDS, changes.
function(domovane_pack output)
  cmake_parse_arguments(PARSE_ARGV 1 pack "" "SOURCES" "COMMAND;DEPENDS")
  set(tool "${PROJECT_SOURCE_DIR}/tools/pack/pack.py")
  if(pack_SOURCES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${pack_SOURCES}/*")
    # Depending on the list of names too makes a removed file leave the output.
    file(RELATIVE_PATH name "${PROJECT_BINARY_DIR}" "${output}")
    set(listing "${PROJECT_BINARY_DIR}/packed-sources/${name}.txt")
    file(GENERATE OUTPUT "${listing}" CONTENT "${sources}")
    list(APPEND pack_DEPENDS ${sources} "${listing}")
  endif()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND Python3::Interpreter "${tool}" --rcc "$<TARGET_FILE:Qt6::rcc>" ${pack_COMMAND}
    DEPENDS "${tool}" ${pack_DEPENDS}
    VERBATIM)
endfunction()

# KIND is "package" or "tables"; NAME is the bundle's path under the assets folder. Further
# arguments are generated files to pack as well.
function(domovane_add_bundle kind folder name)
  if(ARGN)
    set(generated --generated ${ARGN})
  endif()
  domovane_pack("${DOMOVANE_ASSETS_DIR}/${name}"
    SOURCES "${folder}"
    COMMAND ${kind} "${folder}" "${DOMOVANE_ASSETS_DIR}" "${name}" "--key=${DOMOVANE_SIGNING_KEY}"
            ${generated}
    DEPENDS ${DOMOVANE_SIGNING_KEY} ${ARGN})
endfunction()

# Packs each folder whose manifest.txt matches PATTERN (at any depth) under PLACE, which is "update"
# or "notupdate", and appends the bundles' names to the list NAMES. A package also gets the files
# that the variable generated_for_<package> lists.
function(domovane_add_packages pattern place names)
  file(GLOB_RECURSE manifests CONFIGURE_DEPENDS "${pattern}")
  foreach(manifest IN LISTS manifests)
    cmake_path(GET manifest PARENT_PATH folder)
    cmake_path(GET folder FILENAME package)
    string(TOLOWER "${place}/ui/${package}.ab" name)
    domovane_add_bundle(package "${folder}" "${name}" ${generated_for_${package}})
    list(APPEND ${names} "${name}")
  endforeach()
  set(${names} "${${names}}" PARENT_SCOPE)
endfunction()
