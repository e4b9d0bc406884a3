# SPDX-License-Identifier: GPL-3.0-or-later
# The game as two Debian packages (`make deb`): fracassor, the program in games/ with its menu entry,
# icons, AppStream metadata and manual page, and fracassor-data, the data folder under share/games,
# architecture all; the program depends on the data of its own version. Put together by CPack's DEB
# generator, one component each. Included instead of the portable folder's rules.

# Set these to the project's own web site and AppStream identifier before publishing the package.
set(FRACASSOR_WEBSITE "https://example.org/fracassor" CACHE STRING "Web site named by the AppStream metadata")
set(FRACASSOR_APP_ID "org.example.fracassor" CACHE STRING "AppStream identifier: reverse domain name of the web site")
set(FRACASSOR_MAINTAINER "Fracassor developers <maintainers@users.noreply.c-seed-8c238404.example>"
  CACHE STRING "Maintainer field of the package")

# The changelog's newest entry gives the version and the release date.
set(here ${CMAKE_CURRENT_LIST_DIR})
execute_process(COMMAND dpkg-parsechangelog -l ${here}/changelog -S Version
  OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-parsechangelog -l ${here}/changelog -S Timestamp
  OUTPUT_VARIABLE timestamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u -d @${timestamp} +%F
  OUTPUT_VARIABLE FRACASSOR_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT version MATCHES "^(.+)-([^-]+)$")
  message(FATAL_ERROR "packaging/changelog: version ${version} is not upstream-revision")
endif()
set(PROJECT_VERSION ${CMAKE_MATCH_1})
set(debian_revision ${CMAKE_MATCH_2})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${here}/changelog)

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
add_custom_command(OUTPUT ${out}/changelog.Debian.gz
  COMMAND gzip -9nc ${here}/changelog > ${out}/changelog.Debian.gz
  DEPENDS ${here}/changelog)
add_custom_target(package_documents ALL DEPENDS ${out}/fracassor.6.gz ${out}/changelog.Debian.gz)

install(TARGETS fracassor DESTINATION ${game_bindir} COMPONENT program)
# stripped as Debian's own tools strip programs: the compiler's notes go too
install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${game_bindir}/fracassor\" COMMAND_ERROR_IS_FATAL ANY)" COMPONENT program)
install(FILES ${out}/${FRACASSOR_APP_ID}.desktop DESTINATION share/applications COMPONENT program)
install(FILES ${out}/${FRACASSOR_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT program)
install(DIRECTORY ${here}/icons/ DESTINATION share/icons COMPONENT program)
install(FILES ${out}/fracassor.6.gz DESTINATION share/man/man6 COMPONENT program)
install(FILES ${here}/lintian-overrides DESTINATION share/lintian/overrides RENAME fracassor COMPONENT program)
# the data's licences are in the packages' copyright file
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data DESTINATION ${game_datadir} COMPONENT data PATTERN LICENSE.txt EXCLUDE)
install(FILES ${here}/lintian-overrides-data DESTINATION share/lintian/overrides RENAME fracassor-data COMPONENT data)
foreach(component program data)
  set(name fracassor)
  if(component STREQUAL data)
    set(name fracassor-data)
  endif()
  install(FILES ${here}/copyright ${out}/changelog.Debian.gz DESTINATION share/doc/${name} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_PACKAGE_NAME fracassor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${debian_revision})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FRACASSOR_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FRACASSOR_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(about_the_game "Up to four teams of small creatures called Vumps stand on a landscape and
play in turn: on its turn a team moves one of its Vumps, walking, jumping or
swinging on a rope, picks a weapon, from a bow to a meteor shower, and fires
once. Shots fly under gravity and a wind that changes every turn, explosions
dig craters into the ground, crates fall on parachutes and the water at the
bottom drowns whatever falls in. The computer can play some of the teams.")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME fracassor)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "fracassor-data (= ${version})")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "turn-based artillery game with teams of small creatures
${about_the_game}")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME fracassor-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "data for the artillery game Fracassor
${about_the_game}
.
This package holds the game's pictures, maps, bitmap fonts, sound effects,
voices, music and credits.")
include(CPack)
