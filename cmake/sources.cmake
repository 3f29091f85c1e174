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

# A view of src/ that holds only the folders (or single headers) given, each a link to the
# original, made when CMake configures: a library compiled with the view as its include path
# can include nothing else of src/. Sets `out` to the view's folder (include_views/<out>).
function(q40_include_view out)
  set(view ${CMAKE_BINARY_DIR}/include_views/${out})
  file(REMOVE_RECURSE ${view})
  foreach(entry ${ARGN})
    get_filename_component(parent ${view}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${entry} ${view}/${entry} SYMBOLIC)
  endforeach()
  set(${out} ${view} PARENT_SCOPE)
endfunction()
