# The control library: one object library per layer, so that a layer is built and linked with
# only the layers below it, and the library VTLQtLib (static, or shared with
# BUILD_SHARED_LIBS) made of them all, with its public headers, CMake package and pkg-config
# file for installation.
include(cmake/VTLQtLibSources.cmake)
include(GNUInstallDirs)
include(GenerateExportHeader)
include(CMakePackageConfigHelpers)

# The Qt 5 and Qt 6 builds install side by side under names of their own.
if(PANOPTRA_QT_MAJOR EQUAL 5)
  set(VTLQTLIB_PACKAGE VTLQtLib)
else()
  set(VTLQTLIB_PACKAGE VTLQtLib${PANOPTRA_QT_MAJOR})
endif()
set(VTLQTLIB_SOVERSION 0)
set(VTLQTLIB_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)
# Headers install as INCLUDEDIR/VTLQtLib/NAME.h, the Qt 6 build's one folder deeper.
if(PANOPTRA_QT_MAJOR EQUAL 5)
  set(VTLQTLIB_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
else()
  set(VTLQTLIB_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/${VTLQTLIB_PACKAGE})
endif()
set(VTLQTLIB_QT_COMPONENTS Core Gui Widgets Svg)
if(PANOPTRA_QT_MAJOR GREATER 5)
  list(APPEND VTLQTLIB_QT_COMPONENTS Core5Compat)
endif()
list(TRANSFORM VTLQTLIB_QT_COMPONENTS PREPEND "Qt::" OUTPUT_VARIABLE VTLQTLIB_QT_LIBRARIES)

function(vtl_add_layer name folder)
  add_library(${name} OBJECT ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${VTLQTLIB_INCLUDE_DIR})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  # Only what the public headers mark VTLQTLIB_EXPORT leaves a shared library.
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ${BUILD_SHARED_LIBS})
  if(BUILD_SHARED_LIBS)
    target_compile_definitions(${name} PRIVATE VTLQtLib_EXPORTS)
  endif()
endfunction()

vtl_add_layer(VTLQtResources resources ${VTLQ_RESOURCES_SOURCES})
target_link_libraries(VTLQtResources PUBLIC ${VTLQTLIB_QT_LIBRARIES} PkgConfig::JSONCPP PkgConfig::MINIZIP ZLIB::ZLIB)
vtl_add_layer(VTLQtRuntime runtime ${VTLQ_RUNTIME_SOURCES})
target_link_libraries(VTLQtRuntime PUBLIC VTLQtResources)
vtl_add_layer(VTLQtControls controls ${VTLQ_CONTROLS_SOURCES})
target_include_directories(VTLQtControls PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/controls/itemviews)
target_link_libraries(VTLQtControls PUBLIC VTLQtRuntime)
vtl_add_layer(VTLQtEntry library ${VTLQ_LIBRARY_SOURCES})
target_link_libraries(VTLQtEntry PUBLIC VTLQtControls)

# The public headers: every header of the layers whose name does not end in _p.h. Applications
# include them as <VTLQtLib/NAME.h>, in the build tree through forwarding headers.
set(VTLQTLIB_PUBLIC_HEADERS)
foreach(source IN LISTS VTLQ_RESOURCES_SOURCES VTLQ_RUNTIME_SOURCES VTLQ_CONTROLS_SOURCES VTLQ_LIBRARY_SOURCES)
  string(REGEX REPLACE "\\.cpp$" ".h" header ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  get_filename_component(name ${header} NAME)
  if(EXISTS ${header} AND NOT name MATCHES "_p\\.h$")
    list(APPEND VTLQTLIB_PUBLIC_HEADERS ${header})
    file(CONFIGURE OUTPUT ${VTLQTLIB_INCLUDE_DIR}/VTLQtLib/${name} CONTENT "#include \"${header}\"\n")
  endif()
endforeach()

# The usage requirements of a library made of the layers' objects.
function(vtl_library_usage target)
  if(NOT BUILD_SHARED_LIBS)
    target_compile_definitions(${target} PUBLIC VTLQTLIB_STATIC_DEFINE)
  endif()
  foreach(folder resources runtime controls controls/itemviews library)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/${folder}>)
  endforeach()
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${VTLQTLIB_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:${VTLQTLIB_INSTALL_INCLUDEDIR}>)
  # jsoncpp's types appear in the public headers; the archive reader's libraries do not.
  target_link_libraries(${target} PUBLIC ${VTLQTLIB_QT_LIBRARIES} PkgConfig::JSONCPP
    PRIVATE PkgConfig::MINIZIP ZLIB::ZLIB)
