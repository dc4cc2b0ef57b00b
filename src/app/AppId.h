#pragma once

namespace wdx {

// The reverse-DNS name the desktop knows the game by. The menu entry, the
// software-centre record and the icon are all named after it, and the build
// reads it from this line, so it is written in one place only.
inline constexpr char kAppId[] = "net.quillfen.Whiskerdash";

} // namespace wdx
