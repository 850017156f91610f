# Warning-clean with -Wall -Wextra is the rule; every target of ours gets these. A warning fails
# the build, so none slips through; the libraries we use are included as system headers and
# are not held to it. -DSETPIECE_WERROR=OFF lets a new compiler's warnings through for a build.
option(SETPIECE_WERROR "Warnings in our own targets fail the build" ON)

function(setpiece_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(SETPIECE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Globs the .cpp files under the given folders (relative to the current source dir).
function(setpiece_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
