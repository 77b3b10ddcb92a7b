#pragma once
// Sole ownership of a handle of some outside resource, and a guard that runs
// a closing step when its scope ends. Portable: the Win32 handle kinds are
// declared in platform/handles_win.h with their traits.
//
// A Traits type gives the handle type, its empty value and the call that
// gives the handle back:
//   struct Traits {
//     using Handle = ...;
//     static Handle Invalid();
//     static bool Valid(Handle h);
//     static void Close(Handle h);
//   };
#include <utility>

namespace ts {

template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() noexcept : h_(Traits::Invalid()) {}
  explicit UniqueHandle(Handle h) noexcept : h_(h) {}
  ~UniqueHandle() { Reset(); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& o) noexcept : h_(o.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& o) noexcept {
    if (this != &o) Reset(o.Release());
    return *this;
  }

  Handle Get() const noexcept { return h_; }
  explicit operator bool() const noexcept { return Traits::Valid(h_); }
  // Closes the handle held (if any) and holds `h` instead.
  void Reset(Handle h = Traits::Invalid()) noexcept {
    const Handle old = std::exchange(h_, h);
    if (Traits::Valid(old)) Traits::Close(old);
  }
  // Gives up ownership without closing: the caller closes what it gets.
  [[nodiscard]] Handle Release() noexcept { return std::exchange(h_, Traits::Invalid()); }
  // Closes what is held and returns where a call that fills in a handle
  // (RegOpenKeyEx and its like) writes the new one.
  Handle* Put() noexcept {
    Reset();
    return &h_;
  }

 private:
  Handle h_;
};

// Runs `f` when the scope ends, unless dismissed. For a paired call that no
// owning type covers.
template <typename F>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ~ScopeExit() {
    if (armed_) f_();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  void Dismiss() noexcept { armed_ = false; }

 private:
  F f_;
  bool armed_ = true;
};

template <typename F>
[[nodiscard]] ScopeExit<F> OnScopeExit(F f) {
  return ScopeExit<F>(std::move(f));
}

}  // namespace ts
