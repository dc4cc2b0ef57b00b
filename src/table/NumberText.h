#pragma once

#include <QString>

#include <optional>

namespace wdx {

// The game keeps its numbers as the decimal texts of whole numbers. These two
// helpers read and write such texts; the table's face (table/Table.h) is their
// only user in the game.

// The number a whole-number text reads as, or nothing for a text that is not one
// (an empty text among them).
std::optional<double> readNumber(const QString& text);

// The decimal text of the whole part of a value: no separators, no decimal point,
// no exponent, and a leading minus sign only when negative.
QString numberText(double value);

} // namespace wdx
