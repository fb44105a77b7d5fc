# Renders an SVG picture at the given sizes (SIZES, a list) and packs the
# images into one Windows icon file (OUTPUT), run on the build machine with
# rsvg-convert and ImageMagick.
foreach(size IN LISTS SIZES)
  set(png ${OUTPUT}.${size}.png)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${SVG}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "rsvg-convert failed on ${SVG}")
  endif()
  list(APPEND pngs ${png})
endforeach()
execute_process(COMMAND ${MAGICK_CONVERT} ${pngs} ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "convert failed on ${SVG}")
endif()
file(REMOVE ${pngs})
