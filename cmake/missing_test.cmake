# A test that cannot be built or run here does not vanish: merido_missing_test(NAME LABEL WHAT)
# adds NAME with LABEL, which is reported as skipped for want of WHAT, and fails in CI
# (MERIDO_CI=1 in the environment of ctest).
function(merido_missing_test name label what)
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/cmake/skip_or_fail.sh "${what}")
  set_tests_properties(${name} PROPERTIES LABELS ${label} SKIP_RETURN_CODE 77)
endfunction()
