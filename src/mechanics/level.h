#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "clip/clock.h"
#include "mechanics/copies.h"
#include "mechanics/cues.h"

namespace lockmere {

/// The outermost clip, within `within`, on a dotted path: what holds the clip that the path names.
inline Clip* holderOf(const Clip& within, std::string_view path) {
  return within.find(path.substr(0, path.find('.')));
}

/// What a level of any stage is set up with: its clips by path, their frame scripts, and taps that
/// run steps. `Self` is the stage's own kind of level, which steps and cues are given.
template <typename Self>
class Level {
 public:
  using Name = steps::Name;
  using Step = steps::Step<Self>;
  using Cue = steps::Cue<Self>;

  /// The page is the game page around the room, and the agenda is the room's. After every event
  /// the small copies follow what they copy, and the bar what is out in its close-ups.
  Level(Clip& clip, const Clip& page, Agenda& agenda) : clip_(clip), page_(page), agenda_(agenda) {
    agenda.afterEvents([this] {
      copies_.show();
      self().bar().showLent();
    });
  }

  Clip& clip() const { return clip_; }
  Agenda& agenda() const { return agenda_; }
  /// The small copies in the room of what its close-ups show.
  Copies& copies() { return copies_; }

  /// A clip of the room, or else of the game page: a close-up, the bar, a blocker. What holds it,
  /// the level may soon show, and so it is awaited.
  Clip& operator[](Name path) const {
    Clip* const inRoom = holderOf(clip_, path);
    Clip* const onPage = inRoom ? nullptr : holderOf(page_, path);
    if (Clip* const holder = inRoom ? inRoom : onPage) holder->setAwaited(true);
    return onPage ? page_[path] : clip_[path];
  }

  /// Gives the room itself its first frame's script, whose names may be the page's as well.
  void setUp(auto... cues) { (cues(self(), *this), ...); }

  /// Gives a clip its frame scripts.
  void script(Name path, const std::vector<Cue>& cues) {
    Clip& scripted = (*this)[path];
    for (const Cue& cue : cues) {
      scripted.onFrame(cue.frame, [this, &scripted, run = cue.run] { run(self(), scripted); });
    }
  }

  /// Makes a pointer event on a clip run a step.
  void on(Pointer event, Clip& wired, std::string handler, Step step) {
    wired.arm(event, {std::move(handler), [this, step = std::move(step)](Clip&) { step(self()); }});
  }

  /// The same, for the event that the level's buttons answer as a rule.
  void onTap(Clip& wired, std::string handler, Step step) {
    on(self().tap(), wired, std::move(handler), std::move(step));
  }

  /// The same, for the first tap only.
  void onFirstTap(Clip& wired, const std::string& handler, Step step) {
    onTap(wired, handler, [&wired, handler, step = std::move(step)](Self& level) {
      wired.disarm(level.tap(), handler);
      step(level);
    });
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }

  Clip& clip_;
  const Clip& page_;
  Agenda& agenda_;
  Copies copies_;
};

}  // namespace lockmere
