# Installs qtv_VIZI.ini where the programs look for it: the folder of their executable.
# Under /usr that folder is /usr/bin, which belongs to the package system; the file itself then
# lives in /etc/qtv-vizi, where dpkg keeps a changed configuration across upgrades, and /usr/bin
# holds a link to it.
set(bin "${CMAKE_INSTALL_PREFIX}/${KOLV_BINDIR}")
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  file(INSTALL "${KOLV_INI}" DESTINATION "/etc/qtv-vizi")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${bin}")
  message(STATUS "Installing: $ENV{DESTDIR}${bin}/qtv_VIZI.ini -> /etc/qtv-vizi/qtv_VIZI.ini")
  file(CREATE_LINK "/etc/qtv-vizi/qtv_VIZI.ini" "$ENV{DESTDIR}${bin}/qtv_VIZI.ini" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${bin}/qtv_VIZI.ini")
else()
  file(INSTALL "${KOLV_INI}" DESTINATION "${bin}")
endif()
