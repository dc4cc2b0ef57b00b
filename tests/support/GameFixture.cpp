#include "support/GameFixture.h"

#include "table/TableLoad.h"

namespace wdx::test {

GameFixture::GameFixture() { Form_Load(game.main()); }

void GameFixture::doubleClickAt(Form& form, QPointF pixels) {
    form.clickAt(pixels);
    form.doubleClickAt(pixels);
}

} // namespace wdx::test
