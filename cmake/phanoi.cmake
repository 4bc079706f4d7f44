# What the tree's build and a class's submission kit share: the warnings, how a program and a trial
# program are linked, and the window unit.

if(MSVC)
    set(PHANOI_WARNINGS /W4 /permissive- /utf-8)
    set(PHANOI_WARNINGS_AS_ERRORS /WX)
else()
    set(PHANOI_WARNINGS -Wall -Wextra -Wpedantic)
    set(PHANOI_WARNINGS_AS_ERRORS -Werror)
endif()

# A class's build is read for a submission's first error only: no warnings, and few errors, so
# that no submission floods its build with messages the build holds in memory.
if(MSVC)
    set(PHANOI_CLASS_DIAGNOSTICS /w /permissive- /utf-8)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(PHANOI_CLASS_DIAGNOSTICS -w -ferror-limit=20)
else()
    set(PHANOI_CLASS_DIAGNOSTICS -w -fmax-errors=20)
endif()

# Against a static Qt, a Windows program is one file: Qt, its plugins and the compiler's run-time
# linked in. The pictures are compiled in as pixels, so no image format plugin is needed.
function(link_as_one_file target)
    get_target_property(qt_type Qt6::Core TYPE)
    if(WIN32 AND qt_type STREQUAL "STATIC_LIBRARY")
        qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
        if(MINGW)
            target_link_options(${target} PRIVATE -static)
        endif()
    endif()
endfunction()

# A Windows program reserves the stack its header asks for, 1 MB unless told; Linux gives the main
# thread 8 MB. The same room on both lets a student's recursion go as deep everywhere.
function(reserve_windows_stack target)
    if(MSVC)
        target_link_options(${target} PRIVATE /STACK:8388608)
    elseif(WIN32)
        target_link_options(${target} PRIVATE -Wl,--stack,8388608)
    endif()
endfunction()

# A trial program runs the routine on the offscreen platform, with the stack the program has.
function(link_as_trial target)
    reserve_windows_stack(${target})
    get_target_property(qt_type Qt6::Core TYPE)
    if(qt_type STREQUAL "STATIC_LIBRARY")
        qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
    link_as_one_file(${target})
endfunction()

# The routine's file carried by its trial program as a resource, so that the judge can quote the
# strings it holds. A resource file of its own names it, so that the file stays a plain source of
# the unit it is compiled in.
function(embed_routine_source target source)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_routine.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource prefix=\"/phanoi\">\
<file alias=\"routine.cpp\">${source}</file></qresource></RCC>\n")
    qt_add_resources(routine_resource ${qrc})
    target_sources(${target} PRIVATE ${routine_resource})
endfunction()

# The window's header and form in a library: its meta-object, and the header uic generates from
# the form, which uhanoi.h includes.
function(add_window_form target)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/uhanoi.h ${PROJECT_SOURCE_DIR}/uhanoi.ui)
    target_include_directories(${target} PUBLIC
        ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
    target_link_libraries(${target} PUBLIC phanoi_platform)
endfunction()

# The window unit: Tf_rek2 as source writes it, with its form and its header. type is STATIC, or
# OBJECT for a unit built with the sanitizers.
function(add_window_unit target type source)
    add_library(${target} ${type} ${source})
    add_window_form(${target})
endfunction()

# The headers the window unit includes, which a submission's build and the tree's both take
# precompiled.
set(PHANOI_WINDOW_HEADERS <QtCore/QString> <QtCore/QStringList> <QtWidgets/QApplication>
    <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QListView> <QtWidgets/QMessageBox>
    <QtWidgets/QPushButton> <QtWidgets/QWidget> <functional> <memory> <string> <vector>)

# Qt's headers parsed once for a build that no compiler cache serves, as a student's is: GCC on
# Linux takes one precompiled form for every target built with Qt Widgets. Through a cache the form
# would only slow it down, and GCC's form for Windows may not load where the system moves it.
function(add_precompiled_qt_headers target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
            AND NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT PHANOI_SANITIZE)
        add_library(${target} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
        target_precompile_headers(${target} PRIVATE ${PHANOI_WINDOW_HEADERS} <QtCore/QByteArray>
            <QtCore/QDir> <QtCore/QFile> <QtCore/QList> <QtCore/QObject> <QtCore/QProcess>
            <QtCore/QTimer> <optional>)
    endif()
endfunction()

# Compiles the targets with the precompiled Qt headers where the build has them. Only for targets
# compiled with the build's own flags: GCC passes over a form made with other ones, with a warning.
function(use_precompiled_qt_headers)
    if(TARGET phanoi_precompiled_qt)
        foreach(target ${ARGN})
            target_precompile_headers(${target} REUSE_FROM phanoi_precompiled_qt)
        endforeach()
    endif()
endfunction()
