# The program's data beside the executables: the product literature (PDF, rendered from our
# HTML sources), the icons, the desktop entry, the project file types and the AppStream
# metadata. The build keeps them in <build>/share as an installation would, and the install
# rules copy the executables and all of these into the prefix.
add_subdirectory(${CMAKE_SOURCE_DIR}/src/docgen)

set(_desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
set(_literature ${CMAKE_SOURCE_DIR}/resources/literature)
set(_icon_svg ${CMAKE_SOURCE_DIR}/resources/icons/wattmere.svg)

# One run of the renderer writes every document; it fails on a document without a source
# and on a source without a menu entry.
file(GLOB _literature_sources CONFIGURE_DEPENDS ${_literature}/*)
file(GLOB _literature_pages CONFIGURE_DEPENDS ${_literature}/*.html)
set(_literature_pdfs)
foreach(_page IN LISTS _literature_pages)
  get_filename_component(_number ${_page} NAME_WE)
  list(APPEND _literature_pdfs ${WATTMERE_BUILD_DATA}/${_number}.pdf)
endforeach()
add_custom_command(OUTPUT ${_literature_pdfs}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:wattmere-docgen> literature ${_literature} ${WATTMERE_BUILD_DATA}
  DEPENDS wattmere-docgen ${_literature_sources} ${CMAKE_SOURCE_DIR}/src/app/Literature.cpp
  COMMENT "Rendering the product literature"
  VERBATIM)

set(_icons ${WATTMERE_BUILD_SHARE}/icons/hicolor)
set(_icon_pngs)
foreach(_size 48 256)
  set(_png ${_icons}/${_size}x${_size}/apps/${WATTMERE_APP_ID}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_icons}/${_size}x${_size}/apps
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:wattmere-docgen> icon ${_icon_svg} ${_png} ${_size}
    DEPENDS wattmere-docgen ${_icon_svg}
    COMMENT "Rendering the ${_size} pixel icon"
    VERBATIM)
  list(APPEND _icon_pngs ${_png})
endforeach()

add_custom_target(wattmere_data ALL DEPENDS ${_literature_pdfs} ${_icon_pngs})
add_dependencies(wattmere wattmere_data)

# Installation.
install(TARGETS wattmere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET wattmere-cli)
  install(TARGETS wattmere-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${_literature_pdfs} DESTINATION ${CMAKE_INSTALL_DATADIR}/wattmere)
install(FILES ${_desktop}/${WATTMERE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop}/${WATTMERE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_desktop}/${WATTMERE_APP_ID}.mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${WATTMERE_APP_ID}.xml)
install(FILES ${_icon_svg}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${WATTMERE_APP_ID}.svg)
foreach(_size 48 256)
  install(FILES ${_icons}/${_size}x${_size}/apps/${WATTMERE_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()

# The desktop files pass the validators that software centres and distributions use.
if(WATTMERE_BUILD_TESTS)
  find_program(WATTMERE_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(WATTMERE_APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME DesktopEntryValidates
    COMMAND ${WATTMERE_DESKTOP_FILE_VALIDATE} ${_desktop}/${WATTMERE_APP_ID}.desktop)
  set_tests_properties(DesktopEntryValidates PROPERTIES FAIL_REGULAR_EXPRESSION "warning|error")
  add_test(NAME AppStreamMetadataValidates
    COMMAND ${WATTMERE_APPSTREAMCLI} validate --no-net ${_desktop}/${WATTMERE_APP_ID}.metainfo.xml)
  # These suites open the documents and icons the build makes.
  foreach(_suite desktop_tests app_tests)
    if(TARGET ${_suite})
      add_dependencies(${_suite} wattmere_data)
    endif()
  endforeach()
endif()
