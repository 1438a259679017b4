/*
 * Runs one Lua text as a scene and links its script to C++ functions. The constructor runs the
 * text, keeps the table it returns, and takes the art and the scene from it; define then adds
 * functions, and runScript runs the script. A call from the script goes through callFromScript,
 * which hands over the Arguments and pushes the result with Pusher. C++ exceptions become Lua
 * errors there, and Lua errors become SceneErrors in call.
 */
#include "scene/module.h"

#include <lua.hpp>

#include "scene/definition_reader.h"

namespace lockmere {
namespace {

/// Calls the function on top of the stack, which its results replace.
void call(lua_State* lua, int results) {
  if (lua_pcall(lua, 0, results, 0) == LUA_OK) return;
  // Copied before the pop, after which Lua may free the string.
  const std::string fault = lua_isstring(lua, -1) != 0 ? lua_tostring(lua, -1) : "a script failed";
  lua_pop(lua, 1);
  throw SceneError(fault);
}

struct Pusher {
  lua_State* lua;

  void operator()(std::monostate) const { lua_pushnil(lua); }
  void operator()(bool flag) const { lua_pushboolean(lua, flag ? 1 : 0); }
  void operator()(int number) const { lua_pushinteger(lua, number); }
  void operator()(const std::string& text) const { lua_pushstring(lua, text.c_str()); }
  void operator()(const std::vector<int>& list) const {
    lua_newtable(lua);
    lua_Integer index = 0;
    for (const int number : list) {
      lua_pushinteger(lua, number);
      lua_rawseti(lua, -2, ++index);
    }
  }
};

int callFromScript(lua_State* lua) {
  const auto& function = *static_cast<Module::Function*>(lua_touserdata(lua, lua_upvalueindex(1)));
  try {
    std::visit(Pusher{lua}, function(Module::Arguments(lua)));
    return 1;
  } catch (const std::exception& error) {
    lua_pushstring(lua, error.what());
  }
  return lua_error(lua);
}

}  // namespace

std::string Module::Arguments::text(int index) const {
  return luaL_checkstring(lua_, index);
}

int Module::Arguments::integer(int index) const {
  return static_cast<int>(luaL_checkinteger(lua_, index));
}

bool Module::Arguments::flag(int index) const {
  return lua_toboolean(lua_, index) != 0;
}

bool Module::Arguments::has(int index) const {
  return !lua_isnoneornil(lua_, index);
}

std::optional<double> Module::Arguments::field(int index, const char* key) const {
  luaL_checktype(lua_, index, LUA_TTABLE);
  std::optional<double> number;
  if (lua_getfield(lua_, index, key) == LUA_TNUMBER) number = lua_tonumber(lua_, -1);
  lua_pop(lua_, 1);
  return number;
}

std::function<void()> Module::Arguments::callback(int index) const {
  luaL_checktype(lua_, index, LUA_TFUNCTION);
  lua_pushvalue(lua_, index);
  // luaL_ref runs once, as the lambda is made, and pops the copy pushed above. Copies of the
  // callback share that reference.
  return [lua = lua_, function = luaL_ref(lua_, LUA_REGISTRYINDEX)] {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, function);
    call(lua, 0);
  };
}

Module::Module(const std::filesystem::path& sceneFolder, const std::string& file,
               const std::string& code)
    : file_(file), library_(sceneFolder), lua_(library_.lua_.get()) {
  library_.pushScene("kit/modules");
  // This entry stays open for the module's life, because the script may call picture and here long
  // after the constructor.
  library_.open_.push_back({'@' + file, PropShelf(&library_.kit_)});
  SceneLibrary::OpenScene& self = library_.open_.back();

  if (luaL_loadbufferx(lua_, code.data(), code.size(), self.file.c_str(), "t") != LUA_OK) {
    throw SceneError(lua_tostring(lua_, -1));
  }
  call(lua_, 1);
  if (!lua_istable(lua_, -1)) throw SceneError(file + ": a module must return a table");
  parts_ = luaL_ref(lua_, LUA_REGISTRYINDEX);

  // The art goes on the shelf before the scene function runs and draws with it. The wrapper sets
  // the props at the depth that addSheet expects and adds no line break, so lines count from the
  // start of the art.
  pushPart("art", LUA_TSTRING);
  self.shelf.addSheet("<svg><defs>" + std::string(lua_tostring(lua_, -1)) + "</defs></svg>",
                      file + " (art)");
  pushPart("scene", LUA_TFUNCTION);
  call(lua_, 1);
  scene_ = library_.reader_->readClip(file);
  lua_settop(lua_, 0);
}

void Module::define(const char* table, const char* name, Function function) {
  lua_getglobal(lua_, table);
  // Lua holds a bare pointer, so each function has its own allocation, which stays put as the
  // vector grows.
  lua_pushlightuserdata(
      lua_, functions_.emplace_back(std::make_unique<Function>(std::move(function))).get());
  lua_pushcclosure(lua_, callFromScript, 1);
  lua_setfield(lua_, -2, name);
  lua_pop(lua_, 1);
}

void Module::runScript() {
  pushPart("script", LUA_TFUNCTION);
  call(lua_, 0);
}

void Module::pushPart(const char* part, int type) {
  lua_rawgeti(lua_, LUA_REGISTRYINDEX, parts_);
  lua_pushstring(lua_, part);
  // A raw read runs no metamethod of the script outside a protected call.
  if (lua_rawget(lua_, -2) != type) {
    throw SceneError(file_ + ": '" + part + "' must be a " + lua_typename(lua_, type));
  }
  lua_remove(lua_, -2);
}

}  // namespace lockmere
