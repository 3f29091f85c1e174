# Sources are picked up by folder so that adding a file needs no edit of a shared list.
# Files under a ui/ folder use widgets and go into q40ui; everything else is the widget-free core.
function(q40_collect_sources out_core out_ui)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  list(FILTER all EXCLUDE REGEX "/src/app/")
  set(core ${all})
  set(ui ${all})
  list(FILTER core EXCLUDE REGEX "/ui/")
  list(FILTER ui INCLUDE REGEX "/ui/")
  set(${out_core} ${core} PARENT_SCOPE)
  set(${out_ui} ${ui} PARENT_SCOPE)
endfunction()
