#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/HookList.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {

// Where the engine's modules do their work in a frame, in this order.
enum class Phase {
  Pointer,     // the interface hears the pointer; also while held
  Physics,     // after the components' fixed step, as often as that is due
  Navigation,  // after the components' update, routines and timers
  Tweens,
  Camera,   // after the components' late update
  Present,  // sound; also while held
};

// All objects, and the frame that moves them.
class World {
 public:
  static World& Instance() { return State<World>(); }

  World();

  // Runs one frame of as much time as the clock has moved on.
  void Step();
  // A module joins the frame on first use: World::Instance().On(Phase::Tweens).Add(*this, &Tweens::Step).
  Signal<>& On(Phase phase) { return phases[static_cast<int>(phase)]; }

  // While held, the game stands still behind something that covers it: see Component::RunsWhileHeld.
  bool Held() const { return held; }
  void SetHeld(bool hold) { held = hold; }

  // Replaces the scene with content/scenes/<name>.json before the next frame, and calls `done` once its objects have
  // woken. A scene that cannot be loaded is logged and leaves the old one in place. Of two requests in one frame the
  // later wins.
  void LoadScene(std::string name, std::function<void(bool loaded)> done = nullptr);
  const std::string& SceneName() const { return sceneName; }
  bool IsLoadingScene() const { return pendingScene.has_value(); }
  // The old scene is destroyed and the new one not yet awake.
  Signal<> sceneUnloaded;
  // The new scene has woken and not yet started.
  Signal<const std::string&> sceneLoaded;

  const std::vector<Object*>& Roots() const { return stage->Children(); }
  // Takes the paths of Object::Find.
  Object* Find(std::string_view path) const { return stage->Find(path); }
  // The first active object with that tag.
  Object* FindByTag(std::string_view tag) const;
  // These search every object: keep them out of per-frame code.
  template <class T>
  T* FindFirst(Inactive inactive = Inactive::Skip) const {
    return stage->GetInChildren<T>(inactive);
  }
  template <class T>
  std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
    return stage->GetAllInChildren<T>(inactive);
  }
  int ObjectCount() const;

  // What the application hears of the device. It runs no frames while unfocused or paused.
  bool Focused() const { return focused; }
  bool Paused() const { return paused; }
  void SetFocused(bool now);
  void SetPaused(bool now);
  void NotifyQuit();

  // The game asks to be closed.
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

 private:
  friend class Component;
  friend class Engine;
  friend class Object;

  struct SceneRequest {
    std::string name;
    std::function<void(bool)> done;
  };

  Object& Stage() { return *stage; }
  void Admit(Component& component);
  void StartNewcomers();
  void RunFixedSteps();
  void SwitchScene();
  void Broadcast(const std::function<void(Component&)>& notice);

  void DestroyDoomed();
  void DestroyEverything();

  std::unique_ptr<Object> stage;
  std::array<Signal<>, static_cast<int>(Phase::Present) + 1> phases;
  HookList fixedSteps{HookList::Hook::FixedStep};
  HookList updates{HookList::Hook::Update};
  HookList lateUpdates{HookList::Hook::LateUpdate};
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;

  std::string sceneName;
  std::optional<SceneRequest> pendingScene;
  bool held = false;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
};

}  // namespace engine
