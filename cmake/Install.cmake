# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts on the system: the two programs (and the
# command-line tool's sound module), the desktop
# entry, the icons, the AppStream metainfo, the manual pages and the files
# a Debian package must carry in its documentation folder.

include(GNUInstallDirs)

set(ZORVIK_APP_ID org.zorvik.zorvik)
set(ZORVIK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ZORVIK_GENERATED_DIR ${PROJECT_BINARY_DIR}/packaging)
# Debian names the documentation folder after the package, not the project.
set(ZORVIK_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorvik)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

# The window and the command-line tool; each comes with its manual page.
set(ZORVIK_PROGRAMS zorvik zorvik-cli)
install(TARGETS ${ZORVIK_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# zorvik-cli's sound commands, which it loads from here (app/cli/SoundStage.h).
install(TARGETS zorvik_cli_sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/zorvik)
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's own packages do.
set(ZORVIK_INSTALLED_BINARIES "")
foreach(program ${ZORVIK_PROGRAMS})
  list(APPEND ZORVIK_INSTALLED_BINARIES ${CMAKE_INSTALL_BINDIR}/${program})
endforeach()
list(APPEND ZORVIK_INSTALLED_BINARIES ${CMAKE_INSTALL_LIBDIR}/zorvik/zorvik-cli-sound.so)
foreach(binary ${ZORVIK_INSTALLED_BINARIES})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${binary}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# Files Debian wants compressed: gzip -n leaves out the time stamp so that
# the package is reproducible. gzip replaces the file it packs, so it packs
# a copy, and the output must not lie beside its source.
set(ZORVIK_COMPRESSED_FILES "")
function(zorvik_compress source output)
  string(REGEX REPLACE "\\.gz$" "" copy ${output})
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP} -9 -n -f ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${output}"
    VERBATIM)
  set(ZORVIK_COMPRESSED_FILES ${ZORVIK_COMPRESSED_FILES} ${output} PARENT_SCOPE)
endfunction()

# The manual pages carry the project's version in their footer.
foreach(program ${ZORVIK_PROGRAMS})
  configure_file(${ZORVIK_PACKAGING_DIR}/${program}.1.in ${ZORVIK_GENERATED_DIR}/${program}.1 @ONLY)
  set(page ${ZORVIK_GENERATED_DIR}/man/${program}.1.gz)
  zorvik_compress(${ZORVIK_GENERATED_DIR}/${program}.1 ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The noise loops, where the window's noise dialogs start.
install(FILES ${ZORVIK_NOISE_LOOPS} DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvik/noise)

zorvik_compress(${ZORVIK_PACKAGING_DIR}/changelog ${ZORVIK_GENERATED_DIR}/doc/changelog.gz)
install(FILES ${ZORVIK_GENERATED_DIR}/doc/changelog.gz ${ZORVIK_PACKAGING_DIR}/copyright
        ${PROJECT_SOURCE_DIR}/docs/guide.en.md ${PROJECT_SOURCE_DIR}/docs/guide.ru.md
        DESTINATION ${ZORVIK_DOC_DESTINATION})
# The guide's spectrograms of the band presets (scripts/band-spectrogram.sh).
install(FILES ${PROJECT_SOURCE_DIR}/docs/band-evening40.png ${PROJECT_SOURCE_DIR}/docs/band-contest.png
        DESTINATION ${ZORVIK_DOC_DESTINATION})
# The guide's pictures of the pages, at their natural size.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/screenshots/
        DESTINATION ${ZORVIK_DOC_DESTINATION}/screenshots
        FILES_MATCHING PATTERN "*.png" PATTERN "200" EXCLUDE)

# Icons: the SVG as drawn, and the fixed sizes rendered from it.
set(ZORVIK_ICON_SVG ${ZORVIK_PACKAGING_DIR}/${ZORVIK_APP_ID}.svg)
install(FILES ${ZORVIK_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(ZORVIK_ICON_PNGS "")
foreach(size 16 32 48 64 128 256)
  set(png ${ZORVIK_GENERATED_DIR}/icons/${size}x${size}/${ZORVIK_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVIK_GENERATED_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${ZORVIK_ICON_SVG}
    DEPENDS ${ZORVIK_ICON_SVG}
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND ZORVIK_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

add_custom_target(zorvik_packaging_files ALL DEPENDS ${ZORVIK_ICON_PNGS} ${ZORVIK_COMPRESSED_FILES})

install(FILES ${ZORVIK_PACKAGING_DIR}/${ZORVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo names the project's homepage and where the guide's page
# pictures are published for software centres; a distributor that publishes
# them elsewhere sets ZORVIK_SCREENSHOTS_URL.
set(ZORVIK_HOMEPAGE "https://zorvik.org" CACHE STRING "The project's homepage, for the metainfo and the package")
set(ZORVIK_SCREENSHOTS_URL "${ZORVIK_HOMEPAGE}/screenshots/${PROJECT_VERSION}"
    CACHE STRING "Where the page pictures of docs/screenshots are published")
configure_file(${ZORVIK_PACKAGING_DIR}/${ZORVIK_APP_ID}.metainfo.xml.in
               ${ZORVIK_GENERATED_DIR}/${ZORVIK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZORVIK_GENERATED_DIR}/${ZORVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
