# velmora_layer(FOLDER [USES targets…] [PRIVATE targets…])
#
# Makes the library velmora_<folder's name> from the sources below FOLDER. Its include path holds nothing but a link to
# that folder and those of the layers that it uses, so an include against the direction of the layers fails to build.
function(velmora_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
  get_filename_component(name ${folder} NAME)
  set(target velmora_${name})
  set(includes ${CMAKE_BINARY_DIR}/include/${name})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${includes}/${name} SYMBOLIC)

  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${includes})
    target_link_libraries(${target} INTERFACE ${arg_USES})
  endif()
endfunction()

# velmora_tests(NAME FOLDERS folders… USES targets…)
#
# Makes the test program velmora-NAME-tests from the given folders of tests/.
function(velmora_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
  list(TRANSFORM arg_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/tests/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/tests/play/support/")
  if(NOT sources)
    return()
  endif()

  set(target velmora-${name}-tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${arg_USES} velmora_support GTest::gtest_main)
  add_dependencies(${target} assets velmora-page)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
