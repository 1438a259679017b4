#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lockmere {

/// Threads that wait for work, so that a batch of jobs starts no thread.
class Workers {
 public:
  using Job = std::function<void(std::size_t)>;

  explicit Workers(std::size_t helpers);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// The helpers and the thread that hands them work.
  std::size_t threads() const { return helpers_.size() + 1; }

  /// Calls `job` with each number below `count`, on the helpers and on this thread. Returns when
  /// all is done, throwing what the first failing job threw.
  void forEach(std::size_t count, const Job& job);
  /// Starts the same on the helpers alone, and returns at once: `job` must live until `finish`,
  /// which is to come before any other batch.
  void begin(std::size_t count, const Job& job);
  /// Joins in what is left of the batch begun last, as `forEach` does.
  void finish();

 private:
  void serve(const std::stop_token& stop);
  void takeJobs() noexcept;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  const Job* job_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::size_t busy_ = 0;  ///< Helpers still in the batch.
  long batch_ = 0;
  std::exception_ptr failure_;
  std::vector<std::jthread> helpers_;
};

}  // namespace lockmere
