# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by `cpack -G DEB` in the build folder (or the
# `package` target). Run after Install.cmake: it packs what that installs.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvik developers")
set(CPACK_PACKAGE_CONTACT "Zorvik developers <maintainers@zorvik.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # zorvik_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZORVIK_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "trainer for receiving Morse code by ear
Zorvik sends Morse code through a software synthesiser and helps to
practise and test reception. It writes random texts made of symbol
groups (Latin or Cyrillic letters, digits, mixtures or a typed set of
symbols) that a four-digit text number reproduces exactly, sends them
at a chosen speed, pitch, MIDI instrument and channel, optionally over
a looping noise recording, runs unattended competitions at rising
speeds with a protocol, and compares what the listener typed with what
was sent.
.
The package holds the trainer window and the command-line tool
zorvik-cli, which generates, renders, plays, exports and checks texts.")

# The run-time packages. dpkg-shlibdeps finds every library the programs
# link, with its least version, so none can be forgotten; the list names
# what they load or read without linking it: Qt's platform plugins, the
# SQLite driver of the history, a General MIDI SoundFont, the fonts the
# window is laid out for (Liberation, DejaVu for what it lacks) and Qt's own
# translations, which put its dialogs into the window's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6sql6-sqlite, timgm6mb-soundfont | fluid-soundfont-gm | musescore-general-soundfont, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")

include(CPack)
