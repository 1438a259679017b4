/*
 * Shares a batch of numbered jobs between waiting helpers and the thread that calls `finish`.
 * `begin` publishes the batch and wakes the helpers, each thread draws its next number under the
 * one mutex, and `finish` returns once every helper has reported back.
 */
#include "painter/workers.h"

#include <utility>

namespace lockmere {

Workers::Workers(std::size_t helpers) {
  for (std::size_t i = 0; i < helpers; ++i) {
    helpers_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
  }
}

Workers::~Workers() {
  // All are asked to stop before the first is joined, which happens when `helpers_` is destroyed.
  for (std::jthread& helper : helpers_) helper.request_stop();
  wake_.notify_all();
}

void Workers::forEach(std::size_t count, const Job& job) {
  begin(count, job);
  finish();
}

void Workers::begin(std::size_t count, const Job& job) {
  {
    const std::scoped_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    busy_ = helpers_.size();
    failure_ = nullptr;
    ++batch_;
  }
  wake_.notify_all();
}

void Workers::finish() {
  takeJobs();
  std::unique_lock lock(mutex_);
  // A helper may still be calling through `job_`, so the pointer is cleared only after this.
  done_.wait(lock, [&] { return busy_ == 0; });
  job_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Workers::serve(const std::stop_token& stop) {
  long served = 0;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [&] { return batch_ != served; })) return;
      served = batch_;
    }
    takeJobs();
    const std::scoped_lock lock(mutex_);
    if (--busy_ == 0) done_.notify_one();
  }
}

void Workers::takeJobs() noexcept {
  while (true) {
    std::size_t i = 0;
    {
      const std::scoped_lock lock(mutex_);
      // After a failure no further number is handed out, but jobs already running go on to their
      // end.
      if (next_ >= count_ || failure_) return;
      i = next_++;
    }
    try {
      (*job_)(i);
    } catch (...) {
      const std::scoped_lock lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
  }
}

}  // namespace lockmere
