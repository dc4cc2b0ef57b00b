#pragma once

namespace wdx {

// A draw from 1 to n for a generator value r with 0 <= r < 1: the whole part
// of r * n, plus 1, so every number from 1 to n is equally likely.
int drawNumber(double r, int n);

// A lane's odds for a generator value r: 2 to 10 "to 1", each equally likely.
int oddsFor(double r);

} // namespace wdx
