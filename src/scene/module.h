#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "scene/scene_library.h"

namespace lockmere {

/// A level in one Lua text, with its own scene, art and script. It runs in a Lua of its own, which
/// has the kit but no files, and can do to the game only what is given to it by `define`.
/// Every fault is a SceneError.
class Module {
 public:
  using Value = std::variant<std::monostate, bool, int, std::string, std::vector<int>>;

  /// What the script has passed to a function, counted from 1.
  class Arguments {
   public:
    explicit Arguments(lua_State* lua) : lua_(lua) {}

    std::string text(int index) const;
    int integer(int index) const;
    bool flag(int index) const;
    /// Whether the script has passed anything there.
    bool has(int index) const;
    /// A number in a table, if the table has it.
    std::optional<double> field(int index, const char* key) const;
    /// A function of the script. It may be called for as long as the module lives.
    std::function<void()> callback(int index) const;

   private:
    lua_State* lua_;
  };
  using Function = std::function<Value(const Arguments&)>;

  /// Reads the module's art and builds its scene. `file` names it in errors.
  Module(const std::filesystem::path& sceneFolder, const std::string& file,
         const std::string& code);

  const std::shared_ptr<const ClipDefinition>& scene() const { return scene_; }
  /// Gives the script the function `table`.`name`; the table is `level` or `game`.
  void define(const char* table, const char* name, Function function);
  void runScript();

 private:
  void pushPart(const char* part, int type);

  std::string file_;
  SceneLibrary library_;
  lua_State* lua_;
  int parts_ = 0;  ///< The table that the module returns, in Lua's registry.
  std::shared_ptr<const ClipDefinition> scene_;
  std::vector<std::unique_ptr<Function>> functions_;
};

}  // namespace lockmere
