# `corlane call` as a user runs it: a fresh demonstration company in FOLDER, then calls whose
# exit status and output are checked. Run by CTest as
#   cmake -DCORLANE=<the program> -DFOLDER=<a scratch folder> -P CallEndToEnd.cmake

file(REMOVE_RECURSE "${FOLDER}")

# Runs corlane with the arguments after `expected_status`; fails unless it ends with that status
# and its output (standard output and error together) holds every text in TEXTS.
function(expect_corlane expected_status)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "" "ARGS;TEXTS")
  execute_process(COMMAND "${CORLANE}" ${run_ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  set(printed "${out}${err}")
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "corlane ${run_ARGS}\nended with ${status}, expected ${expected_status}:\n${printed}")
  endif()
  foreach(text IN LISTS run_TEXTS)
    string(FIND "${printed}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "corlane ${run_ARGS}\ndid not print \"${text}\":\n${printed}")
    endif()
  endforeach()
  message(STATUS "corlane ${run_ARGS}: ${status}")
endfunction()

expect_corlane(0 ARGS --demo "${FOLDER}" TEXTS "GLTRANS: 292 rows" "GLFISCAL: 14 rows" "USERFILE: 4 rows")

# A procedure that asks a question: the question, its buttons and the scripted answer.
expect_corlane(0 ARGS --data "${FOLDER}" --user DEM call AboutCorlane --answer 2
               TEXTS "Message: About Corlane" "Company: Darnmoor Demonstration Builders"
                     "Open the data folder?" "Buttons: Yes | No" "Answer: 2 (No)" "AboutCorlane ran to its end.")
expect_corlane(0 ARGS --data "${FOLDER}" --user DEM call aboutcorlane --set "COMPANYNAME=Tarn Valley Paving" --answer 1
               TEXTS "Company: Tarn Valley Paving" "Answer: 1 (Yes)" "Desktop opens: ${FOLDER}")

# Answers that run out, an unknown procedure or global: a clear message and a non-zero status.
expect_corlane(3 ARGS --data "${FOLDER}" --user DEM call AboutCorlane
               TEXTS "Open the data folder?" "No answer left for this message.")
expect_corlane(2 ARGS --data "${FOLDER}" --user DEM call NOSUCHPROCEDURE --answer 1
               TEXTS "there is no procedure named NOSUCHPROCEDURE")
expect_corlane(2 ARGS --data "${FOLDER}" --user DEM call AboutCorlane --set NOSUCHGLOBAL=1
               TEXTS "there is no global named NOSUCHGLOBAL")
expect_corlane(2 ARGS --data "${FOLDER}" --user DEM call AboutCorlane --set COMPANYID=ABCDEF
               TEXTS "COMPANYID holds at most 5 characters")
# The user is the one the company was opened as (--user): a call cannot work with another's rights.
expect_corlane(2 ARGS --data "${FOLDER}" --user DEM call AboutCorlane --set USERID=DEM
               TEXTS "there is no global named USERID that can be set")
expect_corlane(1 ARGS --data "${FOLDER}/missing" call AboutCorlane --answer 2)

# The posting engine's window works by itself: the call runs it without a scripted action and
# answers its refusal of a posting type that no source routine handles.
expect_corlane(5 ARGS --data "${FOLDER}" --user DEM call POSTINGSOURCE --set POSTTYPE=77 --answer 1
               TEXTS "Message: Posting Refused" "Posting type 77 is unknown." "Nothing was posted."
                     "POSTINGSOURCE ran to its end." "The posting was refused: no posting of that type.")

# A procedure's arguments, typed as it declares them: what it returned and the globals asked for.
# A text argument is a field as wide as given: "10  " is an account field of four.
expect_corlane(0 ARGS --data "${FOLDER}" --user DEM call EDITACCOUNTNUM "10  " --print ACCOUNTFIELD --tag 7 --print TAGQUE
               TEXTS "EDITACCOUNTNUM returned \"1000\"\nACCOUNTFIELD = \"1000\"\nTAGQUE: 1 entry\n  1: id=7\nEDITACCOUNTNUM ran to its end.")
expect_corlane(0 ARGS --data "${FOLDER}" --user DEM call EDITDATE 2027-01-31 222
               TEXTS "EDITDATE returned 2027-03-03\nEDITDATE ran to its end.")
expect_corlane(2 ARGS --data "${FOLDER}" --user DEM call GETCOLUMNNAME 256
               TEXTS "corlane: GETCOLUMNNAME argument 1 (column) takes a whole number from 0 to 255, not 256")
expect_corlane(2 ARGS --data "${FOLDER}" --user DEM call EDITDATE 2027-01-31
               TEXTS "corlane: EDITDATE takes 2 arguments: date (a date), keyCode (a text); 1 given")
expect_corlane(2 ARGS --data "${FOLDER}" --user DEM call EDITZIPCODE 123456789 --print ZIPCODE
               TEXTS "corlane: there is no global named ZIPCODE")

# The capitalisation mode the demonstration keeps for a contact's last name, and the switch of the
# type-ahead, run as a user runs them.
expect_corlane(0 ARGS --data "${FOLDER}" --user DEM call GETCASE 000CON:LastName
               TEXTS "GETCASE returned \"CAP\"" "GETCASE ran to its end.")
expect_corlane(0 ARGS --data "${FOLDER}" --user DEM call TOGGLEEASYAUTOENTRYMI
               TEXTS "TOGGLEEASYAUTOENTRYMI ran to its end.")
