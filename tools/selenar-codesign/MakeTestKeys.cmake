# Makes (once) a key pair per team in DIR with TOOL, and writes OUTPUT from TEMPLATE with the
# public keys as the trusted list. Existing keys are kept, so rebuilds do not change them.
file(MAKE_DIRECTORY ${DIR})
set(keys "")
foreach(team IN LISTS TEAMS)
  set(secret ${DIR}/${team}.key)
  if(EXISTS ${secret})
    execute_process(COMMAND ${TOOL} public-key ${secret} OUTPUT_VARIABLE public RESULT_VARIABLE status
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
  else()
    execute_process(COMMAND ${TOOL} keygen ${secret} OUTPUT_VARIABLE public RESULT_VARIABLE status
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not make the test key ${secret}")
  endif()
  file(WRITE ${DIR}/${team}.pub "${public}\n")
  list(APPEND keys "${team}=${public}")
endforeach()
set(SELENAR_CODESIGN_KEYS "${keys}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
