# The tools speak the system's language where a translation is compiled in; a teacher adds one with
# Qt Linguist (cmake --build build --target update_translations, then lrelease at build).
find_package(Qt6 QUIET COMPONENTS LinguistTools)
set(PHANOI_TRANSLATED OFF)
if(TARGET Qt6::lrelease AND TARGET Qt6::lupdate)
    set(PHANOI_TRANSLATED ON)
elseif(PHANOI_REQUIRE_TEST_TOOLS)
    message(FATAL_ERROR "the translations need Qt's Linguist tools (LinguistTools)")
else()
    message(STATUS "phanoi: no Qt Linguist tools (LinguistTools); the checkers and the viewer speak English only")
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
