/*
 * Plays the levels in turn: fetches a level's script, checks its digest, opens its room and runs
 * it there, and on its finish closes the room and fetches the next. The number of the level is
 * kept in the game's choice, which removefun5 moves on before startFun3D reads it again.
 */
#include "ombrevale/valley.h"

#include "ombrevale/digest.h"
#include "ombrevale/module_level.h"
#include "shell/shared_flags.h"

namespace lockmere::ombrevale {
namespace {

constexpr int lastLevel = 25;

std::string fileOf(int level) {
  return numberedName("level", level) + ".lua";
}

}  // namespace

// One empty entry fills place 0, so that level 1 is at index 1. The modules in the settings count
// from 0, hence level - 1 there.
Valley::Valley(Lockmere& game) : game_(game), URLArray_(1) {
  for (int level = 1; level <= lastLevel; ++level) {
    URLArray_.push_back(game.settings().levelServer + "/games/ombrevale/" + fileOf(level));
  }
}

/// The download belongs to the visit's frame call-back, so leaving the page gives it up.
void Valley::startFun3D() {
  const auto level = static_cast<std::size_t>(game_.choice().lev);
  game_["level_txt1"].setText(std::to_string(level));
  const std::shared_ptr<Download> download = game_.platform().network.fetch(
      URLArray_.at(level), game_.settings().modules.at(level - 1).size);
  game_.visit().everyFrame([this, level, download] {
    const std::optional<Download::Result> fetched = download->poll();
    if (!fetched) return;
    game_.visit().everyFrame({});
    onBytesComplete(level, *fetched);
  });
}

void Valley::onBytesComplete(std::size_t level, const Download::Result& fetched) {
  if (!fetched.failure.empty()) throw SceneError(URLArray_[level] + ": " + fetched.failure);
  // Compared before a Module is made of the bytes, so a script that differs is never run.
  if (sha256(fetched.bytes) != game_.settings().modules.at(level - 1).sha256) {
    throw SceneError(URLArray_[level] + ": its digest is not that of the level");
  }
  onChildComplete(
      std::make_unique<Module>(game_.scenes().folder(), fileOf(game_.choice().lev), fetched.bytes));
}

void Valley::onChildComplete(std::unique_ptr<Module> ldr) {
  game_["cont_mc"].releaseDeparted();
  Clip& room = game_.host().open(ldr->scene(), game_.choice().lev);
  try {
    room.attach<ModuleLevel>(game_, room, std::move(ldr), [this] { removefun5(); }).start();
  } catch (const SceneError&) {
    // A room whose script fails to start is closed before the error goes on to the caller.
    game_.host().close();
    throw;
  }
  // A script may finish while it is still starting. removefun5 has then closed this room and put
  // the sign up for the next download, so it must stay.
  if (room.isPresent()) game_["loader_mc"].setVisible(false);
}

void Valley::removefun5() {
  refr(game_.flags());
  game_.host().close();
  int& lev = game_.choice().lev;
  // Level 25 leads to the closing page with the choice back at 1, and does not call incFun5.
  if (lev == lastLevel) {
    lev = 1;
    return game_.goTo("play_again_bg");
  }
  ++lev;
  game_.record().incFun5();
  game_["loader_mc"].setVisible(true);
  startFun3D();
}

}  // namespace lockmere::ombrevale
