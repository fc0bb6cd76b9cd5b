# cmake -DFOLDER=DIR [-DSTAMP=FILE] -P check-form-includes.cmake
#
# Fails when a file of the window's form includes anything but the standard
# library (<name>, no extension) and the clock's own toolkit-free headers
# (time/, the picture's base in picture/, form/): no Qt, no Windows, no
# canvas of a toolkit. Writes STAMP when every file passes.
file(GLOB_RECURSE sources "${FOLDER}/*.h" "${FOLDER}/*.cpp")
set(refused)
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<[a-z_]+>")
      continue()
    endif()
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"(time|form)/[a-z0-9_]+\\.h\"")
      continue()
    endif()
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"picture/[a-z0-9_]+\\.h\"")
      continue()
    endif()
    list(APPEND refused "${source}: ${line}")
  endforeach()
endforeach()
if(refused)
  list(JOIN refused "\n  " lines)
  message(FATAL_ERROR "The form includes what is not its own (Qt, Windows or a toolkit's canvas):\n  ${lines}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
