# Every library comes from the system; scripts/setup installs the Debian packages.

find_package(PkgConfig REQUIRED)

find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(GIF REQUIRED IMPORTED_TARGET libgif imagequant)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz)

# The desktop's web views run on the browser engine where it is installed; without it the game has
# none, as on a device that lacks them.
option(VANTORO_WEB_VIEWS "Show web pages with the browser engine when it is installed" ON)
if(VANTORO_WEB_VIEWS)
  pkg_check_modules(WPE IMPORTED_TARGET wpe-webkit-1.1 wpebackend-fdo-1.0 wayland-server)
endif()
