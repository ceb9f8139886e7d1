# `format` rewrites every C++ source in the style of .clang-format; `format-check` only says
# which lines would change and fails if any would.
find_program(MERIDO_CLANG_FORMAT NAMES clang-format clang-format-14)
file(GLOB_RECURSE MERIDO_FORMAT_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/kit/*.cpp ${CMAKE_SOURCE_DIR}/kit/*.hpp
     ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.hpp
     ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.hpp
     ${CMAKE_SOURCE_DIR}/tests/*.cpp ${CMAKE_SOURCE_DIR}/tests/*.hpp
     ${CMAKE_SOURCE_DIR}/bench/*.cpp ${CMAKE_SOURCE_DIR}/bench/*.hpp
     ${CMAKE_SOURCE_DIR}/fuzz/*.cpp ${CMAKE_SOURCE_DIR}/fuzz/*.hpp)
if(MERIDO_CLANG_FORMAT)
  add_custom_target(format
    COMMAND ${MERIDO_CLANG_FORMAT} -i ${MERIDO_FORMAT_SOURCES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
  add_custom_target(format-check
    COMMAND ${MERIDO_CLANG_FORMAT} --dry-run --Werror ${MERIDO_FORMAT_SOURCES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
endif()
