# Fails when a .cpp or .h file under src/, tests/, fuzz/ or bench/ is named in no
# CMakeLists.txt, so that a file added without being listed is not silently left out of
# the build. A file counts as listed when its path, relative to the folder of its own
# CMakeLists.txt or of one above it, stands as a word in that file outside comments.
#   cmake -DSOURCE_DIR=<top of the sources> -P CheckSourcesListed.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckSourcesListed: SOURCE_DIR is not set")
endif()

# The text of a folder's CMakeLists.txt without comments, empty without one.
function(_listed_text folder out)
  set(_text "")
  if(EXISTS "${SOURCE_DIR}/${folder}/CMakeLists.txt")
    file(STRINGS "${SOURCE_DIR}/${folder}/CMakeLists.txt" _lines)
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE "#.*" "" _line "${_line}")
      string(APPEND _text " ${_line}")
    endforeach()
  endif()
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h"
  "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h"
  "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/fuzz/*.h"
  "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h")
list(SORT _files)

set(_unlisted "")
foreach(_file IN LISTS _files)
  get_filename_component(_folder "${_file}" DIRECTORY)
  set(_listed FALSE)
  set(_at "${_folder}")
  while(NOT _listed)
    _listed_text("${_at}" _text)
    if(_at STREQUAL "")
      set(_relative "${_file}")
    else()
      file(RELATIVE_PATH _relative "${SOURCE_DIR}/${_at}" "${SOURCE_DIR}/${_file}")
    endif()
    string(REGEX REPLACE "([][.+*?^$()|\\\\])" "\\\\\\1" _pattern "${_relative}")
    if(_text MATCHES "[ \t\"(]${_pattern}[ \t\")]" OR _text MATCHES "[ \t\"(]${_pattern}$")
      set(_listed TRUE)
    elseif(_at STREQUAL "")
      break()
    else()
      get_filename_component(_at "${_at}" DIRECTORY)
    endif()
  endwhile()
  if(NOT _listed)
    list(APPEND _unlisted "${_file}")
  endif()
endforeach()

if(_unlisted)
  list(JOIN _unlisted "\n  " _names)
  message(FATAL_ERROR "Files named in no CMakeLists.txt source list, so not built:\n  ${_names}")
endif()
message(STATUS "Every source file is listed")
