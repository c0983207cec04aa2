# How Korvo installs, and the Debian package made from that installation with
# CPack's DEB generator: in a build folder, `cpack -G DEB` (scripts/package
# does it) writes korvo_<version>_<arch>.deb.

# The folders that an installation creates are 0755 (see also the last
# install step below).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# korvo-candidates, beside the program, and its manual page, compressed as
# Debian keeps them (as src/app does for korvo.1).
install(TARGETS korvo-candidates RUNTIME DESTINATION bin)
set(_korvo_candidates_manual ${PROJECT_BINARY_DIR}/packaging/korvo-candidates.1.gz)
add_custom_command(OUTPUT ${_korvo_candidates_manual}
                   COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/src/bysound/korvo-candidates.1 > ${_korvo_candidates_manual}
                   DEPENDS ${PROJECT_SOURCE_DIR}/src/bysound/korvo-candidates.1 VERBATIM)
add_custom_target(korvo_candidates_manual ALL DEPENDS ${_korvo_candidates_manual})
add_dependencies(korvo-candidates korvo_candidates_manual)
install(FILES ${_korvo_candidates_manual} DESTINATION share/man/man1)

set(KORVO_MAINTAINER "Korvo developers <info@korvo.example.org>")
set(KORVO_HOMEPAGE "https://korvo.example.org/")
# The day this version was released, as the changelog gives it.
set(KORVO_RELEASE_DATE "Fri, 18 Dec 2026 12:00:00 +0000")

# The licence in Debian's machine-readable copyright format, made from
# LICENSE so that the two never differ: its copyright line, and its text with
# every line indented by one space and empty lines written as " .". Its
# header names the word list that is read at run time but not shipped.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE _korvo_licence_lines)
set(_korvo_copyright "")
set(_korvo_licence "")
foreach(_line IN LISTS _korvo_licence_lines)
  if(_line MATCHES "^Copyright \\(c\\) (.*)$")
    set(_korvo_copyright "${CMAKE_MATCH_1}")
  elseif(_line STREQUAL "MIT License" OR (_line STREQUAL "" AND _korvo_licence STREQUAL ""))
    # the title, and the empty lines before the text
  elseif(_line STREQUAL "")
    string(APPEND _korvo_licence " .\n")
  else()
    string(APPEND _korvo_licence " ${_line}\n")
  endif()
endforeach()
if(_korvo_copyright STREQUAL "" OR _korvo_licence STREQUAL "")
  message(FATAL_ERROR "LICENSE: no copyright line or no licence text")
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Korvo
Upstream-Contact: ${KORVO_MAINTAINER}
Source: ${KORVO_HOMEPAGE}
Comment: Typing by sound reads, at run time, the Thai word list of Debian's
 hunspell-th (/usr/share/hunspell/th_TH.dic, Copyright 2005 NECTEC, Thailand,
 under the LGPL). The word list is not part of this package: it comes with
 hunspell-th, on which this package depends.

Files: *
Copyright: ${_korvo_copyright}
License: Expat

Files: data/thai-word-frequency/*
Copyright: none: the PyThaiNLP project's lists of Thai word frequencies
 (pythainlp/corpus/tnc_freq.txt, from the Thai National Corpus, and
 ttc_freq.txt, from the Thai Textbook Corpus), dedicated to the public domain
Comment: Compiled into korvo and korvo-candidates at build time.
License: CC0-1.0
 To the extent possible under law, the PyThaiNLP project has waived all
 copyright and related or neighboring rights to these word lists. See
 https://creativecommons.org/publicdomain/zero/1.0/ for the full text.

License: Expat
${_korvo_licence}" @ONLY)

# Debian wants a changelog of the package, compressed without a time stamp
# (gzip -n) so that the package builds the same twice. Made when configuring,
# so that installing needs no build target of its own.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog CONTENT
"korvo (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}: the Thai key map, phonetic input, the on-screen
    keyboards and the clipboard in TIS-620 and Unicode.

 -- ${KORVO_MAINTAINER}  ${KORVO_RELEASE_DATE}
" @ONLY)
find_program(KORVO_GZIP gzip REQUIRED)
execute_process(COMMAND ${KORVO_GZIP} -9n -c ${PROJECT_BINARY_DIR}/packaging/changelog
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/changelog.gz
                COMMAND_ERROR_IS_FATAL ANY)

install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION share/doc/korvo)

# CMake makes the folders 0755 less the umask, so under a umask such as 077
# they would hide the program from other users. Last of all install steps
# (this file is included after every other folder), each folder from the
# prefix down to an installed file gets read and search permission for all:
# chmod go+rx takes nothing away, so folders that were there keep their modes.
install(CODE [[
  set(_korvo_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(_korvo_folders "${_korvo_root}")
  foreach(_file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)   # the installed files, less DESTDIR
    cmake_path(GET _file PARENT_PATH _folder)
    set(_folder "$ENV{DESTDIR}${_folder}")
    cmake_path(IS_PREFIX _korvo_root "${_folder}" NORMALIZE _below)
    while(_below AND NOT _folder STREQUAL _korvo_root)
      list(APPEND _korvo_folders "${_folder}")
      cmake_path(GET _folder PARENT_PATH _folder)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES _korvo_folders)
  execute_process(COMMAND chmod go+rx ${_korvo_folders} COMMAND_ERROR_IS_FATAL ANY)
]])

# The package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvo)
set(CPACK_PACKAGE_VENDOR "the Korvo developers")
set(CPACK_PACKAGE_CONTACT "${KORVO_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KORVO_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "type one line of Thai on a Latin keyboard")
set(CPACK_PACKAGE_DESCRIPTION
"Korvo shows one edit line in a large Thai font and types Thai into it from a
keyboard that carries only Latin letters: with the Thai key map (Kedmanee
layout), phonetically, where a Latin letter steps through the Thai letters it
can stand for, or by sound, where a romanised word offers the Thai words it
can stand for, from the Thai word list of hunspell-th. Vowel signs and tone
marks are placed behind their consonant in the right order, whatever order
they are typed in. A palette of nearly every Thai character and a letter
strip can be clicked instead of typed. korvo-candidates prints the Thai
words of romanised input on the command line.

The same engine types into every program through IBus: the input sources
\"Thai by sound (Korvo)\" and \"Thai key map (Korvo)\".

The finished line goes to other programs through the clipboard, as Unicode
text and as TIS-620 bytes.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the programs themselves (dpkg-shlibdeps); the Thai
# faces, Qt's German texts and the Thai word list are loaded at run time, so
# they are named here, and so is ibus, the daemon that starts the IBus engine.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-thai-tlwg, qt6-translations-l10n, hunspell-th, ibus")
# Qt's Wayland platform, for a Wayland session without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
