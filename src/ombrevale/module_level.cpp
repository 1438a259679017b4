/*
 * Gives a module's script its functions, in the tables "level" and "game", and ties them to the
 * room's clips, the agenda, the item bar, the puzzles and the game. All of them are defined before
 * the script runs, and the script then leaves callbacks behind for clicks, timers and solved
 * puzzles. Each of those callbacks ends by arming the listeners again, because a clip that one of
 * them names may only just have appeared. Listeners are therefore kept by path and looked up anew
 * each time.
 */
#include "ombrevale/module_level.h"

#include <algorithm>
#include <utility>

#include "mechanics/dials.h"
#include "mechanics/keypad.h"
#include "mechanics/level.h"
#include "mechanics/tile_swap.h"
#include "nature/random_number.h"

namespace lockmere::ombrevale {
namespace {

/// Whether a clip has a descendant at a dotted path on any of its frames.
bool everHas(const ClipDefinition& clip, std::string_view path) {
  // For "door.key", a child named "door" must itself have "key" on some frame. Without a dot,
  // substr(0, npos) is the whole path and the name alone decides.
  const std::size_t dot = path.find('.');
  return std::ranges::any_of(clip.layers, [&](const Layer& layer) {
    const auto* child = std::get_if<std::shared_ptr<const ClipDefinition>>(&layer.content);
    if (!child) return false;
    // An unnamed clip takes up no part of the path, so the same path is sought inside it.
    if ((*child)->name.empty()) return everHas(**child, path);
    return (*child)->name == path.substr(0, dot) &&
           (dot == std::string_view::npos || everHas(**child, path.substr(dot + 1)));
  });
}

// A negative time from the script counts as none.
Time duration(int milliseconds) {
  return std::max(milliseconds, 0) * 1ms;
}

}  // namespace

ModuleLevel::ModuleLevel(Lockmere& game, Clip& room, std::unique_ptr<Module> module,
                         Callback finish)
    : game_(game),
      room_(room),
      agenda_(game.host().agenda()),
      module_(std::move(module)),
      finish_(std::move(finish)),
      bar_(room["inventory"], {.slots = 6, .slotsPerPage = 6}) {
  game.host().useBar(bar_);
  // Nothing else shows the copies: mirrored clips follow their originals through this hook alone.
  agenda_.afterEvents([this] { copies_.show(); });
}

void ModuleLevel::define(const char* table, const char* name, auto function) {
  module_->define(table, name, [function](Arguments arguments) -> Module::Value {
    // A function that returns nothing still has to hand the script a value, so it gives an empty
    // one. The choice is made at compile time, as a void result could not be turned into a
    // Module::Value.
    if constexpr (std::is_void_v<decltype(function(arguments))>) {
      function(arguments);
      return {};
    } else {
      return function(arguments);
    }
  });
}

void ModuleLevel::start() {
  defineClips();
  defineTime();
  defineBar();
  definePuzzles();
  defineGame();
  module_->runScript();
  // What the script asks to listen to while it first runs is not inside a callback, so it is armed
  // here.
  settle();
}

void ModuleLevel::defineClips() {
  define("level", "show", [this](Arguments a) { clip(a).show(a.integer(2)); });
  define("level", "frame", [this](Arguments a) { return clip(a).frame(); });
  define("level", "length", [this](Arguments a) { return clip(a).length(); });
  define("level", "answer", [this](Arguments a) { return clip(a).definition().answer; });
  define("level", "set_visible", [this](Arguments a) { clip(a).setVisible(a.flag(2)); });
  define("level", "set_text", [this](Arguments a) { clip(a).setText(a.text(2)); });
  define("level", "on_press", [this](Arguments a) { listen(a, Pointer::press); });
  define("level", "on_click", [this](Arguments a) { listen(a, Pointer::click); });
  define("level", "open", [this](Arguments a) { return closeUp(clip(a)).open(); });
  define("level", "close", [this](Arguments a) { closeUp(clip(a)).close(); });
  define("level", "mirror", [this](Arguments a) { mirror(a, 2); });
}

void ModuleLevel::defineTime() {
  define("level", "after",
         [this](Arguments a) { agenda_.after(duration(a.integer(1)), callback(a, 2)); });
  define("level", "tween", [this](Arguments a) {
    const Motion to{a.field(2, "x"), a.field(2, "y"), a.field(2, "scale"), a.field(2, "alpha")};
    // A tween lasts one display frame at least, even when the script asks for 0 or less.
    agenda_.tween(clip(a), to, std::max(duration(a.integer(3)), displayFrame));
  });
}

void ModuleLevel::defineBar() {
  define("level", "place", [this](Arguments a) { bar_.place(a.integer(1)); });
  define("level", "consume", [this](Arguments a) { bar_.consume(a.integer(1)); });
  define("level", "holds", [this](Arguments a) { return bar_.holds(a.integer(1)); });
  define("level", "select", [this](Arguments a) { bar_.select(a.integer(1)); });
  define("level", "selected", [this](Arguments) { return bar_.selected(); });
  define("level", "deselect", [this](Arguments) { bar_.deselect(); });
}

void ModuleLevel::definePuzzles() {
  define("level", "dials", [this](Arguments a) {
    const Clip& lock = clip(a);
    // The answer sets the number of dials, one for each character: "4132" makes four. The length
    // of "s1" is taken for the whole lock.
    const auto count = static_cast<int>(lock.definition().answer.size());
    if (count == 0) lock.fail("has no answer");
    if (a.has(3)) mirror(a, 3);
    Dials(lock, {"s", count, lock["s1"].length(), "turnDial"})
        .arm([solved = callback(a, 2)](const Dials& dials) {
          if (!dials.isSolved()) return;
          // Disarmed before solved() runs, so the script's function finds the lock already out of
          // play.
          dials.disarm();
          solved();
        });
  });
  define("level", "tiles", [this](Arguments a) {
    Clip& board = clip(a);
    // The nine numbers 1 to 9 in random order are the starting arrangement. The board holds the
    // puzzle, and the handler below refers to it there, so it must stay attached while the handler
    // can run.
    auto& tiles = board.attach<TileSwap>(
        board, "s", Pointer::press, randomNumber::generateRandom(1, 9, game_.platform().chance));
    if (a.has(3)) mirror(a, 3);
    tiles.arm("swapTiles", [&tiles, solved = callback(a, 2)] {
      if (!tiles.isSolved()) return;
      tiles.disarm();
      solved();
    });
  });
  define("level", "keypad", [this](Arguments a) {
    Clip& pad = clip(a);
    // The length of the answer is both the most digits that can be typed and the count given to
    // matches().
    const std::size_t digits = pad.definition().answer.size();
    // Runs at each change of the typed digits, and does nothing until they match. The keypad is
    // then accepted and its digits disarmed before the script hears of it.
    const auto compare = [&pad, digits, solved = callback(a, 2)](Keypad& keypad) {
      if (!keypad.matches(pad, digits)) return;
      keypad.accept();
      keypad.disarmDigits(pad);
      solved();
    };
    const Keypad::Form form{.keyPrefix = "n",
                            .clearKey = "clear",
                            .digitHandler = "typeDigit",
                            .clearHandler = "clearDigits",
                            .mostDigits = static_cast<int>(digits),
                            .onDigitKey = [this] { game_.sound().playsound("Numberset"); },
                            .onChange = compare};
    pad.attach<Keypad>(pad["display"], form).arm(pad);
  });
}

void ModuleLevel::defineGame() {
  define("game", "get", [this](Arguments a) {
    const std::optional<Flags::Value> member = game_.member(a.text(1));
    // A misspelt name stops the script with an error instead of reading as an empty value.
    if (!member) throw SceneError("the game has no member '" + a.text(1) + "'");
    return std::visit([](auto value) { return Module::Value(value); }, *member);
  });
  define("game", "set", [this](Arguments a) { game_.flags().set(a.text(1), a.flag(2)); });
  define("game", "set_count",
         [this](Arguments a) { game_.flags().setCount(a.text(1), a.integer(2)); });
  define("game", "playsound", [this](Arguments a) { game_.sound().playsound(a.text(1)); });
  define("game", "removefun5", [this](Arguments) {
    // finish_ is emptied before the call, so a second removefun5, even one made while the first is
    // still running, does nothing.
    if (const Callback finish = std::exchange(finish_, nullptr)) finish();
  });
}

// A new panel object is made for each open or close, so the two share only what is passed here:
// the clip, the stop, the flag and the agenda.
CloseUpPanel ModuleLevel::closeUp(Clip& panel) const {
  return {panel, {.travel = 300ms}, room_["panel_stop"], game_.flags(), "panelvar1", agenda_};
}

/// Whatever the script does may bring clips that it has asked to listen to.
Callback ModuleLevel::callback(Arguments arguments, int index) {
  return [this, function = arguments.callback(index)] {
    function();
    settle();
  };
}

void ModuleLevel::settle() {
  wireListeners();
}

Clip& ModuleLevel::clip(Arguments arguments) const {
  const std::string path = arguments.text(1);
  // The path is looked up on the frame shown now. A clip that may come later has to go through
  // everPresent instead.
  Clip& found = room_[path];
  await(path);
  return found;
}

void ModuleLevel::await(std::string_view path) const {
  if (Clip* holder = holderOf(room_, path)) holder->setAwaited(true);
}

std::string ModuleLevel::everPresent(Arguments arguments, int index) const {
  std::string path = arguments.text(index);
  // The definition is searched, not the clips shown now, so a script may name a clip that appears
  // only on a later frame, while a path found on no frame fails at once.
  if (!everHas(room_.definition(), path)) room_.fail("never has '" + path + "'");
  await(path);
  return path;
}

void ModuleLevel::listen(Arguments arguments, Pointer event) {
  const std::string path = everPresent(arguments, 1);
  // This goes through callback(), so the listeners are armed again after each press or click too.
  const auto run = [function = callback(arguments, 2)](Clip&) { function(); };
  // The list only grows, so its size gives each handler a name of its own: "listener0", then
  // "listener1".
  listeners_.push_back({path, event, {"listener" + std::to_string(listeners_.size()), run}});
}

void ModuleLevel::mirror(Arguments arguments, int index) {
  copies_.addParts({room_, everPresent(arguments, 1)}, {room_, everPresent(arguments, index)});
}

void ModuleLevel::wireListeners() {
  // The whole list is gone through each time, with those armed before. A clip that is absent now
  // is passed over, and its listener waits in the list for the next settle().
  for (const auto& [path, event, handler] : listeners_) {
    if (Clip* present = room_.find(path)) present->arm(event, handler);
  }
}

}  // namespace lockmere::ombrevale
