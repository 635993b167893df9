# Puts the samples (the data files *.zuv and their companions *.zud of the
# folder SOURCE) into the program folder's samples folder FOLDER, as every
# build does (the target zuv_resources):
#   cmake -DSOURCE=samples -DFOLDER=PROGRAM/samples -P tools/ship_samples.cmake
# A sample there is replaced only while it is still the one a build shipped:
# the folder's ".shipped" lists the SHA-256 of each file as a build put it
# there (the format of sha256sum). A sample a file of which changed since (an
# engineer's save, from a version that saved there, or a file copied over
# it) is kept as it is, its data file and companion together, and named;
# it is never overwritten.
cmake_minimum_required(VERSION 3.22)
if(NOT SOURCE OR NOT FOLDER)
  message(FATAL_ERROR "ship_samples.cmake: SOURCE and FOLDER must be given")
endif()
file(MAKE_DIRECTORY "${FOLDER}")
set(record "${FOLDER}/.shipped")

# What the builds shipped: the hash of each file name.
set(shipped_names "")
if(EXISTS "${record}")
  file(STRINGS "${record}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+)  (.+)$")
      set(shipped_${CMAKE_MATCH_2} "${CMAKE_MATCH_1}")
      list(APPEND shipped_names "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

# The samples by their names without the extension: a data file and its
# companion go together.
file(GLOB files LIST_DIRECTORIES false "${SOURCE}/*.zuv" "${SOURCE}/*.zud")
set(stems "")
foreach(file IN LISTS files)
  get_filename_component(stem "${file}" NAME_WLE)
  list(APPEND stems "${stem}")
endforeach()
list(REMOVE_DUPLICATES stems)

foreach(stem IN LISTS stems)
  set(pair "")
  set(changed "")
  foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME)
    get_filename_component(file_stem "${file}" NAME_WLE)
    if(NOT file_stem STREQUAL stem)
      continue()
    endif()
    list(APPEND pair "${name}")
    file(SHA256 "${file}" new_${name})
    set(target "${FOLDER}/${name}")
    if(EXISTS "${target}")
      file(SHA256 "${target}" present)
      if(NOT present STREQUAL new_${name} AND
         NOT (DEFINED shipped_${name} AND present STREQUAL shipped_${name}))
        list(APPEND changed "${target}")
      endif()
    endif()
  endforeach()
  if(changed)
    # Not what a build put there: the engineer's, kept with the other file
    # of its pair. It stays as the record has it, so that no later build
    # replaces it either.
    foreach(target IN LISTS changed)
      get_filename_component(name "${target}" NAME)
      message(NOTICE "samples: ${target} was changed after a build put it there; "
                     "it is kept as it is (the shipped one: ${SOURCE}/${name})")
    endforeach()
    continue()
  endif()
  foreach(name IN LISTS pair)
    set(target "${FOLDER}/${name}")
    if(EXISTS "${target}")
      file(SHA256 "${target}" present)
    else()
      set(present "")
    endif()
    if(NOT present STREQUAL new_${name})
      file(COPY_FILE "${SOURCE}/${name}" "${target}")
    endif()
    set(shipped_${name} "${new_${name}}")
    list(APPEND shipped_names "${name}")
  endforeach()
endforeach()

list(REMOVE_DUPLICATES shipped_names)
list(SORT shipped_names)
set(text "")
foreach(name IN LISTS shipped_names)
  string(APPEND text "${shipped_${name}}  ${name}\n")
endforeach()
file(WRITE "${record}.new" "${text}")
file(RENAME "${record}.new" "${record}")
