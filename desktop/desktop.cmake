# The desktop program on a Linux desktop: the icon rendered from its one drawing at the sizes the
# icon theme asks for, the icon and the read-me built into the program, and the install rules for
# the menu entry, the loan-file type, the AppStream description, the icon and the read-me.
# Included from the top-level CMakeLists.txt, in its scope, after the vardenholt_ui target.

find_package(Qt6 REQUIRED COMPONENTS Svg)

set(VARDENHOLT_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VARDENHOLT_ICON_SVG ${VARDENHOLT_DESKTOP_DIR}/vardenholt.svg)
set(VARDENHOLT_ICON_SIZES 16 22 24 32 48 64 128 256)

add_executable(vardenholt_render_icon ${VARDENHOLT_DESKTOP_DIR}/render_icon.cpp)
target_link_libraries(vardenholt_render_icon PRIVATE Qt6::Gui Qt6::Svg)

set(VARDENHOLT_ICON_PNGS "")
foreach(size IN LISTS VARDENHOLT_ICON_SIZES)
  set(folder ${CMAKE_BINARY_DIR}/icons/${size}x${size})
  add_custom_command(OUTPUT ${folder}/vardenholt.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    # A sanitized build's leak check would fail the build on what Qt keeps until exit.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:vardenholt_render_icon> ${VARDENHOLT_ICON_SVG} ${folder}/vardenholt.png ${size}
    DEPENDS vardenholt_render_icon ${VARDENHOLT_ICON_SVG}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND VARDENHOLT_ICON_PNGS ${folder}/vardenholt.png)
  install(FILES ${folder}/vardenholt.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(vardenholt_icons ALL DEPENDS ${VARDENHOLT_ICON_PNGS})

# Built into the program: the icon of its windows (":/icons/48x48/vardenholt.png") and the
# read-me that frmReadme shows (":/docs/readme.txt").
qt_add_resources(vardenholt_ui vardenholt_icons_resource PREFIX / BASE ${CMAKE_BINARY_DIR}
  FILES ${VARDENHOLT_ICON_PNGS})
qt_add_resources(vardenholt_ui vardenholt_docs_resource PREFIX / BASE ${CMAKE_SOURCE_DIR}
  FILES ${CMAKE_SOURCE_DIR}/docs/readme.txt)

# The maker's addresses reach the one file that shows them.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/gui/base/maker_addresses.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "VARDENHOLT_WEB_ADDRESS=\"${VARDENHOLT_WEB_ADDRESS}\""
  "VARDENHOLT_EMAIL_ADDRESS=\"${VARDENHOLT_EMAIL_ADDRESS}\"")

# Each address given becomes a line of the AppStream description; none given, none is written.
set(VARDENHOLT_METAINFO_HOMEPAGE "")
set(VARDENHOLT_METAINFO_CONTACT "")
if(NOT VARDENHOLT_WEB_ADDRESS STREQUAL "")
  set(VARDENHOLT_METAINFO_HOMEPAGE "  <url type=\"homepage\">${VARDENHOLT_WEB_ADDRESS}</url>\n")
endif()
if(NOT VARDENHOLT_EMAIL_ADDRESS STREQUAL "")
  set(VARDENHOLT_METAINFO_CONTACT "  <update_contact>${VARDENHOLT_EMAIL_ADDRESS}</update_contact>\n")
endif()
configure_file(${VARDENHOLT_DESKTOP_DIR}/org.example.vardenholt.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/org.example.vardenholt.metainfo.xml @ONLY)

install(TARGETS vardenholt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VARDENHOLT_DESKTOP_DIR}/vardenholt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VARDENHOLT_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VARDENHOLT_DESKTOP_DIR}/vardenholt-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME vardenholt.xml)
install(FILES ${CMAKE_BINARY_DIR}/org.example.vardenholt.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Installed by hand (not into a package's staging folder), the desktop learns the new file type
# and its program only once its caches are rebuilt; a package leaves that to dpkg's triggers.
install(CODE "
  if(NOT DEFINED ENV{DESTDIR} AND NOT CPACK_TOPLEVEL_DIRECTORY)
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    if(update_mime)
      execute_process(COMMAND \${update_mime} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
    endif()
    if(update_desktop)
      execute_process(COMMAND \${update_desktop} -q \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    endif()
  endif()")
