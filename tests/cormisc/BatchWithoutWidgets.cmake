# The batch tests as they run where no display is: the executable needs no Qt Widgets library,
# and its report tests (which measure text with Qt's fonts) pass with no display named and no
# platform chosen. Run by CTest as
#   cmake -DBATCH_TESTS=<test_cormisc_batch> -DFILTER=<gtest filter> -P BatchWithoutWidgets.cmake

execute_process(COMMAND ldd "${BATCH_TESTS}" RESULT_VARIABLE status OUTPUT_VARIABLE libraries
                ERROR_VARIABLE err TIMEOUT 30)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${BATCH_TESTS} ended with ${status}:\n${err}")
endif()
string(FIND "${libraries}" "libQt6Widgets" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "${BATCH_TESTS} needs Qt Widgets:\n${libraries}")
endif()

execute_process(COMMAND "${BATCH_TESTS}" "--gtest_filter=${FILTER}" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BATCH_TESTS} --gtest_filter=${FILTER} ended with ${status}:\n${out}${err}")
endif()
string(FIND "${out}" "[  PASSED  ]" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${BATCH_TESTS} --gtest_filter=${FILTER} ran no test:\n${out}${err}")
endif()
