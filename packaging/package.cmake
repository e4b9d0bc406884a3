# SPDX-License-Identifier: GPL-3.0-or-later
# The install of the two Debian packages, which debian/ splits and packages: fracassor, the program in
# games/ with its menu entry, icons, AppStream metadata and manual page, and fracassor-data, the data
# folder under share/games. Included instead of the portable folder's rules.

# Set these to the project's own web site and AppStream identifier before publishing the package.
set(FRACASSOR_WEBSITE "https://example.org/fracassor" CACHE STRING "Web site named by the AppStream metadata")
set(FRACASSOR_APP_ID "org.example.fracassor" CACHE STRING "AppStream identifier: reverse domain name of the web site")

# The changelog's newest entry gives the version and the release date.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(debian ${CMAKE_SOURCE_DIR}/debian)
execute_process(COMMAND dpkg-parsechangelog -l ${debian}/changelog -S Version
  OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-parsechangelog -l ${debian}/changelog -S Timestamp
  OUTPUT_VARIABLE timestamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d @${timestamp} +%F
  OUTPUT_VARIABLE FRACASSOR_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT version MATCHES "^(.+)-([^-]+)$")
  message(FATAL_ERROR "debian/changelog: version ${version} is not upstream-revision")
endif()
set(PROJECT_VERSION ${CMAKE_MATCH_1})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian}/changelog)

set(game_bindir games)
set(game_datadir share/games/fracassor)
# The program finds the folder that holds data/ from its own place, so an unpacked package runs as well
# as an installed one; it keeps each player's config.txt in their own $XDG_CONFIG_HOME/fracassor.
file(RELATIVE_PATH program_to_data /${game_bindir} /${game_datadir})
target_compile_definitions(fracassor PRIVATE FRACASSOR_INSTALLED_DATA="${program_to_data}/")

set(out ${CMAKE_BINARY_DIR}/package)
configure_file(${here}/metainfo.xml.in ${out}/${FRACASSOR_APP_ID}.metainfo.xml @ONLY)
configure_file(${here}/fracassor.desktop ${out}/${FRACASSOR_APP_ID}.desktop COPYONLY)
configure_file(${here}/fracassor.6.in ${out}/fracassor.6.in @ONLY)
add_custom_command(OUTPUT ${out}/controls.md
  COMMAND fracassor_controls --write ${out}/controls.md
  DEPENDS fracassor_controls VERBATIM)
add_custom_command(OUTPUT ${out}/fracassor.6.gz
  COMMAND sh ${here}/manpage.sh ${out}/fracassor.6.in ${out}/controls.md ${out}/fracassor.6.gz
  DEPENDS ${here}/manpage.sh ${out}/fracassor.6.in ${out}/controls.md VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${out}/fracassor.6.gz)

install(TARGETS fracassor DESTINATION ${game_bindir})
install(FILES ${out}/${FRACASSOR_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${out}/${FRACASSOR_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${here}/icons/ DESTINATION share/icons)
# drawn by hand, beside the generator's pictures, which make data writes anew
install(FILES ${here}/fracassor.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${out}/fracassor.6.gz DESTINATION share/man/man6)
# the data's licences are in the packages' copyright file
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data DESTINATION ${game_datadir} PATTERN LICENSE.txt EXCLUDE)