endfunction()

set(VTLQTLIB_OBJECTS $<TARGET_OBJECTS:VTLQtResources> $<TARGET_OBJECTS:VTLQtRuntime>
  $<TARGET_OBJECTS:VTLQtControls> $<TARGET_OBJECTS:VTLQtEntry>)
add_library(VTLQtLib ${VTLQTLIB_OBJECTS})
add_library(VTLQtLib::VTLQtLib ALIAS VTLQtLib)
generate_export_header(VTLQtLib BASE_NAME VTLQTLIB
  EXPORT_FILE_NAME ${VTLQTLIB_INCLUDE_DIR}/VTLQtLib/vtlqtlib_export.h)
set_target_properties(VTLQtLib PROPERTIES
  OUTPUT_NAME ${VTLQTLIB_PACKAGE}
  VERSION ${PROJECT_VERSION}
  SOVERSION ${VTLQTLIB_SOVERSION}
  EXPORT_NAME VTLQtLib)
vtl_library_usage(VTLQtLib)
if(NOT BUILD_SHARED_LIBS)
  foreach(layer VTLQtResources VTLQtRuntime VTLQtControls VTLQtEntry)
    target_compile_definitions(${layer} PUBLIC VTLQTLIB_STATIC_DEFINE)
  endforeach()
endif()

# What the program, tools, tests and benchmarks of this tree link: every symbol, private ones
# too. A shared build exports the public ones only, so these link a static archive of the
# same objects beside it.
if(BUILD_SHARED_LIBS)
  add_library(VTLQtLibInternal STATIC ${VTLQTLIB_OBJECTS})
  vtl_library_usage(VTLQtLibInternal)
else()
  add_library(VTLQtLibInternal ALIAS VTLQtLib)
endif()

# Installation: the library, its headers, a CMake package and a pkg-config file.
install(TARGETS VTLQtLib EXPORT VTLQtLibTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Library NAMELINK_COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Library)
install(FILES ${VTLQTLIB_PUBLIC_HEADERS} ${VTLQTLIB_INCLUDE_DIR}/VTLQtLib/vtlqtlib_export.h
  DESTINATION ${VTLQTLIB_INSTALL_INCLUDEDIR}/VTLQtLib COMPONENT Development)
set(VTLQTLIB_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/${VTLQTLIB_PACKAGE})
install(EXPORT VTLQtLibTargets NAMESPACE ${VTLQTLIB_PACKAGE}:: FILE ${VTLQTLIB_PACKAGE}Targets.cmake
  DESTINATION ${VTLQTLIB_CMAKE_DIR} COMPONENT Development)
string(JOIN " " VTLQTLIB_QT_COMPONENTS_TEXT ${VTLQTLIB_QT_COMPONENTS})
configure_package_config_file(cmake/VTLQtLibConfig.cmake.in
  ${CMAKE_BINARY_DIR}/${VTLQTLIB_PACKAGE}Config.cmake INSTALL_DESTINATION ${VTLQTLIB_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/${VTLQTLIB_PACKAGE}ConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/${VTLQTLIB_PACKAGE}Config.cmake
  ${CMAKE_BINARY_DIR}/${VTLQTLIB_PACKAGE}ConfigVersion.cmake
  DESTINATION ${VTLQTLIB_CMAKE_DIR} COMPONENT Development)
# pkg-config: a static library needs its private libraries in every link.
list(TRANSFORM VTLQTLIB_QT_COMPONENTS PREPEND "Qt${PANOPTRA_QT_MAJOR}" OUTPUT_VARIABLE VTLQTLIB_PC_QT)
string(JOIN " " VTLQTLIB_PC_REQUIRES ${VTLQTLIB_PC_QT} jsoncpp)
if(BUILD_SHARED_LIBS)
  set(VTLQTLIB_PC_REQUIRES_PRIVATE "minizip zlib")
  set(VTLQTLIB_PC_CFLAGS "")
else()
  string(APPEND VTLQTLIB_PC_REQUIRES " minizip zlib")
  set(VTLQTLIB_PC_REQUIRES_PRIVATE "")
  set(VTLQTLIB_PC_CFLAGS "-DVTLQTLIB_STATIC_DEFINE")
endif()
# Relocatable: the prefix is found from where the file lies.
file(RELATIVE_PATH VTLQTLIB_PC_PREFIX_FROM_PCFILEDIR
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(cmake/VTLQtLib.pc.in ${CMAKE_BINARY_DIR}/${VTLQTLIB_PACKAGE}.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${VTLQTLIB_PACKAGE}.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
