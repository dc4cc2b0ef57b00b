# Writes a header that carries the icon's PNGs in the program, one array a size,
# and the plain pixels of the size the window maps with:
#   cmake -DFOLDER=assets/icons -DSIZES="16;22;..." -DSTART_UP_SIZE=32 -DOUTPUT=IconPngs.h -P IconPngsHeader.cmake
# The build runs it with CMake itself, so a cross build runs nothing it has built.

# The bytes of one rendered icon file as a C array's items, in OUT.
function(icon_bytes name out)
    set(path ${FOLDER}/${name})
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "${path} is missing: scripts/render-icons renders it from the drawn icon")
    endif()
    file(READ ${path} bytes HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
    set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

set(arrays "")
set(rows "")
foreach(size IN LISTS SIZES)
    icon_bytes(whiskerdash-${size}.png bytes)
    string(APPEND arrays "inline constexpr unsigned char kIconPng${size}[] = {${bytes}};\n")
    string(APPEND rows "    {${size}, kIconPng${size}},\n")
endforeach()
icon_bytes(whiskerdash-${START_UP_SIZE}.rgba pixels)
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
