# `cpack -G DEB` (the Makefile's `package` target): a Debian package of what the install
# rules put in place. Library dependencies come from the executables themselves
# (dpkg-shlibdeps), so the package asks for the Qt 6 runtime libraries it links and never
# for a development package; what the program uses without linking it is listed by hand.
set(CPACK_PACKAGE_NAME "wattmere")
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Corvane <support@corvane.com>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "estimates the savings of adjustable frequency drives on fans and pumps")
set(CPACK_PACKAGE_DESCRIPTION
  "Wattmere estimates how much electrical energy, money and CO2 a customer saves when the
damper, inlet vanes or throttling valve of a fan or pump system is replaced by an
adjustable frequency drive. It computes power, energy, cost, CO2, a five-year cash flow
and the payback for one system or up to 250, and prints, exports and e-mails a report.
The package holds the program, its command-line companion wattmere-cli and its
application guides.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.corvane.com")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-utils opens documents and hands reports to the mail program; the report layout is set
# in Liberation Sans; the platform plugins for X11 come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, fonts-liberation2")
# TIFF export, Wayland windows, the icon theme and file-type database the menu entry uses.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-image-formats-plugins, qt6-wayland, hicolor-icon-theme, shared-mime-info")

include(CPack)
