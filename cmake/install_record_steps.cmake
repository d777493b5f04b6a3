# Run by cmake --install, before and after the install rules: the record of
# what this install put down (every file, and every directory it made) that
# the uninstall target removes. A staging install, run with
# WRENFOLD_STAGING_INSTALL set in the environment (cpack's, the tests'),
# leaves the record of the user's last install as it was.

cmake_policy(VERSION 3.25)

# The directories under the destinations that do not exist yet: the install
# makes them, or some of them. DIRS are the install's destinations.
function(wrenfold_install_record_begin)
  set(_wrenfold_install_missing "" PARENT_SCOPE)
  if(NOT "$ENV{WRENFOLD_STAGING_INSTALL}" STREQUAL "")
    return()
  endif()
  set(missing)
  foreach(dir IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${dir}")
      set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
    endif()
    cmake_path(NORMAL_PATH dir)
    set(dir "$ENV{DESTDIR}${dir}")
    string(REGEX REPLACE "(.)/+$" "\\1" dir "${dir}")
    while(NOT EXISTS "${dir}" AND NOT dir IN_LIST missing)
      list(APPEND missing "${dir}")
      cmake_path(GET dir PARENT_PATH parent)
      if(parent STREQUAL dir)
        break()
      endif()
      set(dir "${parent}")
    endwhile()
  endforeach()
  set(_wrenfold_install_missing "${missing}" PARENT_SCOPE)
endfunction()

# Writes RECORD: a line "file PATH" for each installed file, then a line
# "directory PATH" for each directory the install made, deepest first.
function(wrenfold_install_record_end record)
  if(NOT "$ENV{WRENFOLD_STAGING_INSTALL}" STREQUAL "")
    return()
  endif()
  set(lines)
  set(made)
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    # The manifest names the files without DESTDIR.
    set(file "$ENV{DESTDIR}${file}")
    list(APPEND lines "file ${file}")
    # A directory was made by this install if it, or a directory above it,
    # did not exist before.
    set(chain)
    cmake_path(GET file PARENT_PATH dir)
    set(found FALSE)
    while(TRUE)
      if(dir IN_LIST _wrenfold_install_missing)
        set(found TRUE)
      elseif(found)
        break()
      endif()
      list(APPEND chain "${dir}")
      cmake_path(GET dir PARENT_PATH parent)
      if(parent STREQUAL dir)
        break()
      endif()
      set(dir "${parent}")
    endwhile()
    if(found)
      list(APPEND made ${chain})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES made)
  # Deepest first: a directory is removed after what it holds.
  list(SORT made ORDER DESCENDING)
  foreach(dir IN LISTS made)
    list(APPEND lines "directory ${dir}")
  endforeach()
  list(JOIN lines "\n" text)
  file(WRITE "${record}" "${text}\n")
endfunction()
