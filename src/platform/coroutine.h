// The coroutine support of the standard library, under one name on every toolchain: a library
// that predates C++20's <coroutine> (libc++ 14, as the browser build's toolchain ships) keeps it
// in <experimental/coroutine>, where the compiler also looks for it.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace sprout::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace sprout::coro
#else
#include <experimental/coroutine>
namespace sprout::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace sprout::coro
#endif
