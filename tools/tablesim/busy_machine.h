#pragma once
// Threads that keep the processor busy while they live: the tests that prove
// a wait on another process's paint run under this load, where a paint is
// slowest to reach the screen.
#include <atomic>
#include <thread>
#include <vector>

namespace ts::sim {

class BusyMachine {
 public:
  explicit BusyMachine(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i)
      spinners_.emplace_back([this] {
        while (!stop_) {
        }
      });
  }
  ~BusyMachine() {
    stop_ = true;
    for (auto& t : spinners_) t.join();
  }
  BusyMachine(const BusyMachine&) = delete;
  BusyMachine& operator=(const BusyMachine&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> spinners_;
};

}  // namespace ts::sim
