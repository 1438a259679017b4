/*
 * Turns pointer input and passing time into single events for a tree of clips. Each event runs
 * inside deliver, followed by the after-event call-backs and the release of clips that left the
 * root. Pointer events start at the clip under the pointer and go outward through its parents,
 * while advance moves the clock from one due time to the next.
 */
#include "clip/director.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "clip/touch.h"

namespace lockmere {
namespace {

void collectPlaying(Clip& clip, std::vector<Clip*>& playing) {
  if (clip.isPlaying()) playing.push_back(&clip);
  clip.visitLayers([&]<typename Content>(const Layer&, Content& content) {
    if constexpr (std::is_same_v<Content, Clip>) collectPlaying(content, playing);
  });
}

std::vector<Clip*> playingClips(Clip& root) {
  std::vector<Clip*> playing;
  collectPlaying(root, playing);
  return playing;
}

}  // namespace

Director::Director(std::shared_ptr<const ClipDefinition> outermost, FaultReporter reportFault)
    : root_(std::make_shared<Clip>(std::move(outermost))), reportFault_(std::move(reportFault)) {}

void Director::deliver(const Callback& event) {
  const auto run = [this](const Callback& part) {
    try {
      part();
    } catch (const SceneError& error) {
      reportFault_(error.what());
    }
  };
  run(event);
  // A separate run, so that the after-event call-backs still follow an event that a SceneError cut
  // short.
  run([this] { clock_.endEvent(); });
  root_->releaseDeparted();
}

void Director::movePointer(Point point) {
  pointer_ = point;
  hover(clipAt(*root_, point));
}

void Director::press(Point point) {
  movePointer(point);
  pressed_ = hovered_;
  passOutward(Pointer::press, pressed_);
}

void Director::release(Point point) {
  movePointer(point);
  // Settled before the release handlers run, as they may take the clip away. Two empty references
  // also compare equal, but then there is no clip to receive the click.
  const bool isClick = std::exchange(pressed_, {}).lock() == hovered_.lock();
  passOutward(Pointer::release, hovered_);
  if (isClick) passOutward(Pointer::click, hovered_);
}

void Director::liftPointer() {
  pressed_.reset();
  hover(nullptr);
}

bool Director::showsHandCursor() const {
  for (const Clip* clip = hovered_.lock().get(); clip; clip = clip->parent()) {
    if (clip->hasHandCursor()) return true;
  }
  return false;
}

void Director::advance(Time duration) {
  const Time end = clock_.now() + duration;
  for (auto due = nextEvent(); due && *due <= end; due = nextEvent()) {
    clock_.moveTo(*due);
    // At equal times the timer goes first; nextEvent then still reports the display frame as due.
    if (due == clock_.nextTimer()) {
      deliver([this] { clock_.fireNextTimer(); });
    } else {
      deliver([this] { passDisplayFrame(); });
    }
  }
  clock_.moveTo(end);
  // A display frame is 50 ticks, so an end of 130 gives 100. Frames that nothing needed are
  // thereby not made up for later.
  lastDisplayFrame_ = end - end % displayFrame;
}

std::optional<Time> Director::quietFor() const {
  const auto due = nextEvent();
  if (!due) return std::nullopt;
  return *due - clock_.now();
}

std::optional<Time> Director::nextEvent() const {
  const auto timer = clock_.nextTimer();
  if (!clock_.needsDisplayFrames() && playingClips(*root_).empty()) return timer;
  const Time now = clock_.now();
  const bool isDueNow = now % displayFrame == Time::zero() && now > lastDisplayFrame_;
  const Time frame = isDueNow ? now : now - now % displayFrame + displayFrame;
  return std::min(frame, timer.value_or(frame));
}

void Director::passDisplayFrame() {
  lastDisplayFrame_ = clock_.now();
  // The list is gathered before any clip moves, since playOn can change the tree; a clip taken
  // away by an earlier one is skipped.
  for (Clip* clip : playingClips(*root_)) {
    if (clip->isPresent()) clip->playOn();
  }
  clock_.passDisplayFrame();
}

void Director::hover(Clip* target) {
  if (target == hovered_.lock().get()) return;
  // hovered_ changes before the out handlers run. A parent of both the old and the new clip gets
  // out and then over.
  const auto left =
      std::exchange(hovered_, target ? target->weak_from_this() : decltype(hovered_){});
  passOutward(Pointer::out, left);
  passOutward(Pointer::over, hovered_);
}

void Director::passOutward(Pointer event, const std::weak_ptr<Clip>& target) {
  deliver([&] {
    for (Clip* clip = target.lock().get(); clip; clip = clip->parent()) {
      // An inner handler may have taken this clip, or its whole room, away.
      if (clip->isPresent()) clip->handle(event);
    }
  });
}

}  // namespace lockmere
