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
tomewalker_secret(TOMEWALKER_API_KEY "00000000-0000-4000-8000-000000000000" "API key of the game server")

configure_file(${CMAKE_SOURCE_DIR}/src/app/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/app/BuildSettings.h @ONLY)
add_library(build-settings INTERFACE)
target_include_directories(build-settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
