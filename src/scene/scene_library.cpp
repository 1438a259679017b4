/*
 * Runs scene files in one shared Lua state and turns what they return into clip definitions.
 * clipClass runs a file through runFile and passes the result to the DefinitionReader; while it
 * runs, the file can call back into use, scenesIn, picture and here. open_ is the stack of files
 * being run, and its last entry tells picture which props to draw with and callingLine whose line
 * to report. The constructor loads the kit's sheets and language before the first scene.
 */
#include "scene/scene_library.h"

#include <lua.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "scene/definition_reader.h"

namespace lockmere {

SceneLibrary::SceneLibrary(std::filesystem::path folder)
    : folder_(std::move(folder)),
      lua_(luaL_newstate(), lua_close),
      reader_(std::make_unique<DefinitionReader>(lua_.get())) {
  for (const std::string& sheet : namesIn("art", ".svg")) {
    kit_.addSheet(read(sheet + ".svg"), sheet + ".svg");
  }
  openLua();
  pushScene("kit/language");
  lua_pop(lua_.get(), 1);
}

// Defined where DefinitionReader is complete, as unique_ptr cannot delete an incomplete type.
SceneLibrary::~SceneLibrary() = default;

std::shared_ptr<const ClipDefinition> SceneLibrary::clipClass(const std::string& scene) {
  if (auto kept = classes_[scene].lock()) return kept;
  // Lua keeps only what other scenes `use`; a room's own description goes once it has been read.
  lua_State* lua = lua_.get();
  lua_settop(lua, 0);
  if (results_.contains(scene)) {
    pushScene(scene);
  } else {
    runFile(scene);
  }
  auto definition = reader_->readClip(scene + ".lua");
  lua_settop(lua, 0);
  classes_[scene] = definition;
  return definition;
}

/// Lua is built as C++ here, so its errors unwind the stack and no destructor is skipped.
template <SceneLibrary::LuaFunction function>
void SceneLibrary::expose(const char* name) {
  // The member function is a template argument and the library an upvalue, so the lambda captures
  // nothing and can convert to a lua_CFunction.
  const lua_CFunction call = [](lua_State* lua) {
    auto* library = static_cast<SceneLibrary*>(lua_touserdata(lua, lua_upvalueindex(1)));
    try {
      return (library->*function)();
    } catch (const SceneError& error) {
      lua_pushstring(lua, error.what());
    }
    return lua_error(lua);
  };
  lua_pushlightuserdata(lua_.get(), this);
  lua_pushcclosure(lua_.get(), call, 1);
  lua_setglobal(lua_.get(), name);
}

void SceneLibrary::openLua() {
  lua_State* lua = lua_.get();
  const std::array<luaL_Reg, 4> libraries{{{LUA_GNAME, luaopen_base},
                                           {LUA_TABLIBNAME, luaopen_table},
                                           {LUA_STRLIBNAME, luaopen_string},
                                           {LUA_MATHLIBNAME, luaopen_math}}};
  for (const luaL_Reg& library : libraries) {
    luaL_requiref(lua, library.name, library.func, 1);
    lua_pop(lua, 1);
  }
  // No io, os or package library is opened, and without these loaders a scene can bring in another
  // file only by `use`.
  for (const char* loader : {"dofile", "loadfile", "load"}) {
    lua_pushnil(lua);
    lua_setglobal(lua, loader);
  }
  expose<&SceneLibrary::use>("use");
  expose<&SceneLibrary::scenesIn>("scenes_in");
  expose<&SceneLibrary::picture>("picture");
  expose<&SceneLibrary::here>("here");
}

void SceneLibrary::pushScene(const std::string& scene) {
  if (!results_.contains(scene)) {
    runFile(scene);
    // Recorded only after a run without errors, so a scene that failed is run again at the next
    // request.
    results_[scene] = luaL_ref(lua_.get(), LUA_REGISTRYINDEX);
  }
  lua_rawgeti(lua_.get(), LUA_REGISTRYINDEX, results_[scene]);
}

void SceneLibrary::runFile(const std::string& scene) {
  lua_State* lua = lua_.get();
  const std::string file = scene + ".lua";
  const std::string code = read(file);
  PropShelf shelf(&kit_);
  if (const std::string sheet = scene + ".svg"; std::filesystem::exists(folder_ / sheet)) {
    shelf.addSheet(read(sheet), sheet);
  }

  // Lua takes a name that begins with '@' as a file name and starts its messages with it and the
  // line. callingLine compares the same name.
  open_.push_back({'@' + file, std::move(shelf)});
  int status = luaL_loadbufferx(lua, code.data(), code.size(), open_.back().file.c_str(), "t");
  if (status == LUA_OK) status = lua_pcall(lua, 0, 1, 0);
  open_.pop_back();
  if (status != LUA_OK) throw SceneError(luaL_tolstring(lua, -1, nullptr));
}

/// The line of the open scene itself, however many prefabs lie between it and here.
std::string SceneLibrary::callingLine() const {
  const std::string& file = open_.back().file;
  lua_Debug frame{};
  // Starts at the running function and goes outwards. If a room calls a prefab that calls picture,
  // the frames are picture, the prefab and the room, and the room's line is given.
  for (int level = 0; lua_getstack(lua_.get(), level, &frame) != 0; ++level) {
    lua_getinfo(lua_.get(), "Sl", &frame);
    if (frame.source == file) return file.substr(1) + ':' + std::to_string(frame.currentline);
  }
  return file.substr(1) + ":1";  // The scene has ended in a tail call.
}

std::vector<std::string> SceneLibrary::namesIn(const std::string& folder,
                                               const char* extension) const {
  std::error_code error;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / folder, error)) {
    if (entry.path().extension() == extension) {
      names.push_back(folder + '/' + entry.path().stem().string());
    }
  }
  if (error) throw SceneError((folder_ / folder).string() + ": " + error.message());
  // Directory order is unspecified; sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

std::string SceneLibrary::read(const std::string& file) const {
  const std::ifstream stream(folder_ / file);
  if (!stream) throw SceneError(file + ": there is no such scene");
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

int SceneLibrary::use() {
  pushScene(luaL_checkstring(lua_.get(), 1));
  return 1;
}

int SceneLibrary::scenesIn() {
  lua_State* lua = lua_.get();
  const std::vector<std::string> names = namesIn(luaL_checkstring(lua, 1), ".lua");
  lua_newtable(lua);
  lua_Integer index = 0;
  for (const std::string& name : names) {
    lua_pushstring(lua, name.c_str());
    lua_rawseti(lua, -2, ++index);
  }
  return 1;
}

int SceneLibrary::picture() {
  // A prefab draws with the shelf of the scene that is running it, not that of its own file, whose
  // entry was popped when its run ended.
  reader_->pushPicture(open_.back().shelf.picture(luaL_checkstring(lua_.get(), 1), callingLine()));
  return 1;
}

int SceneLibrary::here() {
  lua_pushstring(lua_.get(), callingLine().c_str());
  return 1;
}

}  // namespace lockmere
