# What `cmake --install` puts where, and the Debian package that cpack makes of it.
#
# The installation has the build folder's layout: the program and its helpers in bin/, the shipped files in
# share/kestrova/, where the program looks for them beside its own folder. The two libraries are the program's own and
# go into a folder of their own under lib/, found through a relative run path, so the whole tree can be moved.

set(KESTROVA_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/kestrova)
cmake_path(RELATIVE_PATH KESTROVA_PRIVATE_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE bin_to_lib)
set_target_properties(zudu PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
set_target_properties(ZuduIO PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS zudu kestrova-jet-dump kestrova-player RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ZuduComponents ZuduIO LIBRARY DESTINATION ${KESTROVA_PRIVATE_LIBDIR} NAMELINK_SKIP)

# The manual is a link in assets/, which would be installed as a link.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrova
        PATTERN manual EXCLUDE PATTERN kestrova.desktop EXCLUDE)
install(DIRECTORY docs/manual/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrova/manual)
install(FILES assets/kestrova.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/kestrova.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR Kestrova)
set(CPACK_PACKAGE_CONTACT "Kestrova <${KESTROVA_MAIL_ADDRESS}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KESTROVA_WEB_ADDRESS})
set(CPACK_PACKAGE_DESCRIPTION "A calendar, contacts, tasks, notes, alarms and a log of telephone calls, kept in one
database file that several people can share over a network.")
# dpkg-shlibdeps finds the libraries that the programs link, our own two through their run paths; xdg-utils opens
# files and addresses, the rest is the fallback icon theme and the fonts of printouts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "breeze-icon-theme, fonts-liberation")
# Mail notifications go through sendmail, and Run Maximized asks wmctrl.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "default-mta | mail-transport-agent, wmctrl")
include(CPack)
