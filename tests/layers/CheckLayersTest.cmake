# Runs the layer check on a small tree whose includes break the layering in each way the check
# knows, and fails unless every break is named (file and line) and the check fails.
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${HERE}/tree -DTABLE=${HERE}/layers.txt -P ${CHECK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the layering:\n${all}")
endif()
foreach(expected
    "low/Low.cpp:2: layer 'low' includes \"high/High.h\" of layer 'high'"
    "low/Low.cpp:3: layer 'low' includes \"../high/High.h\" by a relative path"
    "low/Low.cpp:6: layer 'low' holds rules without windows and may not include QtWidgets"
    "high/High.cpp:2: layer 'high' includes \"ui/Window.h\" of layer 'high/ui'"
    "4 include(s) break the layering")
  string(FIND "${all}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing: ${expected}\noutput:\n${all}")
  endif()
endforeach()
message(STATUS "the check named every break")
