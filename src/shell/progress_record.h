#pragma once

#include <string_view>

#include "platform/ports.h"
#include "shell/ads.h"
#include "shell/choice.h"

namespace lockmere {

/// How many stages and levels are open: the one thing that outlives a run. Counters only rise.
class ProgressRecord {
 public:
  struct Counter {
    std::string_view key;
    int value;
    int limit;  ///< At or above this it is left alone.

    /// How many of a page's buttons it enables, whatever the store held.
    int enables(int buttons) const;
  };

  ProgressRecord(Store& sharedObj, Ads& ads, const Choice& choice);

  // The unlock functions. Each asks for an interstitial, raises its counters and flushes.
  void incFun();   ///< Stages 1 and 2.
  void incFun2();  ///< Stage 3.
  void incFunc();  ///< Stage 4.
  void incFun5();  ///< Stage 5.
  void flush() { sharedObj_.flush(); }

  const Counter& selectCnt() const { return selectCnt_; }
  const Counter& selectCnt1() const { return selectCnt1_; }
  const Counter& selectCnt2() const { return selectCnt2_; }
  const Counter& selectCnt3() const { return selectCnt3_; }
  const Counter& selectCnt5() const { return selectCnt5_; }
  const Counter& stageCnt() const { return stageCnt_; }
  bool nextVar1() const { return nextVar1_; }

 private:
  void load(Counter& counter) const;
  void raise(Counter& counter, int floor);
  void unlock(Counter& counter, int floor);

  Store& sharedObj_;
  Ads& ads_;
  const Choice& choice_;

  Counter selectCnt_{"selectCnt", 45, 45};
  Counter selectCnt1_{"selectCnt1", 18, 18};
  Counter selectCnt2_{"selectCnt2", 25, 25};
  Counter selectCnt3_{"selectCnt3", 25, 25};
  Counter selectCnt5_{"selectCnt5", 1, 25};
  Counter stageCnt_{"stageCnt", 5, 2};
  bool nextVar1_ = false;
};

}  // namespace lockmere
