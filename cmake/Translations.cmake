# The game's languages besides English, which its texts are written in: one
# Qt Linguist file each in translations/, made into .qm files in the
# program's folder (bin/translations), where a portable copy and an
# installed one (share/tollivar/translations) both find them. To add a
# language: add its code here, build the target update_translations (which
# writes translations/tollivar_<code>.ts from the sources), translate the
# file in Qt Linguist, and build again.
set(TOLLIVAR_LANGUAGES de fr es it pl)

find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
set(TOLLIVAR_TS_FILES "")
foreach(lang ${TOLLIVAR_LANGUAGES})
  list(APPEND TOLLIVAR_TS_FILES ${CMAKE_SOURCE_DIR}/translations/tollivar_${lang}.ts)
endforeach()
set_source_files_properties(${TOLLIVAR_TS_FILES} PROPERTIES OUTPUT_LOCATION ${TOLLIVAR_BIN_DIR}/translations)
# Every text the player reads or hears is in src/: the rules mark theirs
# with TEXT_NOOP and say them with Tr (read as QT_TRANSLATE_NOOP and
# translate), the windows with QT_TRANSLATE_NOOP and translate.
file(GLOB_RECURSE TOLLIVAR_TRANSLATED_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp
     ${CMAKE_SOURCE_DIR}/src/*.h)
qt_add_translations(tollivar
  TS_FILES ${TOLLIVAR_TS_FILES}
  SOURCES ${TOLLIVAR_TRANSLATED_SOURCES}
  INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src
  QM_FILES_OUTPUT_VARIABLE TOLLIVAR_QM_FILES
  LUPDATE_OPTIONS -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TEXT_NOOP -no-obsolete -locations none
  LRELEASE_OPTIONS -nounfinished -silent)
