# Installing the game (cmake --install) and its Debian package (cpack -G DEB).
#
#   games/tollivar
#   share/tollivar/{pic,wav,doc,dat}      the game's files; dat/ holds the shipped
#                                         defaults, never a player's files
#   share/applications, share/metainfo    the menu entry and its AppStream data
#   share/icons/hicolor/<size>/apps       the icon, 16 to 512 pixels
#   share/doc/tollivar                    copyright and changelog
#   share/man/man6/tollivar.6.gz          the manual page, and its translations
#   share/man/<lang>/man6/tollivar.6.gz   (de es fr it pl, from packaging/man/<lang>)
#
# The executable goes to games/, where Debian keeps games (its package checks
# insist on it for a package in the games section). The menu entry starts it
# by its full installed path: games/ is not on every user's search path
# (root's lacks /usr/games), and a desktop refuses an entry whose program it
# cannot find. The game finds its files from either place (../share/tollivar).
include(GNUInstallDirs)
set(TOLLIVAR_INSTALL_BINDIR games CACHE STRING "Folder of the installed executable, relative to the prefix")

set(TOLLIVAR_HOMEPAGE "https://tollivar.org" CACHE STRING "The game's home page, named in its AppStream data")
set(TOLLIVAR_PACKAGE_MAINTAINER "The Tollivar developers <developers@tollivar.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(share ${CMAKE_INSTALL_DATADIR}/tollivar)
install(TARGETS tollivar RUNTIME DESTINATION ${TOLLIVAR_INSTALL_BINDIR})
install(DIRECTORY ${TOLLIVAR_BIN_DIR}/pic ${TOLLIVAR_BIN_DIR}/wav ${TOLLIVAR_BIN_DIR}/doc
        DESTINATION ${share} PATTERN ".assets-stamp" EXCLUDE)
install(FILES ${TOLLIVAR_QM_FILES} DESTINATION ${share}/translations)
# The shipped defaults come from the sources: the build folder's dat/ holds
# whatever the developer played.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/dat DESTINATION ${share})
install(DIRECTORY ${TOLLIVAR_BIN_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The game's full path once installed under `prefix`.
function(tollivar_installed_game prefix result)
  if(IS_ABSOLUTE "${TOLLIVAR_INSTALL_BINDIR}")
    set(${result} "${TOLLIVAR_INSTALL_BINDIR}/tollivar" PARENT_SCOPE)
  else()
    set(${result} "${prefix}/${TOLLIVAR_INSTALL_BINDIR}/tollivar" PARENT_SCOPE)
  endif()
endfunction()
# The entry's program path is written when it is installed, not configured:
# only then is the prefix known (`cmake --install --prefix`, or cpack's
# CPACK_PACKAGING_INSTALL_PREFIX, which differs from CMAKE_INSTALL_PREFIX).
tollivar_installed_game("\${CMAKE_INSTALL_PREFIX}" installed_game)
install(CODE "
  set(TOLLIVAR_INSTALLED_GAME \"${installed_game}\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/org.tollivar.Tollivar.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/packaging/installed/org.tollivar.Tollivar.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"${CMAKE_BINARY_DIR}/packaging/installed/org.tollivar.Tollivar.desktop\")
")
configure_file(${CMAKE_SOURCE_DIR}/packaging/org.tollivar.Tollivar.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/org.tollivar.Tollivar.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.tollivar.Tollivar.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants a copyright file and a compressed changelog in share/doc, and
# compressed manual pages.
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_BINARY_DIR}/packaging/tollivar.6.gz
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/tollivar.6 > ${CMAKE_BINARY_DIR}/packaging/tollivar.6.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_SOURCE_DIR}/packaging/tollivar.6)
# The manual page's translations lie in packaging/man/<lang>/tollivar.6.
set(TOLLIVAR_MAN_LANGUAGES de es fr it pl)
set(translated_man_pages "")
foreach(lang IN LISTS TOLLIVAR_MAN_LANGUAGES)
  set(page ${CMAKE_BINARY_DIR}/packaging/man/${lang}/tollivar.6.gz)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging/man/${lang})
  add_custom_command(
    OUTPUT ${page}
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/man/${lang}/tollivar.6 > ${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/man/${lang}/tollivar.6)
  list(APPEND translated_man_pages ${page})
endforeach()
add_custom_target(package_documents ALL
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_BINARY_DIR}/packaging/tollivar.6.gz
          ${translated_man_pages})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tollivar)
install(FILES ${CMAKE_BINARY_DIR}/packaging/tollivar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(lang IN LISTS TOLLIVAR_MAN_LANGUAGES)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/man/${lang}/tollivar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man6)
endforeach()

set(CPACK_PACKAGE_NAME tollivar)
set(CPACK_PACKAGE_VENDOR "The Tollivar developers")
set(CPACK_PACKAGE_CONTACT "${TOLLIVAR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "railway puzzle: route every train to its town")
set(CPACK_PACKAGE_DESCRIPTION "Lay rail pieces on a grid of junctions between six towns, flip the\nswitches where two pieces meet, and route the trains that leave every few\nseconds to the town they are bound for, before your money runs out.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tollivar)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The game's path in the package, which its menu entry names.
tollivar_installed_game("${CPACK_PACKAGING_INSTALL_PREFIX}" TOLLIVAR_PACKAGED_GAME)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOLLIVAR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOLLIVAR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the pictures and labels are drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's own texts (message-box buttons, the name box's menu) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Only the game is packaged, not the test tools the build also makes.
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
