# Installation and packaging checks, run against this build. The tools
# come with the README's test command.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
  add_test(NAME install_layout COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/install_test.sh ${PROJECT_BINARY_DIR})
  # It installs the whole build and asks the desktop's tools about it: alone.
  set_tests_properties(install_layout PROPERTIES RUN_SERIAL ON)
else()
  message(WARNING "desktop-file-validate or appstreamcli missing: install checks skipped")
endif()
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS AND NOT GLINTMARK_SANITIZE)
  add_test(NAME package_deb COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package_test.sh ${PROJECT_BINARY_DIR})
  # The package is built from the whole build: it runs alone.
  set_tests_properties(package_deb PROPERTIES RUN_SERIAL ON)
endif()
