// SPDX-License-Identifier: GPL-3.0-or-later
// Runs fn(i) for i in [0, n) on a few threads. Every caller's fn writes only its own slots, so the
// result does not depend on the order the threads take.
#pragma once
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

template <class Fn>
void parallelFor(int n, Fn fn) {
  int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (int i = next++; i < n; i = next++) fn(i);
    });
  for (std::thread& th : pool) th.join();
}
