# The Debian package, tolvamere_VERSION_ARCH.deb, made by CPack's DEB generator from the install rules
# (`./run package`, or `cpack -G DEB --config build/CPackConfig.cmake`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvamere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tolvamere)
set(CPACK_PACKAGE_CONTACT "Tolvamere developers <packages@tolvamere.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Release builds carry their debug information in the build tree, not in the package.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.tolvamere.example/tolvamere/)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "leave feedback for many auction transactions at once
Tolvamere is for members of an auction site who owe feedback to many
trading partners. It signs in to the site, downloads the transactions that
still await feedback into a grid, and posts positive feedback for all of
them or for the selected one, with one fixed comment or a random pick from
an editable list. A results window reports what was left for whom.")
# The libraries the programs link, as dpkg-shlibdeps finds them (QtKeychain's libqt6keychain1 among
# them); Qt loads the SQLite driver of the feedback history as a plug-in, and QtKeychain loads libsecret
# to reach the Secret Service, neither of which a link shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libsecret-1-0")
# The control library is private to the package (no SONAME): nothing to declare to other packages.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
