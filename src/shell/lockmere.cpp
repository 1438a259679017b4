/*
 * Runs the game as one outer clip whose frames are the screens, and owns the state that lasts from
 * one screen to the next. The constructor binds a script to the frame of each screen. After that
 * goTo ends the present visit and shows another label, whose script sets up the new page. Timers
 * and tweens kept in the visit's agenda therefore end with the screen.
 */
#include "shell/lockmere.h"

#include "shell/screens.h"
#include "shell/shared_flags.h"

namespace lockmere {

// Members are built in the order of their declarations, and this list depends on it: ads_ takes
// settings_, record_ takes ads_ and choice_, and exitDialog_ finds its clip through director_.
Lockmere::Lockmere(Platform platform, SceneLibrary& scenes, Settings settings,
                   Director::FaultReporter reportFault)
    : platform_(platform),
      scenes_(scenes),
      settings_(std::move(settings)),
      flags_(sharedFlags()),
      sound_(platform.audio),
      ads_(platform.ads, settings_),
      record_(platform.store, ads_, choice_),
      director_(scenes.clipClass("shell/lockmere"), std::move(reportFault)),
      visit_(director_.clock()),
      host_(director_),
      exitDialog_((*this)["gamesClose_mc"], director_.clock(), sound_, platform.device) {
  bindScreens();
  ads_.showBanner();
  initFun2();
}

void Lockmere::addStage(int number, std::unique_ptr<Stage> stage) {
  // A second stage under the same number replaces and destroys the first. A stage must be here
  // before its game page opens, since gamePage throws a SceneError when it finds none.
  stages_[number] = std::move(stage);
}

Stage* Lockmere::stage(int number) const {
  const auto found = stages_.find(number);
  return found == stages_.end() ? nullptr : found->second.get();
}

void Lockmere::handleKeys() {
  director_.deliver([this] { exitDialog_.show(); });
}

void Lockmere::onActivate() {
  sound_.onActivate();
}

void Lockmere::onDeactivate() {
  sound_.onDeactivate();
}

void Lockmere::onAcceleration(Acceleration reading) {
  // A copy, since the listener may leave the page.
  if (const auto listener = accelerationListener_) director_.deliver([&] { listener(reading); });
}

void Lockmere::goTo(std::string_view label) {
  // The old visit is emptied before the new label shows, so nothing that the new page's script
  // starts can be swept away with it.
  host_.close();
  visit_.clear();
  accelerationListener_ = nullptr;
  director_.root().show(label);
}

void Lockmere::listenToAcceleration(std::function<void(Acceleration)> listener) {
  accelerationListener_ = std::move(listener);
}

Clip& Lockmere::openRoom(std::string_view classPrefix, int number) {
  return host_.open(scenes_.clipClass(numberedName(classPrefix, number)), number);
}

// Builds the table afresh on each call, so the values are those of the moment. A name listed here
// wins over a flag of the same name in flags_, which is asked only when the table has no match.
std::optional<Flags::Value> Lockmere::member(std::string_view name) const {
  const std::map<std::string_view, Flags::Value> members{
      {"nos", choice_.nos},
      {"nos1", choice_.nos1},
      {"nos2", choice_.nos2},
      {"nos3", choice_.nos3},
      {"lev", choice_.lev},
      {"levelStr2", choice_.levelStr2},
      {"menuVar", choice_.menuVar},
      {"levelSelVar", choice_.levelSelVar},
      {"lsVar1", roomStrip_.lsVar1()},
      {"lsVar2", roomStrip_.lsVar2()},
      {"videoCnt", ads_.videoCnt()},
      {"pauseSoundVar", sound_.pauseSoundVar()},
      {"selectCnt", record_.selectCnt().value},
      {"selectCnt1", record_.selectCnt1().value},
      {"selectCnt2", record_.selectCnt2().value},
      {"selectCnt3", record_.selectCnt3().value},
      {"selectCnt5", record_.selectCnt5().value},
      {"stageCnt", record_.stageCnt().value},
      {"nextVar1", record_.nextVar1()},
  };
  const auto found = members.find(name);
  return found != members.end() ? found->second : flags_.find(name);
}

void Lockmere::bindScreens() {
  Clip& timeline = director_.root();
  const auto bind = [&](std::string_view label, auto script, auto... arguments) {
    // The closure copies its arguments, so each stage's two frames keep their own StagePages.
    timeline.onFrame(timeline.frameOf(label), [=, this] { script(*this, arguments...); });
  };
  timeline.onFrame(1, [this] { screens::preloader(*this); });
  bind("start_page", screens::startPage);
  bind("select_page", screens::stageSelect);
  for (const StagePages& pages : stagePages) {
    bind(pages.levelPage, screens::levelPage, pages);
    bind(pages.gamePage, screens::gamePage, pages);
  }
  bind("play_again_bg", screens::endPage);
  bind("emptyFrame", screens::navigationFrame);
}

void Lockmere::initFun2() {
  platform_.device.keepAwake();
  platform_.device.fillScreen();
}

}  // namespace lockmere
