# `lint`: clang-tidy (checks in .clang-tidy) over every source of kit/, app/ and tools/ in this
# build's compile_commands.json. Any finding fails the target. Best run in the `lint` preset
# (clang), whose flags clang-tidy understands as they are.
find_program(MERIDO_RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14)
find_program(MERIDO_CLANG_TIDY NAMES clang-tidy clang-tidy-14)
set(MERIDO_LINT_JOBS 6 CACHE STRING "clang-tidy processes the lint target runs at once")
if(MERIDO_RUN_CLANG_TIDY AND MERIDO_CLANG_TIDY)
  add_custom_target(lint
    COMMAND ${MERIDO_RUN_CLANG_TIDY} -quiet -p ${CMAKE_BINARY_DIR}
            -clang-tidy-binary ${MERIDO_CLANG_TIDY} -j ${MERIDO_LINT_JOBS}
            "^${CMAKE_SOURCE_DIR}/(kit|app|tools)/"
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "clang-tidy over kit/, app/ and tools/"
    USES_TERMINAL VERBATIM)
else()
  add_custom_target(lint
    COMMAND ${CMAKE_COMMAND} -E echo "lint: run-clang-tidy and clang-tidy are not installed"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
