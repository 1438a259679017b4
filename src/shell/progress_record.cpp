/*
 * Keeps the unlock counters in step with the store. They are loaded at construction, and each
 * unlock function reads a counter again, raises it to the level reached and writes it back before
 * flushing.
 */
#include "shell/progress_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lockmere {
namespace {

/// A stored value of another type counts as none.
template <typename T>
std::optional<T> stored(const Store& store, std::string_view key) {
  const std::optional<Store::Value> value = store.get(key);
  if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
  return std::get<T>(*value);
}

}  // namespace

int ProgressRecord::Counter::enables(int buttons) const {
  // With 18 buttons a stored 0 gives 1 and a stored 60 gives 18. The number of buttons must be at
  // least 1, as std::clamp needs ordered bounds.
  return std::clamp(value, 1, buttons);
}

ProgressRecord::ProgressRecord(Store& sharedObj, Ads& ads, const Choice& choice)
    : sharedObj_(sharedObj),
      ads_(ads),
      choice_(choice),
      nextVar1_(stored<bool>(sharedObj, "nextVar1").value_or(false)) {
  for (Counter* counter :
       {&selectCnt_, &selectCnt1_, &stageCnt_, &selectCnt2_, &selectCnt3_, &selectCnt5_}) {
    load(*counter);
  }
}

void ProgressRecord::incFun() {
  ads_.interAdFun();
  raise(selectCnt_, choice_.nos + 1);
  raise(stageCnt_, choice_.nos3 + 1);
  raise(selectCnt1_, choice_.nos2 + 1);
  sharedObj_.set("nextVar1", nextVar1_);
  flush();
}

void ProgressRecord::incFun2() {
  unlock(selectCnt2_, choice_.lev);
}

void ProgressRecord::incFunc() {
  unlock(selectCnt3_, choice_.lev + 1);
}

void ProgressRecord::incFun5() {
  unlock(selectCnt5_, choice_.lev);
}

void ProgressRecord::load(Counter& counter) const {
  const std::optional<double> number = stored<double>(sharedObj_, counter.key);
  if (!number || !std::isfinite(*number)) return;
  using Limits = std::numeric_limits<int>;
  // Clamping comes before the cast, since converting a double outside the range of int is
  // undefined.
  counter.value = static_cast<int>(std::clamp<double>(*number, Limits::min(), Limits::max()));
}

void ProgressRecord::raise(Counter& counter, int floor) {
  if (counter.value >= counter.limit) return;
  load(counter);
  // A stored 4 with a floor of 6 becomes 6, while a floor of 2 leaves it at 4.
  counter.value = std::max(counter.value, floor);
  // Written as a double because load accepts no other type.
  sharedObj_.set(counter.key, static_cast<double>(counter.value));
}

void ProgressRecord::unlock(Counter& counter, int floor) {
  ads_.interAdFun();
  raise(counter, floor);
  flush();
}

}  // namespace lockmere
