#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mechanics/close_up.h"
#include "mechanics/copies.h"
#include "scene/module.h"
#include "shell/lockmere.h"

namespace lockmere::ombrevale {

/// One visit to a module's room: all that its script can do, as modules/README.md describes it.
class ModuleLevel {
 public:
  /// `finish` ends the level, and is called once at most.
  ModuleLevel(Lockmere& game, Clip& room, std::unique_ptr<Module> module, Callback finish);

  void start();

 private:
  using Arguments = const Module::Arguments&;

  /// A handler that the script wants on a clip, on whichever frames that clip is there.
  struct Listener {
    std::string path;
    Pointer event;
    Handler handler;
  };

  void defineClips();
  void defineTime();
  void defineBar();
  void definePuzzles();
  void defineGame();
  void define(const char* table, const char* name, auto function);

  /// A clip of the room. What holds it, the level may soon show, and so it is awaited.
  Clip& clip(Arguments arguments) const;
  void await(std::string_view path) const;
  CloseUpPanel closeUp(Clip& panel) const;
  Callback callback(Arguments arguments, int index);
  /// What the script has done may have brought clips that it listens to.
  void settle();
  /// The path of a clip that the room has on some frame, which is awaited.
  std::string everPresent(Arguments arguments, int index) const;
  void listen(Arguments arguments, Pointer event);
  void wireListeners();
  /// Has the clip named by argument `index` copy the one named by the first.
  void mirror(Arguments arguments, int index);

  Lockmere& game_;
  Clip& room_;
  Agenda& agenda_;
  std::unique_ptr<Module> module_;
  Callback finish_;
  ItemBar bar_;
  std::vector<Listener> listeners_;
  Copies copies_;
};

}  // namespace lockmere::ombrevale
