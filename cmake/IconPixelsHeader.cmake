# Writes a header that carries the icon's packed pixels in the program, one
# array a size, and the plain pixels of the size the window maps with:
#   cmake -DFOLDER=assets/icons -DSIZES="16;22;..." -DSTART_UP_SIZE=32 -DOUTPUT=IconPixels.h -P IconPixelsHeader.cmake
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
    icon_bytes(whiskerdash-${size}.rgba.zlib bytes)
    string(APPEND arrays "inline constexpr unsigned char kPackedIcon${size}[] = {${bytes}};\n")
    string(APPEND rows "    {${size}, kPackedIcon${size}},\n")
endforeach()
icon_bytes(whiskerdash-${START_UP_SIZE}.rgba pixels)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#pragma once

#include "pictures/PackedIconEngine.h"

namespace wdx {

// The icon's packed pixels from assets/icons, put here by the build.
@arrays@
inline constexpr PackedIcon kPackedIcons[] = {
@rows@};

// The icon at the size the window maps with, as plain pixels, four bytes each
// in the order red, green, blue and alpha, unmultiplied.
inline constexpr int kStartUpIconSize = @START_UP_SIZE@;
inline constexpr unsigned char kStartUpIconRgba[] = {@pixels@};

} // namespace wdx
]] @ONLY)
