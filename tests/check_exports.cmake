cmake_minimum_required(VERSION 3.25)
# Fails unless LIBRARY's dynamic symbol table defines, demangled, exactly the names listed in
# PUBLIC (a file with one name a line; blank lines and lines starting with # are skipped):
# nothing beyond the public names is exported, and none of them is missing.
execute_process(COMMAND nm -D --defined-only -C ${LIBRARY}
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(found "")
foreach(line ${lines})
  # "<address> <type> <name>"; the linker's version tags (type A) are no symbols of the code.
  if(line MATCHES "^[0-9a-fA-F]+ ([A-Za-z]) (.+)$" AND NOT CMAKE_MATCH_1 STREQUAL "A")
    list(APPEND found "${CMAKE_MATCH_2}")
  endif()
endforeach()
list(REMOVE_DUPLICATES found)

file(STRINGS ${PUBLIC} listed)
set(public "")
foreach(name ${listed})
  string(STRIP "${name}" name)
  if(NOT name STREQUAL "" AND NOT name MATCHES "^#")
    list(APPEND public "${name}")
  endif()
endforeach()

# The names of `names` that `others` lacks, one an indented line.
function(names_not_in out names others)
  set(lines "")
  foreach(name ${${names}})
    if(NOT name IN_LIST ${others})
      string(APPEND lines "\n  ${name}")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

names_not_in(extra found public)
names_not_in(missing public found)
if(extra OR missing)
  message(FATAL_ERROR "${LIBRARY}:\nexported beyond its public names:${extra}\n"
                      "public names not exported:${missing}")
endif()
list(LENGTH found count)
message(STATUS "${LIBRARY} exports its ${count} public names and nothing else")
