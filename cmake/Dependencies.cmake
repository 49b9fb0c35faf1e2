find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET libsecret-1 libnotify)

# Their only flags are -pthread and feature macros. The C library needs none, and they would not match the precompiled
# header.
set_property(TARGET PkgConfig::SDL PkgConfig::Desktop PROPERTY INTERFACE_COMPILE_OPTIONS "")
