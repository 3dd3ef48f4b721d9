# The Debian package: cpack -G DEB in the build directory (or the package target).

# Qt packages loaded at run time, which dpkg-shlibdeps cannot see: the archive's
# SQL drivers and Qt's own translations (Debian 12 names). The Qt libraries the
# programs link come from dpkg-shlibdeps, with their versions, each once.
set(EI_DEB_QT_PACKAGES libqt6sql6-sqlite libqt6sql6-psql qt6-translations-l10n)
# The sheets' Chinese fonts and the printing system.
set(EI_DEB_DESKTOP_PACKAGES fonts-noto-cjk fonts-arphic-ukai libcups2)

set(ei_depends "")
if(EI_BUILD_GUI)
  list(APPEND ei_depends ${EI_DEB_QT_PACKAGES} ${EI_DEB_DESKTOP_PACKAGES})
endif()
list(JOIN ei_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# libc6 and libstdc++6 (and the versions of the linked libraries) come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME eicalc)
set(CPACK_PACKAGE_VENDOR "EI Calculator developers")
set(CPACK_PACKAGE_CONTACT "EI Calculator developers <eicalc@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for small EI-core mains transformers")
set(CPACK_PACKAGE_DESCRIPTION
    "Designs small single-phase mains transformers on EI laminations, below 500 W,
with a Chinese interface: the design data sheet (eisheet) computes the core,
the windings, losses, temperature rise, regulation and whether the windings
fit the bobbin; a second sheet prices the design into a quote. eicalc computes
saved sheets from scripts.
License: GPL-3.0-or-later.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)

include(CPack)
