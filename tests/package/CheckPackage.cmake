# The unpacked package in WORK holds what an installed game needs in their
# standard places, and passes the desktop's and Debian's own checks:
# desktop-file-validate, appstreamcli validate, and lintian without errors
# (its warnings are shown).
set(root ${WORK}/root/usr)
set(problems "")
foreach(f games/tollivar share/tollivar/pic/pause0.gif share/tollivar/pic/loco/018.gif
          share/tollivar/wav/horn.wav share/tollivar/doc/index.html share/tollivar/doc/kinds.png
          share/tollivar/doc/index.de.html share/tollivar/doc/index.es.html share/tollivar/doc/index.fr.html
          share/tollivar/doc/index.it.html share/tollivar/doc/index.pl.html share/tollivar/doc/guide.css
          share/tollivar/doc/logo.svg share/tollivar/doc/palette.svg
          share/tollivar/dat/score.dat share/tollivar/dat/config.dat
          share/applications/org.tollivar.Tollivar.desktop share/metainfo/org.tollivar.Tollivar.metainfo.xml
          share/doc/tollivar/copyright share/doc/tollivar/changelog.gz share/man/man6/tollivar.6.gz
          share/man/de/man6/tollivar.6.gz share/man/es/man6/tollivar.6.gz share/man/fr/man6/tollivar.6.gz
          share/man/it/man6/tollivar.6.gz share/man/pl/man6/tollivar.6.gz)
  if(NOT EXISTS ${root}/${f})
    string(APPEND problems "\n  missing: /usr/${f}")
  endif()
endforeach()
foreach(size 16 22 24 32 48 64 128 256 512)
  if(NOT EXISTS ${root}/share/icons/hicolor/${size}x${size}/apps/org.tollivar.Tollivar.png)
    string(APPEND problems "\n  missing: the ${size} x ${size} icon")
  endif()
endforeach()
# The package ships defaults, never the developer's own scores.
foreach(f score.dat config.dat)
  file(READ ${root}/share/tollivar/dat/${f} shipped)
  file(READ ${SOURCE}/data/dat/${f} ours)
  if(NOT shipped STREQUAL ours)
    string(APPEND problems "\n  dat/${f} is not the shipped default")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate ${root}/share/applications/org.tollivar.Tollivar.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "error|warning")
  string(APPEND problems "\n  desktop-file-validate: ${out}")
endif()
execute_process(COMMAND appstreamcli validate --no-net ${root}/share/metainfo/org.tollivar.Tollivar.metainfo.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  string(APPEND problems "\n  appstreamcli validate: ${out}")
endif()
execute_process(COMMAND lintian --no-cfg --fail-on error ${WORK}/tollivar.deb RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "lintian says:\n${out}")
string(REGEX MATCHALL "(^|\n)E: [^\n]*" errors "${out}")
if(errors OR NOT rc EQUAL 0)
  string(APPEND problems "\n  lintian: ${errors} ${err}")
endif()

if(problems)
  message(FATAL_ERROR "The package is not right:${problems}")
endif()
