# The Debian package: `cpack -G DEB` in the build folder writes vardenholt_<version>-1_<arch>.deb
# with everything the install rules put in place, installed under /usr. dpkg-shlibdeps (package
# dpkg-dev) finds the Qt and C++ libraries the programs need and writes them as dependencies.

set(CPACK_PACKAGE_NAME vardenholt)
set(CPACK_PACKAGE_VENDOR "Vardenholt")
# The maintainer and the home page name the maker's addresses when the build was given them.
if(VARDENHOLT_EMAIL_ADDRESS STREQUAL "")
  set(CPACK_PACKAGE_CONTACT "Vardenholt")
else()
  set(CPACK_PACKAGE_CONTACT "Vardenholt <${VARDENHOLT_EMAIL_ADDRESS}>")
endif()
set(CPACK_PACKAGE_HOMEPAGE_URL "${VARDENHOLT_WEB_ADDRESS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "home-loan manager: payment schedules, extra payments, loan comparisons")
# The long description in lines of a Debian control file's width.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Vardenholt computes the complete payment schedule of a fixed-rate,"
  "adjustable-rate, biweekly or reverse-mortgage loan, exact to the cent, and"
  "lets you edit it one year at a time: extra principal payments, new rates,"
  "escrow and payment dates. After every edit it reports the total interest,"
  "the interest saved and the reduction of the term."
  ""
  "It also offers a loan calculator, a loan prequalifier, a comparison of two"
  "loans for refinancing, buying versus renting, charts and printed reports."
  "The command line vardenholt-cli reads and edits the same loan files.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# On a Wayland desktop Qt draws natively with this plugin, and through XWayland without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
