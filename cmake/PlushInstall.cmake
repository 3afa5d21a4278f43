# What `cmake --install` puts under the prefix, the CMake package and plush.pc that find it,
# and the Debian package `make package` makes.
#
# The layers a program builds on, bottom up. Their static libraries, built position
# independent, go whole into one shared library, libplush.so.<major>: a program links one
# library with a version in its name, every layer's registrations (classes, window classes)
# come with it, and the layers' own libraries (SDL2, FreeType, fontconfig, libpng, Xlib)
# become its private run-time dependencies. Each layer is installed as the imported target
# Plush::<folder's library name without "plush_"> (Plush::components, Plush::vcl,
# Plush::controls_combo ...) linking that library and the layers below it, and its folder's
# headers are installed under include/plush/ as the tree names them
# ("platform/gdi/Gdi.h"). A new layer is one more name here.
set(PLUSH_LAYERS
    plush_win32
    plush_raster
    plush_text
    plush_gdi
    plush_display
    plush_user
    plush_controls_theme
    plush_controls_core
    plush_controls_imagelist
    plush_controls_scrollbar
    plush_controls_button
    plush_controls_menu
    plush_controls_edit
    plush_controls_listbox
    plush_controls_combo
    plush_controls_dialogs
    plush_controls
    plush_access
    plush_shell
    plush_vcl
    plush_skin
    plush_components)

# Headers of those folders that only their own layer reads: they name FreeType's own
# headers, which a program does not get.
set(PLUSH_PRIVATE_HEADERS platform/text/FreeTypeLibrary.h platform/text/FreeTypeFont.h platform/text/GlyphCache.h)

