# Gzips INPUT into OUTPUT as Debian wants it, with no name or time stored.
#
# cmake -DGZIP=gzip -DINPUT=file -DOUTPUT=file.gz -P gzip.cmake
execute_process(COMMAND "${GZIP}" -9nc "${INPUT}" OUTPUT_FILE "${OUTPUT}.tmp"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}.tmp")
  message(FATAL_ERROR "${GZIP} -9nc ${INPUT} failed: ${status}")
endif()
# Renamed at the end, so that a failed run leaves no partial output that
# the build would take as up to date.
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
