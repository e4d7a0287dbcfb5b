# Everything that differs between builds of the game. Set with -D; the values end up in app/BuildSettings.h.

set(TOMEWALKER_ENVIRONMENT "local" CACHE STRING "local, dev or prod")
if(NOT TOMEWALKER_ENVIRONMENT MATCHES "^(local|dev|prod)$")
    message(FATAL_ERROR "TOMEWALKER_ENVIRONMENT must be local, dev or prod.")
endif()

# A secret has a default for development, which a "prod" build refuses.
function(tomewalker_secret name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    if(TOMEWALKER_ENVIRONMENT STREQUAL "prod" AND "${${name}}" STREQUAL "${default}")
        message(FATAL_ERROR "A prod build needs its own ${name}.")
    endif()
endfunction()

tomewalker_secret(TOMEWALKER_SAVE_KEY "tomewalker-key16" "AES key of the local files (16 characters)")
tomewalker_secret(TOMEWALKER_SAVE_IV "tomewalker-iv-16" "AES initialisation vector of the local files (16 characters)")
foreach(setting TOMEWALKER_SAVE_KEY TOMEWALKER_SAVE_IV)
    string(LENGTH "${${setting}}" length)
    if(NOT length EQUAL 16)
        message(FATAL_ERROR "${setting} must be 16 characters long.")
    endif()
endforeach()
tomewalker_secret(TOMEWALKER_API_KEY "00000000-0000-4000-8000-000000000000" "API key of the game server")

# The game servers, reached over HTTPS: "host" or "host:port". The login screen offers those that are given.
set(TOMEWALKER_HOST_DEVELOPMENT "" CACHE STRING "Host of the development server")
foreach(number 1 2 3)
    set(TOMEWALKER_HOST_PRODUCTION${number} "" CACHE STRING "Host of production server ${number}")
endforeach()
if(NOT TOMEWALKER_ENVIRONMENT STREQUAL "local" AND NOT TOMEWALKER_HOST_PRODUCTION1)
    message(FATAL_ERROR "A ${TOMEWALKER_ENVIRONMENT} build needs TOMEWALKER_HOST_PRODUCTION1 for its version check.")
endif()
set(TOMEWALKER_TEST_PLAYER_ID "TomewalkerLocalPlayer0000000000000000000001" CACHE STRING "Who plays in a local build")

# A button whose link is empty is hidden.
set(TOMEWALKER_STORE_LINK "" CACHE STRING "The game's store page")
set(TOMEWALKER_CHAT_LINK "" CACHE STRING "The players' chat")

option(TOMEWALKER_TEST_PANEL "Offer the developers' panel, which hands out coins, levels and items" OFF)

# The built-in advertising service only names the unit in its log, and has no use for the test devices.
set(TOMEWALKER_AD_UNIT_TEST "rewarded-test" CACHE STRING "Rewarded ad unit of the local and dev environments")
set(TOMEWALKER_AD_UNIT_REAL "rewarded" CACHE STRING "Rewarded ad unit of the prod environment")
set(TOMEWALKER_AD_TEST_DEVICE "" CACHE STRING "A developer's device, which gets test ads as the emulator does")
set(TOMEWALKER_CONSENT_TEST_DEVICE "" CACHE STRING "Hashed id of the device on which the consent form is debugged")

configure_file(${CMAKE_SOURCE_DIR}/src/app/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/app/BuildSettings.h @ONLY)
add_library(build-settings INTERFACE)
target_include_directories(build-settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
