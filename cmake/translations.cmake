# The tools speak the system's language, German or English; a teacher adds one with Qt Linguist
# (cmake --build build --target update_translations, then lrelease at build). An English-only build
# is asked for, never fallen into.
option(PHANOI_TRANSLATIONS "Build the tools' German and English catalogues (needs Qt's Linguist tools)"
    ON)
set(PHANOI_TRANSLATED OFF)
if(PHANOI_TRANSLATIONS)
    find_package(Qt6 QUIET COMPONENTS LinguistTools)
    if(NOT TARGET Qt6::lrelease OR NOT TARGET Qt6::lupdate)
        message(FATAL_ERROR "phanoi: the tools' translations need Qt's Linguist tools. The Qt "
            "installer always has them; on Debian and Ubuntu install qt6-tools-dev and "
            "qt6-l10n-tools, on Fedora qt6-qttools-devel. For tools in English only, configure "
            "with -DPHANOI_TRANSLATIONS=OFF.")
    endif()
    set(PHANOI_TRANSLATED ON)
endif()

# Compiles every catalogue into target, since the judge's sentences are said by every tool; and
# keeps the catalogue named up to date with the sources that follow its name. Called in the
# target's own folder, where every generator can build what it compiles.
function(translate_tool target catalogue)
    if(NOT PHANOI_TRANSLATED)
        return()
    endif()
    set(catalogues "")
    foreach(name judge viewer submissions)
        foreach(language de en)
            list(APPEND catalogues
                ${PROJECT_SOURCE_DIR}/${name}/translations/${name}_${language}.ts)
        endforeach()
    endforeach()
    qt_add_lupdate(${target} SOURCES ${ARGN} TS_FILES
        ${PROJECT_SOURCE_DIR}/${catalogue}/translations/${catalogue}_de.ts
        ${PROJECT_SOURCE_DIR}/${catalogue}/translations/${catalogue}_en.ts)
    qt_add_lrelease(${target} TS_FILES ${catalogues} QM_FILES_OUTPUT_VARIABLE compiled)
    qt_add_resources(${target} translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${compiled})
endfunction()
