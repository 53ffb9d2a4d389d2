# Build rules shared by the project's own targets.

# Warnings are errors in the project's own code; third-party headers come in as SYSTEM.
add_library(qrx_warnings INTERFACE)
target_compile_options(qrx_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
  -Wno-unused-parameter -Werror)

if(QRX_SANITIZE)
  set(QRX_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${QRX_SAN_FLAGS})
  add_link_options(${QRX_SAN_FLAGS})
  add_compile_definitions(QRX_SANITIZED=1)
endif()

# Every shared library must resolve all its symbols at link time, so a missing stand-in
# function is a link error and not a load-time surprise. (clang's sanitizer runtimes live in
# the executable, so its sanitized libraries leave those symbols to the program.)
if(NOT (QRX_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
  set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS} -Wl,-z,defs")
  set(CMAKE_MODULE_LINKER_FLAGS "${CMAKE_MODULE_LINKER_FLAGS} -Wl,-z,defs")
endif()

# qrx_add_fuzzer(<name> SOURCES <...> LIBS <...> RUNS <n> [MAX_LEN <bytes>] [CORPUS <files...>]
#                [DICT <file>]):
# a libFuzzer target (clang only), run by CTest for a fixed number of runs from a fixed seed.
# With CORPUS, CTest also replays each seed file, and the search starts from them (read only:
# nothing is written beside them); DICT gives the search its dictionary.
function(qrx_add_fuzzer name)
  cmake_parse_arguments(F "" "RUNS;MAX_LEN;DICT" "SOURCES;LIBS;CORPUS" ${ARGN})
  if(NOT QRX_FUZZ)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QRX_FUZZ needs clang")
  endif()
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE qrx_warnings ${F_LIBS})
  if(NOT F_RUNS)
    set(F_RUNS 20000)
  endif()
  # libFuzzer's exit code on a finding is not CTest's "skipped" code here: any non-zero fails.
  if(NOT F_MAX_LEN)
    set(F_MAX_LEN 4096)
  endif()
  set(search -seed=1 -runs=${F_RUNS} -max_len=${F_MAX_LEN} -timeout=10)
  if(F_DICT)
    list(APPEND search -dict=${F_DICT})
  endif()
  if(F_CORPUS)
    add_test(NAME fuzz.${name}.corpus COMMAND ${name} -timeout=10 ${F_CORPUS})
    list(JOIN F_CORPUS "," seeds)
    list(APPEND search -seed_inputs=${seeds})
  endif()
  add_test(NAME fuzz.${name} COMMAND ${name} ${search})
endfunction()

set(QRX_PLUGIN_EXPORTS ${CMAKE_CURRENT_LIST_DIR}/plugin.exports)

# qrx_add_resources(<target> <rc file> <module file name>)
# Turns the resources of a resource script (string tables, dialog templates, icons, images)
# into data carried inside <target>, found at
# run time under the module file name the code passes to the resource loader.
function(qrx_add_resources target rc module)
  get_filename_component(rc_abs ${rc} ABSOLUTE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND rcgen ${rc_abs} ${module} ${out} ${out}.d
    DEPENDS rcgen ${rc_abs}
    DEPFILE ${out}.d
    COMMENT "Compiling resources of ${rc}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# qrx_add_plugin(<name> MODULE <file name> RC <rc> SOURCES <...> ENTRY <entry source>)
# Builds <name>_objects (the plug-in's classes and resources, linked directly by unit tests)
# and <name>, the loadable library "<name>.so" that exports only createPlugin/destroyPlugin.
function(qrx_add_plugin name)
  cmake_parse_arguments(P "" "MODULE;RC;ENTRY" "SOURCES;LIBS" ${ARGN})
  add_library(${name}_objects OBJECT ${P_SOURCES})
  # common/ holds what every plug-in shares (the release identity, the extension match).
  target_include_directories(${name}_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/plugins)
  target_link_libraries(${name}_objects PUBLIC qrxplatform ${P_LIBS} PRIVATE qrx_warnings)
  set_target_properties(${name}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  qrx_add_resources(${name}_objects ${P_RC} ${P_MODULE})

  add_library(${name} MODULE ${P_ENTRY})
  target_link_libraries(${name} PRIVATE ${name}_objects qrx_warnings)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".so"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${QRX_PLUGIN_EXPORTS})
  target_link_options(${name} PRIVATE -Wl,--version-script=${QRX_PLUGIN_EXPORTS})
  set_property(GLOBAL APPEND PROPERTY QRX_PLUGINS ${name})
endfunction()

# qrx_add_benchmark(<name> SOURCES <...> LIBS <...> QUICK_ARGS <...>): a Google Benchmark
# program. CTest runs it once with QUICK_ARGS (label "bench"), so CI proves that it builds and
# runs; real measurements run the program by hand (see bench/README.md).
function(qrx_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS;QUICK_ARGS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark qrx_warnings ${B_LIBS})
  add_test(NAME bench.${name} COMMAND ${name} --benchmark_min_time=0.01 ${B_QUICK_ARGS})
  set_tests_properties(bench.${name} PROPERTIES LABELS bench)
endfunction()

# qrx_add_public_library(<name> SOURCES <...>): a shared library that exports only what its
# export macro marks, kept to its public names by the version script <name>.map beside it.
function(qrx_add_public_library name)
  cmake_parse_arguments(L "" "" "SOURCES" ${ARGN})
  add_library(${name} SHARED ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC qrxplatform PRIVATE qrx_warnings)
  set(map ${CMAKE_CURRENT_SOURCE_DIR}/${name}.map)
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON LINK_DEPENDS ${map})
  target_link_options(${name} PRIVATE -Wl,--version-script=${map})
endfunction()
