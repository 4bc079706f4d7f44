# Runs at install time, when the prefix is known: writes the desktop entry with the program's full
# path, so a desktop starts it whether or not the prefix's bin folder is on its PATH.
#   ENTRY_TEMPLATE  the entry with @PHANOI_PATH@ and @PHANOI_COMMAND@
#   ENTRY_OUTPUT    where to write it
#   BINDIR          the install's bin folder, relative to the prefix or absolute
if(IS_ABSOLUTE "${BINDIR}")
    set(PHANOI_PATH "${BINDIR}/phanoi")
else()
    set(PHANOI_PATH "${CMAKE_INSTALL_PREFIX}/${BINDIR}/phanoi")
endif()
# Exec takes a quoted argument, in which \ " ` $ are escaped, and each \ once more as a string.
set(quoted "${PHANOI_PATH}")
string(REPLACE "\\" "\\\\\\\\" quoted "${quoted}")
foreach(special "\"" "`" "$")
    string(REPLACE "${special}" "\\\\${special}" quoted "${quoted}")
endforeach()
string(REPLACE "%" "%%" quoted "${quoted}")
set(PHANOI_COMMAND "\"${quoted}\"")
configure_file("${ENTRY_TEMPLATE}" "${ENTRY_OUTPUT}" @ONLY)
