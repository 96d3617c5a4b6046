# Read by cpack before it packs. dpkg-shlibdeps (dpkg-dev) needs `file` to find the programs
# among the files; a fresh machine has neither, and the dependencies then come from the
# libraries the program links, through dpkg's database.
if(CPACK_GENERATOR STREQUAL "DEB")
  # On the PATH alone, as the user's shell finds them: a PATH without them stands for a
  # machine without them.
  find_program(VELLUMAR_SHLIBDEPS dpkg-shlibdeps NO_CMAKE_SYSTEM_PATH)
  find_program(VELLUMAR_FILE file NO_CMAKE_SYSTEM_PATH)
  if(VELLUMAR_SHLIBDEPS AND VELLUMAR_FILE)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    execute_process(
      COMMAND bash ${CPACK_VELLUMAR_DEPENDS_SCRIPT} ${CPACK_VELLUMAR_PROGRAM}
      OUTPUT_VARIABLE depends
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "The package's dependencies cannot be found (see above).")
    endif()
    message(STATUS "Dependencies from the linked libraries: ${depends}")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
  endif()
endif()
