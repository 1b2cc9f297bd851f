// The digits of a whole number by place, as the column levels write them.
#pragma once

namespace sprout {

inline int Units(int x) { return x % 10; }
inline int Tens(int x) { return (x % 100) / 10; }
inline int Hundreds(int x) { return (x % 1000) / 100; }
inline int Thousands(int x) { return x / 1000; }

}  // namespace sprout
