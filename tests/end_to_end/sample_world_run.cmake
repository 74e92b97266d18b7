# The sample world played from the first tick through orveld-headless:
#   cmake -DSAMPLE_DATA=... -DHEADLESS=... -DSCRIPT=... -DFRAMES=... -DWORK=... -DEND_TICK=... -P sample_world_run.cmake
# writes the sample data set into WORK/data, runs the script on it with a
# frame dump at every stage of FRAMES, and compares each PNG's SHA-256 with
# the one pinned there. Fails on a bad exit status, a run that does not end
# with the menu's Exit at END_TICK, or any frame that differs, naming the
# stage and where its new picture lies.

foreach(var SAMPLE_DATA HEADLESS SCRIPT FRAMES WORK END_TICK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "sample_world_run: ${var} is not set")
  endif()
endforeach()
if(NOT DEFINED END_TICK)
  set(END_TICK 600)
endif()
math(EXPR tick_limit "${END_TICK} + 200")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/frames")
execute_process(COMMAND "${SAMPLE_DATA}" "${WORK}/data" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "orveld-sample-data ended with ${status}")
endif()
# The run starts with no start-up clip: the menu comes in the first ticks.
file(REMOVE_RECURSE "${WORK}/data/ORVELD/VIDEO")

file(STRINGS "${FRAMES}" lines REGEX "^[^#]")
set(dumps)
set(stages)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([^ ]+) +([0-9]+) +([^ ]+)$" matched "${line}")
  if(NOT matched)
    message(FATAL_ERROR "${FRAMES}: bad line '${line}'")
  endif()
  list(APPEND stages "${CMAKE_MATCH_1}|${CMAKE_MATCH_3}")
  list(APPEND dumps --dump-frame "${CMAKE_MATCH_2}:${WORK}/frames/${CMAKE_MATCH_1}.png")
endforeach()

# The tick limit, well past the Exit, is only a stop for a run gone astray.
math(EXPR tick_limit "${END_TICK} + 200")
execute_process(COMMAND "${HEADLESS}" "${WORK}/data" --script "${SCRIPT}" --ticks ${tick_limit} ${dumps}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "orveld-headless ended with status ${status}")
endif()
# Exit in the menu ends the run before the tick limit.
if(NOT out MATCHES "ended in order after ${END_TICK} ticks")
  message(FATAL_ERROR "the run did not end with the menu's Exit at tick ${END_TICK}")
endif()

set(failed 0)
foreach(entry IN LISTS stages)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 stage)
  list(GET parts 1 pinned)
  set(png "${WORK}/frames/${stage}.png")
  file(SHA256 "${png}" actual)
  if(NOT actual STREQUAL pinned)
    message(SEND_ERROR "stage ${stage}: the frame differs (${actual}); look at ${png}")
    set(failed 1)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "frames differ from ${FRAMES}")
endif()
