# Windows (tools/windows/build.sh): the program folder as players get it, both in the zip and
# through the installer: the executable, its console twin (orvandel.com, which cmd.exe and
# PowerShell run when "orvandel" is typed), the Qt libraries and plugins they load, and the
# compiler's runtime libraries. Qt finds its plugins in the folders beside the executable, so
# no qt.conf is needed.
install(TARGETS orvandel orvandel_console RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QICOPlugin> DESTINATION imageformats)
if(MINGW)
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${runtime}" OR NOT EXISTS "${runtime}")
            message(FATAL_ERROR "The compiler does not know where ${dll} is")
        endif()
        install(FILES ${runtime} DESTINATION .)
    endforeach()
    # The libraries carry symbol tables that nobody running the program needs.
    install(CODE "
        file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        foreach(dll \${dlls})
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\"
                            RESULT_VARIABLE failed)
            if(failed)
                message(FATAL_ERROR \"Could not strip \${dll}\")
            endif()
        endforeach()")
endif()

if(PROJECT_IS_TOP_LEVEL)
    # The installer: our own NSIS script (packaging/windows/NSIS.template.in) installs for the
    # current user, needing no administrator rights, with a start-menu entry and an uninstaller.
    set(CPACK_GENERATOR NSIS)
    set(CPACK_PACKAGE_NAME orvandel)
    set(CPACK_PACKAGE_VENDOR "Orvandel developers")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Korean settings editor for a game bot's character script")
    set(CPACK_PACKAGE_FILE_NAME orvandel-${PROJECT_VERSION}-setup)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Orvandel)
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Orvandel)
    set(CPACK_NSIS_DISPLAY_NAME "Orvandel Ver.1")
    set(CPACK_NSIS_PACKAGE_NAME "Orvandel Ver.1")
    set(CPACK_NSIS_INSTALLED_ICON_NAME orvandel.exe)
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/orvandel.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/packaging/windows/orvandel.ico)
    set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
    set(CPACK_STRIP_FILES ON)
    # CPack looks for NSIS.template.in in the module path before its own.
    list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
    include(CPack)
endif()
