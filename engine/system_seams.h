#pragma once
// The real seams the program passes into the engine: the program's one seeded
// generator, and (Windows) the system tick count, the message pump and the
// user's decimal separator.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/seams.h"
#include "platform/random.h"

namespace ts {

// Rnd() from the program's generator in single precision. A double just below
// 1 would round to 1.0f; it is kept below 1 so that Int(Rnd() * n) + 1 stays
// within 1..n.
class SeededRandomSource : public RandomSource {
 public:
  explicit SeededRandomSource(Random& r) : r_(r) {}
  float Rnd() override {
    const float v = static_cast<float>(r_.Next());
    return v < 1.0f ? v : std::nextafter(1.0f, 0.0f);
  }

 private:
  Random& r_;
};

// A yield that calls a function (the program passes its DoEvents).
class FunctionYielder : public Yielder {
 public:
  explicit FunctionYielder(std::function<void()> f) : f_(std::move(f)) {}
  void DoEvents() override {
    if (f_) f_();
  }

 private:
  std::function<void()> f_;
};

#if defined(_WIN32)
// GetTickCount.
class SystemClock : public Clock {
 public:
  Tick GetTickCount() override;
};
// The user's decimal separator (the first character of the locale's), '.'
// when it cannot be read.
char SystemDecimalSeparator();
#endif

}  // namespace ts
