# Writes a header that carries the icon's PNGs in the program, one array a size,
# and the plain pixels of the size the window maps with:
#   cmake -DFOLDER=assets/icons -DSIZES="16;22;..." -DSTART_UP_SIZE=32 -DOUTPUT=IconPngs.h -P IconPngsHeader.cmake
# The build runs it with CMake itself, so a cross build runs nothing it has built.
set(arrays "")
set(rows "")
foreach(size IN LISTS SIZES)
    set(png ${FOLDER}/whiskerdash-${size}.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "${png} is missing: scripts/render-icons renders it from the drawn icon")
    endif()
    file(READ ${png} bytes HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
    string(APPEND arrays "inline constexpr unsigned char kIconPng${size}[] = {${bytes}};\n")
    string(APPEND rows "    {${size}, kIconPng${size}},\n")
endforeach()
set(rgba ${FOLDER}/whiskerdash-${START_UP_SIZE}.rgba)
if(NOT EXISTS ${rgba})
    message(FATAL_ERROR "${rgba} is missing: scripts/render-icons renders it from the drawn icon")
endif()
file(READ ${rgba} pixels HEX)
string(REGEX REPLACE "(..)" "0x\\1," pixels "${pixels}")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#pragma once

#include <span>

namespace wdx {

// The icon's PNGs from assets/icons, put here by the build.
@arrays@
struct IconPng {
    int size;
    std::span<const unsigned char> png;
};

inline constexpr IconPng kIconPngs[] = {
@rows@};

// The icon at the size the window maps with, as plain pixels, four bytes each
// in the order red, green, blue and alpha, unmultiplied as in the PNGs.
inline constexpr int kStartUpIconSize = @START_UP_SIZE@;
inline constexpr unsigned char kStartUpIconRgba[] = {@pixels@};

} // namespace wdx
]] @ONLY)
