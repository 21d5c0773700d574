# Where the installed program keeps its data, and the same layout inside the build: the
# executables sit in <build>/bin and the data in <build>/share, so the program finds its
# data by one relative path from its own folder, run from the build or installed.
include(GNUInstallDirs)

# The application's identifier: desktop entry, icon, file-type package and AppStream names.
set(WATTMERE_APP_ID "com.corvane.Wattmere")

# From the executable's folder to the program's data folder (normally "../share/wattmere").
file(RELATIVE_PATH WATTMERE_DATA_FROM_BIN
  "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_DATADIR}/wattmere")

set(WATTMERE_BUILD_SHARE "${CMAKE_BINARY_DIR}/share")
get_filename_component(WATTMERE_BUILD_DATA
  "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${WATTMERE_DATA_FROM_BIN}" ABSOLUTE)
