# What `cmake --install` lays out: the program, and on a Linux desktop its entry and icons.
include(GNUInstallDirs)
install(TARGETS phanoi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(UNIX AND NOT APPLE)
    install(CODE "set(ENTRY_TEMPLATE \"${PROJECT_SOURCE_DIR}/resources/phanoi.desktop.in\")
        set(ENTRY_OUTPUT \"${PROJECT_BINARY_DIR}/phanoi.desktop\")
        set(BINDIR \"${CMAKE_INSTALL_BINDIR}\")")
    install(SCRIPT ${PROJECT_SOURCE_DIR}/resources/desktop-entry.cmake)
    install(FILES ${PROJECT_BINARY_DIR}/phanoi.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size 16 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/phanoi-${size}.png RENAME phanoi.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endif()
