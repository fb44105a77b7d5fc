# The Windows build takes the help document sorbane.chm from a build for the
# build machine (SORBANE_HELP_DOCUMENT), since chmcmd and the page generator
# run there; the document is the same file on both systems. It is copied
# beside the program, where the help launcher looks for it.
set(SORBANE_HELP_DOCUMENT "" CACHE FILEPATH "sorbane.chm compiled on the build machine")
if(SORBANE_HELP_DOCUMENT)
  set(SORBANE_HELP_FILE ${CMAKE_BINARY_DIR}/sorbane.chm)
  add_custom_command(OUTPUT ${SORBANE_HELP_FILE}
    COMMAND ${CMAKE_COMMAND} -E copy ${SORBANE_HELP_DOCUMENT} ${SORBANE_HELP_FILE}
    DEPENDS ${SORBANE_HELP_DOCUMENT}
    VERBATIM)
  add_custom_target(sorbane_help ALL DEPENDS ${SORBANE_HELP_FILE})
endif()