# A library of ours that a listed layer links must be listed too, or the installed library
# would miss it (or take a copy of objects built for a program).
# What a layer links: an interface library keeps it in its interface only.
function(plush_layer_links out layer)
  get_target_property(type ${layer} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(deps ${layer} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(deps ${layer} LINK_LIBRARIES)
  endif()
  set(${out} "${deps}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS PLUSH_LAYERS)
  plush_layer_links(deps ${layer})
  foreach(dep IN LISTS deps)
    if(TARGET ${dep} AND dep MATCHES "^plush_" AND NOT dep IN_LIST PLUSH_LAYERS)
      message(FATAL_ERROR "${layer} links ${dep}, which is not in PLUSH_LAYERS in cmake/PlushInstall.cmake: "
                          "add it there, before ${layer} (the list runs bottom up)")
    endif()
  endforeach()
endforeach()

include(CMakePackageConfigHelpers)

set(PLUSH_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/plush)
set(PLUSH_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Plush)
set(PLUSH_INSTALL_RESOURCEDIR ${CMAKE_INSTALL_DATADIR}/plush/resources)

# The picture reader's default folder, found from where the library lies.
file(RELATIVE_PATH resources_from_libdir "/${CMAKE_INSTALL_LIBDIR}" "/${PLUSH_INSTALL_RESOURCEDIR}")
set_source_files_properties(${PROJECT_SOURCE_DIR}/platform/vcl/graphics/PictureResources.cpp
                            DIRECTORY ${PROJECT_SOURCE_DIR}/platform/vcl
                            PROPERTIES COMPILE_DEFINITIONS PLUSH_RESOURCES_FROM_LIBDIR="${resources_from_libdir}")

add_library(plush SHARED)
set_target_properties(plush PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
target_include_directories(plush INTERFACE $<INSTALL_INTERFACE:${PLUSH_INSTALL_INCLUDEDIR}>)
# Every symbol the layers need is resolved inside the library or by its own dependencies
# (the sanitizers' run-time is left to the program).
if(NOT PLUSH_SANITIZE AND NOT PLUSH_FUZZ)
  target_link_options(plush PRIVATE -Wl,--no-undefined)
endif()

function(plush_regex_escape out text)
  string(REGEX REPLACE "([][.+*?()^$|\\\\])" "\\\\\\1" escaped "${text}")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()

plush_regex_escape(source_regex "${PROJECT_SOURCE_DIR}")
set(layer_dirs "")
foreach(layer IN LISTS PLUSH_LAYERS)
  get_target_property(dir ${layer} SOURCE_DIR)
  list(APPEND layer_dirs "${dir}")
endforeach()

set(export_targets plush)
foreach(layer IN LISTS PLUSH_LAYERS)
  string(REGEX REPLACE "^plush_" "" name ${layer})
  get_target_property(type ${layer} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    set_property(TARGET ${layer} PROPERTY POSITION_INDEPENDENT_CODE ON)
    target_sources(plush PRIVATE $<TARGET_OBJECTS:${layer}>)
    # Its archive is never opened (its objects are already in), but its dependencies come along.
    target_link_libraries(plush PRIVATE ${layer})
  endif()

  # The layer's installed face: the shared library and the installed layers it links.
  add_library(plush_installed_${name} INTERFACE)
  set_target_properties(plush_installed_${name} PROPERTIES EXPORT_NAME ${name})
  target_link_libraries(plush_installed_${name} INTERFACE plush)
  plush_layer_links(deps ${layer})
  foreach(dep IN LISTS deps)
    if(dep IN_LIST PLUSH_LAYERS)
      string(REGEX REPLACE "^plush_" "" dep_name ${dep})
      target_link_libraries(plush_installed_${name} INTERFACE plush_installed_${dep_name})
    endif()
  endforeach()
  list(APPEND export_targets plush_installed_${name})

  # The folder's headers, new ones included; a folder that is a layer of its own is left to it.
  get_target_property(dir ${layer} SOURCE_DIR)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${dir}")
  set(excludes "")
  foreach(other IN LISTS layer_dirs)
    string(FIND "${other}" "${dir}/" at)
    if(at EQUAL 0)
      plush_regex_escape(other_regex "${other}")
      list(APPEND excludes REGEX "^${other_regex}(/.*)?$" EXCLUDE)
    endif()
  endforeach()
  foreach(header IN LISTS PLUSH_PRIVATE_HEADERS)
    plush_regex_escape(header_regex "${header}")
    list(APPEND excludes REGEX "^${source_regex}/${header_regex}$" EXCLUDE)
  endforeach()
  install(DIRECTORY ${dir}/ DESTINATION ${PLUSH_INSTALL_INCLUDEDIR}/${rel}
          FILES_MATCHING PATTERN "*.h" ${excludes})
endforeach()

install(TARGETS ${export_targets} EXPORT PlushTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT PlushTargets NAMESPACE Plush:: DESTINATION ${PLUSH_INSTALL_CMAKEDIR})
install(TARGETS plushdemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The skins, pictures, icon and demo form the demo has built in, for forms of one's own.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${PLUSH_INSTALL_RESOURCEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/PlushConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/PlushConfig.cmake
                              INSTALL_DESTINATION ${PLUSH_INSTALL_CMAKEDIR}
                              PATH_VARS PLUSH_INSTALL_INCLUDEDIR PLUSH_INSTALL_RESOURCEDIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/PlushConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/PlushConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/PlushConfigVersion.cmake
        DESTINATION ${PLUSH_INSTALL_CMAKEDIR})

# plush.pc finds the prefix from where it lies, so the tree can move.
file(RELATIVE_PATH PLUSH_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" PLUSH_PC_TO_PREFIX "${PLUSH_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/plush.pc.in ${CMAKE_CURRENT_BINARY_DIR}/plush.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/plush.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# `make package`: one Debian package with the library, its headers, the CMake and pkg-config
# files, the resources and the demo. The run-time dependencies are read from the binaries;
# the development packages are what the installed CMake package and plush.pc ask for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plush)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Plush developers <plush@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Skinned owner-drawn combo-box components, their platform layer and demo")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-dev, libfreetype-dev, libfontconfig-dev, libpng-dev, libx11-dev, libdbus-1-dev")
set(CPACK_STRIP_FILES ON)
include(CPack)
