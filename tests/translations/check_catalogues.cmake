# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Brings a copy of each catalogue up to date with the code and fails on every message that is
# then untranslated (a text new in the code, or one whose translation was left unfinished) or
# marked gone (a text the code no longer has).
# -DLUPDATE=... -DCATALOGUES=a.ts|b.ts -DFOLDERS=dir|dir -DOPTIONS=opt|opt -DWORK=dir
foreach(list CATALOGUES FOLDERS OPTIONS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults 0)
foreach(catalogue ${CATALOGUES})
  get_filename_component(name ${catalogue} NAME)
  file(COPY ${catalogue} DESTINATION ${WORK})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${FOLDERS} -ts ${WORK}/${name}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${name}: lupdate failed (${status}):\n${output}")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(READ ${WORK}/${name} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"[a-z]+\""
         untranslated "${text}")
  foreach(message ${untranslated})
    string(REGEX REPLACE "[ \n]+" " " message "${message}")
    message(SEND_ERROR "${name}: ${message}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} messages to translate or remove; "
                      "cmake --build BUILD --target update_catalogues brings them in")
endif()
