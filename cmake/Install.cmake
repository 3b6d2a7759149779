# cmake --install: the libraries, their headers under include/qxglowpanel
# (layer paths kept), the package for find_package(qxGlowpanel) with the
# namespaced targets, qxglowpanel.pc for pkg-config, and the programs.
# Every library that qx_export named is installed: a new layer needs no
# line here.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QX_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/qxGlowpanel)
# Installs the libraries given after Export, their headers with them, in the
# package's export Export.
function(qx_install_export export)
  install(TARGETS ${ARGN} EXPORT ${export}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qxglowpanel)
  install(EXPORT ${export} NAMESPACE qxGlowpanel:: DESTINATION ${QX_PACKAGE_DIR})
endfunction()

get_property(QX_EXPORTED GLOBAL PROPERTY QX_EXPORTED)
qx_install_export(qxGlowpanelTargets ${QX_EXPORTED})

# Each toolkit's host in an export of its own: the package reads it, and
# looks for the toolkit, only for its component (COMPONENTS Qt, Gtk, ImGui).
foreach(component IN ITEMS Qt Gtk ImGui)
  string(TOLOWER qx${component} target)
  if(TARGET ${target})
    qx_install_export(qxGlowpanel${component}Targets ${target})
  endif()
endforeach()

# The package finds the system libraries as the build did.
set(QX_FIND_SYSTEM_LIBRARIES)
set(QX_PC_REQUIRES)
foreach(entry IN LISTS QX_PLATFORM_MODULES)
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
# so that any --prefix works; with a window backend, the flags its module
# needs (see platform/CMakeLists.txt): exported symbols, the whole
# platform, the module's folder on the run path.
set(QX_PC_LIBS)
foreach(target IN LISTS QX_EXPORTED)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    list(PREPEND QX_PC_LIBS -l${target})
  endif()
endforeach()
if(QX_WINDOW)
  list(PREPEND QX_PC_LIBS -Wl,--export-dynamic -Wl,-rpath,\${libdir}/qxglowpanel
    -Wl,--whole-archive \${libdir}/libqxplatform.a -Wl,--no-whole-archive)
endif()
list(JOIN QX_PC_LIBS " " QX_PC_LIBS)
string(STRIP "${QX_PC_REQUIRES}" QX_PC_REQUIRES)
file(RELATIVE_PATH QX_PC_PREFIX_FROM_PCFILEDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" QX_PC_PREFIX_FROM_PCFILEDIR ${QX_PC_PREFIX_FROM_PCFILEDIR})
configure_file(${PROJECT_SOURCE_DIR}/cmake/qxglowpanel.pc.in ${PROJECT_BINARY_DIR}/qxglowpanel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qxglowpanel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The window module, with SDL2 and X11 as its own dependencies: outside
# programs need neither to build.
if(QX_WINDOW)
  install(TARGETS qxwindow_sdl LIBRARY DESTINATION ${QX_WINDOW_MODULE_DIR})
endif()

# The programs find the module relative to where they are installed.
file(RELATIVE_PATH QX_MODULE_FROM_BINDIR /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${QX_WINDOW_MODULE_DIR})
foreach(program qxGlowpanelSamples formview)
  if(TARGET ${program})
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/${QX_MODULE_FROM_BINDIR}")
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
