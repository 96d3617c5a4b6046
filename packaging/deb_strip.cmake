# Run by cpack on the staged files, after CPACK_STRIP_FILES has taken the symbols: the
# compiler's notes in .comment and .note go too, as from Debian's own packages.
set(program ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/lib/vellumar/vellumar)
execute_process(COMMAND ${CPACK_VELLUMAR_OBJCOPY} --remove-section=.comment --remove-section=.note
                        ${program} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "objcopy cannot strip ${program}")
endif()
