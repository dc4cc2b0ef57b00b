#include "support/GameFixture.h"

#include "table/TableLoad.h"

namespace wdx::test {

GameFixture::GameFixture() { Form_Load(game.main()); }

void GameFixture::click(const Control& control) { clickAt(main().window(), control.box().center()); }

void GameFixture::doubleClick(const Control& control) {
    Form& form = main().window();
    form.clickAt(control.box().center());
    form.doubleClickAt(control.box().center());
}

void GameFixture::clickAt(Form& form, QPointF pixels) { form.clickAt(pixels); }

} // namespace wdx::test
