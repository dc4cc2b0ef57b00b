/*
 * Moves a synthetic pointer over the main window and reads back its cursor, then clicks a button
 * that dims and reads the cursor again before sending another move.
 */
#include "support/GameFixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace wdx::test {
namespace {

class PointerShape : public GameFixture {
protected:
    Form& form() { return main().window(); }
};

TEST_F(PointerShape, ThePointerIsAHandOnlyOverWhatAClickWouldPress) {
    // A move sent straight to the widget brings no Enter event, with which Qt would normally set
    // this flag.
    form().setAttribute(Qt::WA_UnderMouse, true);
    const auto pointerOver = [this](const Control& control) {
        const QPointF at = control.box().center();
        QMouseEvent move(QEvent::MouseMove, at, form().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&form(), &move);
        return form().cursor().shape();
    };
    EXPECT_EQ(pointerOver(main().command1), Qt::PointingHandCursor);
    EXPECT_EQ(pointerOver(main().command2), Qt::ArrowCursor) << "a dim button";
    EXPECT_EQ(pointerOver(main().name1), Qt::ArrowCursor) << "a label without a handler";
    click(main().command1);
    EXPECT_EQ(form().cursor().shape(), Qt::ArrowCursor) << "the button under the pointer dimmed";
    // The click lit command2, so the place that gave an arrow before now gives a hand.
    pointerOver(main().command2);
    EXPECT_EQ(form().cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
} // namespace wdx::test
