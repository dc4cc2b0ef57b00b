#include "support/GameFixture.h"

#include "table/TableLoad.h"

namespace wdx::test {

GameFixture::GameFixture() : VirtualGame(12345) { Form_Load(game.main()); }

} // namespace wdx::test
