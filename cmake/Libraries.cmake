find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 glesv2 freetype2 bullet openal sndfile sqlite3 libcurl stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmpxx)
pkg_check_modules(MEDIA_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 sndfile stb)

tarvok_use_common_libraries(tarvok-precompiled)
