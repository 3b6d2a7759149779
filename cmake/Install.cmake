# cmake --install: the libraries, their headers under include/qxglowpanel
# (layer paths kept), the package for find_package(qxGlowpanel) with the
# namespaced targets, qxglowpanel.pc for pkg-config, and the programs.
# Every library that qx_export named is installed: a new layer needs no
# line here.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QX_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/qxGlowpanel)
get_property(QX_EXPORTED GLOBAL PROPERTY QX_EXPORTED)
install(TARGETS ${QX_EXPORTED} EXPORT qxGlowpanelTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qxglowpanel)
install(EXPORT qxGlowpanelTargets NAMESPACE qxGlowpanel:: DESTINATION ${QX_PACKAGE_DIR})

# The package finds the system libraries as the build did.
set(QX_FIND_SYSTEM_LIBRARIES)
set(QX_PC_REQUIRES)
set(QX_PACKAGE_MODULES ${QX_PLATFORM_MODULES})
if(QX_WINDOW)
  list(APPEND QX_PACKAGE_MODULES ${QX_WINDOW_MODULES})
endif()
foreach(entry IN LISTS QX_PACKAGE_MODULES)
  string(REPLACE "=" ";" entry ${entry})
  list(GET entry 0 prefix)
  list(GET entry 1 module)
  string(APPEND QX_FIND_SYSTEM_LIBRARIES "qx_find_system_library(${prefix} ${module})\n")
  string(APPEND QX_PC_REQUIRES " ${module}")
endforeach()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/qxGlowpanelConfig.cmake.in
  ${PROJECT_BINARY_DIR}/qxGlowpanelConfig.cmake INSTALL_DESTINATION ${QX_PACKAGE_DIR})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qxGlowpanelConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qxGlowpanelConfig.cmake ${PROJECT_BINARY_DIR}/qxGlowpanelConfigVersion.cmake
  DESTINATION ${QX_PACKAGE_DIR})

# pkg-config: the static libraries in link order (each before what it
# uses: the reverse of their definition), found relative to the .pc file
# so that any --prefix works.
set(QX_PC_LIBS)
foreach(target IN LISTS QX_EXPORTED)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    list(PREPEND QX_PC_LIBS -l${target})
  endif()
endforeach()
list(JOIN QX_PC_LIBS " " QX_PC_LIBS)
string(STRIP "${QX_PC_REQUIRES}" QX_PC_REQUIRES)
file(RELATIVE_PATH QX_PC_PREFIX_FROM_PCFILEDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" QX_PC_PREFIX_FROM_PCFILEDIR ${QX_PC_PREFIX_FROM_PCFILEDIR})
configure_file(${PROJECT_SOURCE_DIR}/cmake/qxglowpanel.pc.in ${PROJECT_BINARY_DIR}/qxglowpanel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qxglowpanel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

foreach(program qxGlowpanelSamples formview)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
