# The desktop integration and the Debian package (cpack -G DEB).
#
# Installed with the program (cmake --install, or the package):
#   lib/mirta54/                 the program folder: executables next to their data
#   bin/mirta54, bin/mirta54-cli links into the program folder
#   share/applications, share/mime/packages, share/icons/hicolor, share/metainfo
#   share/man/man1               mirta54.1.gz, mirta54-cli.1.gz
#   share/doc/mirta54            copyright (with the sources of the delivered data), changelog
include(GNUInstallDirs)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/mirta54.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/mirta54-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME mirta54.xml)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/mirta54.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/mirta54.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The release date of the metainfo is the date of the build's configuration.
string(TIMESTAMP MIRTA_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/org.mirta54.mirta54.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/org.mirta54.mirta54.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.mirta54.mirta54.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog, compressed as Debian wants them (gzip -n: no
# name or time stamp, so that two builds give the same bytes).
find_program(MIRTA_GZIP gzip REQUIRED)
set(compressed)
foreach(doc man/mirta54.1 man/mirta54-cli.1 changelog)
  get_filename_component(name ${doc} NAME)
  set(out ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${MIRTA_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/${doc} > ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${doc} VERBATIM)
  list(APPEND compressed ${out})
endforeach()
add_custom_target(mirta_packaging_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/mirta54.1.gz ${CMAKE_BINARY_DIR}/packaging/mirta54-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/mirta54)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        ${CMAKE_SOURCE_DIR}/data/SOURCES.md DESTINATION ${doc_dir})

# The package: its dependencies are computed from the binaries (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirta54)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "MIRTA-54 developers <developers@mirta54.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.mirta54.org/")
# The reports' fixed-pitch columns need a font metric-compatible with Courier New.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design heat load of buildings and rooms per EN 12831-1")
# The synopsis line is CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "MIRTA-54 computes the design heat load of a building and of each of its
rooms per EN 12831-1, with the national supplements of Switzerland
(German and French), Germany and Austria, and prints it as a report.

The package holds the desktop program mirta54 and the command-line tool
mirta54-cli (check, calculate, convert, print and export projects).")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
