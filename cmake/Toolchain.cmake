if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: install clang-19 and lld-19 "
                        "(`make build` does), or use GCC 13 or newer.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build tree has the shape of an installation, so programs find their data the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(ZANDOR_SHARE_DIR ${PROJECT_BINARY_DIR}/share/zandor)
file(MAKE_DIRECTORY ${ZANDOR_SHARE_DIR})

# Fused multiply-adds would make single-precision results differ between machines.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pthread)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Werror "SHELL:-Xclang -fno-pch-timestamp")
    add_link_options(-fuse-ld=lld)
endif()

find_program(ZANDOR_CCACHE ccache)
if(ZANDOR_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ZANDOR_CCACHE})
endif()

option(ZANDOR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZANDOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The libraries are linked whole and never installed, so they need neither an index nor copies of their objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND ${CMAKE_CXX_ARCHIVE_CREATE})
set(CMAKE_CXX_ARCHIVE_FINISH "")
