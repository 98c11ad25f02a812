# Fails when a source includes a folder it must not reach: a lower layer
# including a higher one, or one subsystem's screens including another's.
#   cmake -DSRC=<src folder> -P CheckIncludeLayers.cmake
# Each folder lists the folders it may include besides its own; a subsystem's
# screens may include any subsystem's models and stores. KNOWN lists the
# includes that still break the rule, each to be taken out when it is mended:
# a new breach fails, and so does a listed one that no longer exists.

cmake_minimum_required(VERSION 3.25)
set(platform_low platform/foundation platform/json)
set(allowed_platform/foundation platform/json)
set(allowed_platform/json platform/foundation)
set(allowed_platform/net ${platform_low})
set(allowed_platform/db ${platform_low})
set(allowed_platform/notify ${platform_low})
set(allowed_platform/location ${platform_low})
set(allowed_platform/clients ${platform_low})
set(allowed_platform/qr ${platform_low})
set(allowed_platform/camera ${platform_low} platform/qr)
set(allowed_platform/ui ${platform_low} platform/clients)
set(allowed_platform/web ${platform_low} platform/net platform/web/engine)
set(allowed_platform/web/engine ${platform_low} platform/web)
set(allowed_common/core ${platform_low})
set(allowed_service ${platform_low} platform/net common/core)
set(models_allowed ${platform_low})
set(allowed_messages/stores ${platform_low} platform/db platform/notify common/core messages/models)
set(platform_all ${platform_low} platform/net platform/db platform/notify platform/location platform/clients
    platform/qr platform/camera platform/ui platform/web)
set(allowed_common ${platform_all} common/core service)
set(screen_allowed ${platform_all} common common/core service)
set(subsystems accounts hospitals registration payments reports health messages)

set(KNOWN
  "health/MyHealthViewController.cpp -> accounts"
  "health/MyHealthViewController.h -> accounts"
  "hospitals/BaseHomeViewController.cpp -> accounts"
  "hospitals/BaseHomeViewController.h -> accounts"
  "hospitals/HomeViewController.cpp -> accounts"
  "hospitals/HomeViewController.h -> accounts"
  "hospitals/MeBarViewController.cpp -> accounts"
  "hospitals/MeBarViewController.h -> accounts"
  "hospitals/MoreServiceViewController.h -> accounts"
  "hospitals/MoreViewController.cpp -> accounts"
  "hospitals/PharmacyServiceViewController.cpp -> accounts"
  "hospitals/PharmacyServiceViewController.h -> accounts"
  "hospitals/TileOpener.cpp -> accounts"
  "messages/LocalLineNumberViewController.cpp -> accounts"
  "registration/DoctorFavouriteButton.cpp -> accounts"
  "registration/DoctorViewController.cpp -> accounts"
  "registration/InfoViewController.cpp -> accounts"
  "registration/InfoViewController.h -> accounts"
)

function(folder_of path out)
  get_filename_component(dir "${path}" DIRECTORY)
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(breaches)
set(seen)
foreach(file ${files})
  folder_of("${file}" from)
  if(from STREQUAL "app" OR from STREQUAL "")
    continue()
  endif()
  if(DEFINED allowed_${from})
    set(allowed ${allowed_${from}})
  elseif(from MATCHES "^([a-z]+)/models$")
    set(allowed ${models_allowed})
  elseif(from IN_LIST subsystems)
    set(allowed ${screen_allowed})
    foreach(sub ${subsystems})
      list(APPEND allowed ${sub}/models)
    endforeach()
    list(APPEND allowed messages/stores)
  else()
    message(SEND_ERROR "${file}: folder ${from} has no layer; add it to this check")
    continue()
  endif()
  file(STRINGS "${SRC}/${file}" includes REGEX "^#include \"[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${line}")
    if(NOT target MATCHES "/")
      continue()
    endif()
    folder_of("${target}" to)
    if(to STREQUAL from OR to IN_LIST allowed)
      continue()
    endif()
    set(breach "${file} -> ${to}")
    if(breach IN_LIST KNOWN)
      list(APPEND seen "${breach}")
    else()
      list(APPEND breaches "${file} includes ${target}")
    endif()
  endforeach()
endforeach()

foreach(known ${KNOWN})
  if(NOT known IN_LIST seen)
    list(APPEND breaches "mended, take it out of KNOWN: ${known}")
  endif()
endforeach()
if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "includes across layers:\n  ${text}")
endif()
message(STATUS "include layers hold")
