#pragma once

namespace wdx {

// A lane's odds for a generator value r: 2 to 10 "to 1", each equally likely.
int oddsFor(double r);

} // namespace wdx
