#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clip/definition.h"
#include "scene/prop_shelf.h"

struct lua_State;

namespace lockmere {

class DefinitionReader;

/// The scenes of the game, read from a folder of Lua files and SVG sheets. A scene is named by its
/// path without the extension ("rooms/levels7") and is read once. scenes/README.md is the guide to
/// the language. Every fault is a SceneError that names a file and a line.
class SceneLibrary {
 public:
  explicit SceneLibrary(std::filesystem::path folder);
  ~SceneLibrary();
  SceneLibrary(const SceneLibrary&) = delete;
  SceneLibrary& operator=(const SceneLibrary&) = delete;

  /// The clip that a scene file returns. It is shared while anything holds it, and read again
  /// once nothing does, so that a room that has been left takes no memory.
  std::shared_ptr<const ClipDefinition> clipClass(const std::string& scene);

  const std::filesystem::path& folder() const { return folder_; }

 private:
  friend class Module;  // It is one more scene, whose text and sheet do not come from the folder.

  using LuaFunction = int (SceneLibrary::*)();

  template <LuaFunction function>
  void expose(const char* name);
  void openLua();
  void pushScene(const std::string& scene);
  void runFile(const std::string& scene);
  std::string callingLine() const;
  std::vector<std::string> namesIn(const std::string& folder, const char* extension) const;
  std::string read(const std::string& file) const;

  // What the scene language is built on.
  int use();
  int scenesIn();
  int picture();
  int here();

  /// A scene file that is being run, with the props of the sheet beside it.
  struct OpenScene {
    std::string file;
    PropShelf shelf;
  };

  std::filesystem::path folder_;
  std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
  PropShelf kit_;
  std::vector<OpenScene> open_;
  std::map<std::string, int> results_;  ///< References into Lua's registry.
  std::unique_ptr<DefinitionReader> reader_;
  std::map<std::string, std::weak_ptr<const ClipDefinition>> classes_;  ///< While in use.
};

}  // namespace lockmere
