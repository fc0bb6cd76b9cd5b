# What every Windows program carries besides its code: the application
# icon, the build's version as VERSIONINFO (shown in Explorer's properties
# and by the installer's entry) and a manifest. Included by the top folder
# of a Windows build.

# The name of the mutex a running clock holds, which the installer and the
# uninstaller look for before they touch its files: in the session's
# namespace ("Local\") and, for clocks of other sessions, in the global one.
set(QUIVENDEL_RUNNING_MUTEX "Quivendel.Uhr.laeuft")

# Who ships the programs and under which licence, as the programs' version
# resources and the installer's entry in "Apps & Features" name them.
set(QUIVENDEL_PUBLISHER "Quivendel")
set(QUIVENDEL_COPYRIGHT "© Die Quivendel-Entwickler, GNU GPL Version 3 oder später")

# The application icon from the icon's two designs: the small one for 16 to
# 48 pixels, the large one above, rasterised by librsvg and put together
# by ImageMagick. The installer shows it too.
find_program(QUIVENDEL_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(QUIVENDEL_IMAGE_CONVERT convert PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(QUIVENDEL_ICON_DESIGNS ${PROJECT_SOURCE_DIR}/packaging/icon)
set(icon_dir ${PROJECT_BINARY_DIR}/icon)
set(icon_pngs)
foreach(side 16 24 32 48 64 128 256)
  if(side LESS_EQUAL 48)
    set(design ${QUIVENDEL_ICON_DESIGNS}/quivendel-small.svg)
  else()
    set(design ${QUIVENDEL_ICON_DESIGNS}/quivendel.svg)
  endif()
  set(png ${icon_dir}/icon-${side}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${QUIVENDEL_RSVG_CONVERT} -w ${side} -h ${side} -o ${png} ${design}
    DEPENDS ${design} VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
set(QUIVENDEL_WINDOWS_ICON ${icon_dir}/quivendel.ico)
add_custom_command(OUTPUT ${QUIVENDEL_WINDOWS_ICON}
  COMMAND ${QUIVENDEL_IMAGE_CONVERT} ${icon_pngs} ${QUIVENDEL_WINDOWS_ICON}
  DEPENDS ${icon_pngs} VERBATIM)
add_custom_target(quivendel_windows_icon DEPENDS ${QUIVENDEL_WINDOWS_ICON})

# Gives a Windows program the icon, the manifest (configured from
# MANIFEST_IN with the version) and a VERSIONINFO that describes it to the
# user as DESCRIPTION.
#   quivendel_windows_resources(TARGET DESCRIPTION MANIFEST_IN)
function(quivendel_windows_resources target description manifest_in)
  set(program_name ${target})
  set(icon ${QUIVENDEL_WINDOWS_ICON})
  # Windows' versions have four parts; the build's has three.
  set(version_parts "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  set(version_dotted "${PROJECT_VERSION}.0")
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${manifest_in} ${manifest} @ONLY)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows-program.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} quivendel_windows_icon)
endfunction()
