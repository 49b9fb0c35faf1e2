# Clang is the default; naming a compiler through CXX or CMAKE_CXX_COMPILER overrides it.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(ZANDOR_CLANG NAMES clang++-19 clang++)
    if(ZANDOR_CLANG)
        set(CMAKE_CXX_COMPILER ${ZANDOR_CLANG})
    endif()
endif()
