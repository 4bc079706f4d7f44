cmake_minimum_required(VERSION 3.21)
# Installs the build into a fresh prefix and checks that a desktop would find the program there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected bin/phanoi share/applications/phanoi.desktop)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/phanoi.png)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/phanoi.desktop
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop entry: ${output}")
endif()
file(STRINGS ${PREFIX}/share/applications/phanoi.desktop entry)
set(program ${PREFIX}/bin/phanoi)
foreach(line "Name=Rekursion II" "TryExec=${program}" "Exec=\"${program}\"" "Icon=phanoi"
        "Categories=Education;")
    if(NOT "${line}" IN_LIST entry)
        message(FATAL_ERROR "desktop entry lacks ${line}")
    endif()
endforeach()

# A desktop whose PATH lacks the prefix still starts the entry's command. Without a display the
# program says so in one line, which shows it ran.
list(FILTER entry INCLUDE REGEX "^Exec=")
string(REGEX REPLACE "^Exec=\"(.*)\"$" "\\1" command "${entry}")
set(ENV{PATH} "/usr/bin:/bin")
set(ENV{DISPLAY} ":77")
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{XDG_SESSION_TYPE})
execute_process(COMMAND ${command} RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 30)
if(NOT status EQUAL 1 OR NOT errors STREQUAL "phanoi: cannot open display \":77\"\n")
    message(FATAL_ERROR "the entry's command ${command} did not start: ${status} ${errors}")
endif()
file(REMOVE_RECURSE ${PREFIX})
