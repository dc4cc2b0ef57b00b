# Writes a header that carries the icon's PNGs in the program, one array a size:
#   cmake -DFOLDER=assets/icons -DSIZES="16;22;..." -DOUTPUT=IconPngs.h -P IconPngsHeader.cmake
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

} // namespace wdx
]] @ONLY)
