/*
 * Fills empty settings with file URLs into the data folder, and puts together a game with its
 * stages under the numbers 1 to 5.
 */
#include "game/game.h"

#include <cctype>

#include "door/tower.h"
#include "eighteen/village.h"
#include "game/build_settings.h"
#include "ombrevale/valley.h"
#include "rooms/manor.h"
#include "tarn/tarn.h"

namespace lockmere {
namespace {

std::string fileUrl(const std::filesystem::path& file) {
  constexpr std::string_view hexDigits = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char letter : file.string()) {
    // Bytes above 127 may be negative as char, which std::isalnum does not accept and which would
    // spoil the indices into hexDigits.
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) != 0 ||
        std::string_view("/-._~").find(letter) != std::string_view::npos) {
      url += letter;
    } else {
      // A space is byte 32, so 32 / 16 = 2 and 32 % 16 = 0 give "%20". A letter of several bytes
      // gets one escape for each.
      url += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
    }
  }
  return url;
}

}  // namespace

Settings builtSettings(const std::filesystem::path& dataFolder) {
  Settings settings = configuredSettings();
  int stage = 0;
  for (std::string& link : settings.walkthroughs) {
    // The number is raised for links that are already set too, so a page's number matches the
    // link's position.
    const std::string page = numberedName("stage", ++stage) + ".html";
    if (link.empty()) link = fileUrl(dataFolder / "solutions" / page);
  }
  if (settings.levelServer.empty()) settings.levelServer = fileUrl(dataFolder / "server");
  return settings;
}

std::unique_ptr<Lockmere> newGame(Platform platform, SceneLibrary& scenes, Settings settings,
                                  Director::FaultReporter reportFault) {
  auto game =
      std::make_unique<Lockmere>(platform, scenes, std::move(settings), std::move(reportFault));
  // Village keeps the reference it is given. The game is on the heap, so returning the pointer
  // leaves that reference valid.
  game->addStage(1, std::make_unique<rooms::Manor>(*game));
  game->addStage(2, std::make_unique<eighteen::Village>(*game));
  game->addStage(3, std::make_unique<tarn::Tarn>(*game));
  game->addStage(4, std::make_unique<door::Tower>(*game));
  game->addStage(5, std::make_unique<ombrevale::Valley>(*game));
  return game;
}

}  // namespace lockmere
