// The records the crash test's helper appends: record n (from 0) holds AppendedValue(n),
// running through every value a record can hold, passes included.
#pragma once

#include <cstdint>

namespace zellan::testing {

inline std::int16_t AppendedValue(long long n) { return static_cast<std::int16_t>(n % 66 - 2); }

}  // namespace zellan::testing
