# Fails when a text of the program has no English, or when a translation context is not the
# program's own (orv::...): the translation file is copied, brought up to date with the code as
# update_translations would, and compiled; lrelease then counts the entries still unfinished (a
# new text, or one whose source changed).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${TS} ${WORK}/orvandel_en.ts)
execute_process(COMMAND ${LUPDATE} ${LUPDATE_ARGUMENTS} -ts ${WORK}/orvandel_en.ts
                RESULT_VARIABLE updated OUTPUT_VARIABLE update_output ERROR_VARIABLE update_output)
if(NOT updated EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${update_output}")
endif()
# Every translation context is the program's own: orv:: and the class (or topic) it belongs to.
file(READ ${WORK}/orvandel_en.ts updated_ts)
string(REGEX MATCHALL "<name>[^<]*</name>" contexts "${updated_ts}")
list(FILTER contexts EXCLUDE REGEX "^<name>orv::[A-Za-z]")
if(contexts)
    string(REPLACE ";" "\n" contexts "${contexts}")
    message(FATAL_ERROR "translation contexts without orv:: (write \"orv::ClassName\" in the "
                        "code and in translations/orvandel_en.ts):\n${contexts}")
endif()
execute_process(COMMAND ${LRELEASE} ${WORK}/orvandel_en.ts -qm ${WORK}/orvandel_en.qm
                RESULT_VARIABLE released OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT released EQUAL 0)
    message(FATAL_ERROR "lrelease failed:\n${output}")
endif()
string(REGEX MATCH "([0-9]+) unfinished" unfinished "${output}")
if(NOT unfinished OR NOT CMAKE_MATCH_1 EQUAL 0 OR output MATCHES "untranslated")
    # Name the texts that are missing, so the message says what to translate.
    file(READ ${WORK}/orvandel_en.ts ts)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \r\n]*<translation type=\"unfinished\"[^<]*</translation>"
           missing "${ts}")
    list(LENGTH missing count)
    list(SUBLIST missing 0 20 first)
    string(REPLACE ";" "\n" first "${first}")
    message(FATAL_ERROR "${count} text(s) of the program have no English in "
                        "translations/orvandel_en.ts (cmake --build build --target "
                        "update_translations, then translate them):\n${first}\n\n${output}")
endif()
message(STATUS "every text has its English:\n${output}")
