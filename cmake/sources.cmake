# Sources are picked up by folder so that adding a file needs no edit of a shared list.
# Files under a ui/ folder use widgets and go into a windows library; everything else is widget-free.

# The .cpp and .h files under the folders of src/ given after FOLDERS, either those of their ui/
# folders (UI) or the others.
function(q40_sources out)
  cmake_parse_arguments(arg "UI" "" "FOLDERS" ${ARGN})
  set(all)
  foreach(folder ${arg_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND all ${found})
  endforeach()
  if(arg_UI)
    list(FILTER all INCLUDE REGEX "/ui/")
  else()
    list(FILTER all EXCLUDE REGEX "/ui/")
  endif()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# A view of src/ that holds only the folders given, made when CMake configures: a library
# compiled with the view as its include path can include nothing else of src/. A view made
# WIDGET_FREE holds the folders' headers but those under their ui/ folders, each a link to the
# original; another view links the folders whole. Sets `out` to the view's folder
# (include_views/<out>).
function(q40_include_view out)
  cmake_parse_arguments(arg "WIDGET_FREE" "" "" ${ARGN})
  set(view ${CMAKE_BINARY_DIR}/include_views/${out})
  file(REMOVE_RECURSE ${view})
  foreach(entry ${arg_UNPARSED_ARGUMENTS})
    if(arg_WIDGET_FREE)
      file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src
           ${PROJECT_SOURCE_DIR}/src/${entry}/*.h)
      list(FILTER headers EXCLUDE REGEX "(^|/)ui/")
    else()
      set(headers ${entry})
    endif()
    foreach(header ${headers})
      get_filename_component(parent ${view}/${header} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${header} ${view}/${header} SYMBOLIC)
    endforeach()
  endforeach()
  set(${out} ${view} PARENT_SCOPE)
endfunction()

# A program that only links: every object of `library` (its whole archive) with the libraries it
# links, and nothing else. A call from the library up into a layer above its own leaves a
# reference that nothing on the line defines, and the build fails.
function(q40_layer_link_check library)
  set(check q40layercheck_${library})
  add_executable(${check} ${PROJECT_SOURCE_DIR}/src/app/layer_check_main.cpp)
  target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  set_target_properties(${check} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_checks)
endfunction()
