# The game's folders are layers: each is a library that links the layers below it it uses, and
# a source may include only headers of its own layer and of those it uses, directly or through
# them. The compiler holds every layer to that: for each layer the headers of the layers it may
# not use are shadowed, in a folder of the build tree searched first, by headers that stop the
# build naming the rule. The platform's own headers (GL, SDL, Bullet, SQLite) are shadowed the same way
# for every game layer: only the engine talks to the platform.

set(SETPIECE_LAYER_FOLDERS "" CACHE INTERNAL "")

# setpiece_layer(NAME FOLDER [USES layer...]): the library setpiece_NAME of src/FOLDER.
function(setpiece_layer name folder)
  cmake_parse_arguments(L "" "" "USES" ${ARGN})
  setpiece_sources(sources ${folder})
  add_library(setpiece_${name} STATIC ${sources})
  target_include_directories(setpiece_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set(reach ${folder})
  foreach(use ${L_USES})
    target_link_libraries(setpiece_${name} PUBLIC setpiece_${use})
    get_property(used GLOBAL PROPERTY setpiece_reach_${use})
    list(APPEND reach ${used})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY setpiece_reach_${name} ${reach})
  set_property(GLOBAL APPEND PROPERTY setpiece_layers ${name})
  set_property(GLOBAL PROPERTY setpiece_folder_${name} ${folder})
  setpiece_warnings(setpiece_${name})
endfunction()

# After every layer is declared: writes each layer's shadowing headers.
function(setpiece_seal_layers)
  get_property(layers GLOBAL PROPERTY setpiece_layers)
  set(platform epoxy/gl.h epoxy/egl.h GL/gl.h SDL2/SDL.h bullet/btBulletDynamicsCommon.h sqlite3.h)
  foreach(name ${layers})
    get_property(reach GLOBAL PROPERTY setpiece_reach_${name})
    get_property(own GLOBAL PROPERTY setpiece_folder_${name})
    set(shadow ${CMAKE_BINARY_DIR}/layers/${name})
    file(REMOVE_RECURSE ${shadow})
    foreach(other ${layers})
      get_property(folder GLOBAL PROPERTY setpiece_folder_${other})
      if(folder IN_LIST reach)
        continue()
      endif()
      file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
           ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
      foreach(header ${headers})
        file(WRITE ${shadow}/${header}
             "#error \"${own}/ may not include ${header}: see docs/architecture.md\"\n")
      endforeach()
    endforeach()
    if(NOT name STREQUAL "engine")
      foreach(header ${platform})
        file(WRITE ${shadow}/${header}
             "#error \"${own}/ may not include ${header}: only src/engine talks to the platform\"\n")
      endforeach()
    endif()
    if(EXISTS ${shadow})
      target_include_directories(setpiece_${name} BEFORE PRIVATE ${shadow})
    endif()
  endforeach()
endfunction()
