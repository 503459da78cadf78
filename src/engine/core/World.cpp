/*
 * Runs the game frame by frame: Step moves the clock on, switches scenes, starts new components,
 * runs the hook lists with the phase signals between them, and frees what was doomed. A component
 * waits in `unstarted` until StartNewcomers has called OnStart, and Admit then offers it to the
 * three hook lists. Destruction is put off too: doomed objects and components gather in two lists,
 * which DestroyDoomed empties late in the frame or during a scene switch.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Blueprint.h"
#include "engine/core/EventBus.h"
#include "engine/core/Input.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

World::World() : stage(new Object("")) {
  stage->isStage = true;
  stage->active = true;
}

void World::Step() {
  Scheduler& scheduler = Scheduler::Instance();
  State<Time>().Advance(held);
  Input::Instance().BeginFrame();
  // Comes before StartNewcomers, so that the new scene's components can start and update in this
  // same frame. A request made while held waits until the hold ends.
  if (pendingScene && !held) SwitchScene();
  EventBus::DeliverHandedOver();
  StartNewcomers();

  On(Phase::Pointer).Emit();
  RunFixedSteps();
  StartNewcomers();
  updates.Run(held);
  scheduler.RunDue(false, held);
  StartNewcomers();
  if (!held) {
    On(Phase::Navigation).Emit();
    On(Phase::Tweens).Emit();
  }
  StartNewcomers();
  lateUpdates.Run(held);
  if (!held) On(Phase::Camera).Emit();
  On(Phase::Present).Emit();

  scheduler.RunDue(true, held);
  DestroyDoomed();
  scheduler.DropEnded();
}

void World::RunFixedSteps() {
  Time& time = State<Time>();
  const float frameDelta = time.delta;
  // With 0.05 s owed and a step of 0.02 s this runs twice and leaves about 0.01 s for a later
  // frame. A hook that sets `held` ends the loop early.
  while (!held && time.owedToFixedSteps >= time.fixedDelta) {
    time.owedToFixedSteps -= time.fixedDelta;
    // Hooks that read Time::Delta() must see the fixed step here; the frame's own value is put
    // back after the loop.
    time.delta = time.fixedDelta;
    fixedSteps.Run(false);
    On(Phase::Physics).Emit();
  }
  time.delta = frameDelta;
}

void World::Admit(Component& component) {
  if (!component.Has(Component::kStarted)) {
    unstarted.emplace_back(component);
    return;
  }
  for (HookList* list : {&fixedSteps, &updates, &lateUpdates}) list->Join(component);
}

void World::StartNewcomers() {
  // OnStart may create more components, so batches are taken until none is left.
  while (!unstarted.empty()) {
    std::vector<Ref<Component>> due = std::exchange(unstarted, {});
    std::erase(due, nullptr);
    std::ranges::stable_sort(due, {}, [](const Component* component) { return component->GetType().order; });
    for (Component* component : due) {
      if (!component->ActiveAndEnabled() || component->Has(Component::kStarted)) continue;
      // Set before Admit, which would otherwise queue the component again and keep this loop
      // going.
      component->Set(Component::kStarted, true);
      Guarded([&] { component->OnStart(); });
      Admit(*component);
    }
  }
}

void World::LoadScene(std::string name, std::function<void(bool)> done) {
  pendingScene = SceneRequest{std::move(name), std::move(done)};
}

void World::SwitchScene() {
  // Taken out first, so a LoadScene called from a hook during the switch stays pending for a later
  // frame.
  const SceneRequest request = *std::exchange(pendingScene, std::nullopt);
  std::unique_ptr<Object> scene;
  try {
    // Built before the old scene is touched, so a failure leaves that one whole.
    scene = Blueprint::BuildScene(request.name);
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  if (scene) {
    // Destroy hooks may leave new objects behind, and those belong to the old scene too.
    for (bool swept = false; !swept;) {
      for (Object* root : Roots()) {
        if (!root->kept) root->Destroy();
      }
      // Read before DestroyDoomed empties the list: the loop ends after a pass that finds no
      // doomed object.
      swept = doomedObjects.empty();
      DestroyDoomed();
    }
    sceneUnloaded.Emit();

    sceneName = request.name;
    for (Object* root : std::exchange(scene->children, {})) root->Link(*stage);
    stage->RefreshActivity();
    sceneLoaded.Emit(sceneName);
  }
  if (request.done) Guarded([&] { request.done(scene != nullptr); });
}

void World::DestroyDoomed() {
  std::vector<Ref<Object>> objects, reached;
  std::vector<Component*> components;
  const auto condemn = [&](Component& component) {
    if (component.Has(Component::kDestroyed)) return;
    component.Set(Component::kDestroyed, true);
    components.push_back(&component);
  };

  // All hooks run before anything is freed. They may doom more, also by moving it into a doomed tree, but save nothing:
  // what they move out of one goes with the rest.
  for (std::size_t told = 0;;) {
    for (const Ref<Object>& object : std::exchange(doomedObjects, {})) objects.push_back(object);
    for (Component* component : std::exchange(doomedComponents, {})) {
      if (component) condemn(*component);
    }
    for (const Object* doomed : objects) {
      if (!doomed) continue;
      doomed->Walk(Inactive::Include, [&](Object& object) {
        reached.emplace_back(object);
        for (const auto& component : object.components) condemn(*component);
      });
    }
    const std::size_t count = components.size();
    // `told` counts the components whose hooks have run. If the first pass condemns 3 and their
    // OnDestroy dooms 1 more, the next sees 4 against 3 and handles just that one; the pass after
    // finds 4 and 4 and ends.
    if (told == count) break;
    for (std::size_t i = told; i < count; ++i) components[i]->Reconcile();
    for (; told < count; ++told) {
      if (components[told]->Has(Component::kAwake)) Guarded([&] { components[told]->OnDestroy(); });
    }
  }
  if (objects.empty() && components.empty()) return;

  for (Component* component : components) component->Expire();
  Scheduler::Instance().DropEnded();
  for (Component* component : components) {
    auto& siblings = component->hostObject->components;
    const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
    // Held until the end of the iteration, so the destructor runs once the component has left its
    // object's list.
    const std::unique_ptr<Component> owned = std::move(*slot);
    siblings.erase(slot);
  }
  for (Object* object : reached) {
    // Each pass walks the doomed trees again, so an object can be listed several times; its Ref is
    // null once it is freed.
    if (!object) continue;
    object->Unlink();
    delete object;
  }
}

void World::DestroyEverything() {
  // Takes kept roots too, and repeats because OnDestroy may leave new roots behind.
  while (!Roots().empty()) {
    for (Object* root : Roots()) root->Destroy();
    DestroyDoomed();
  }
}

Object* World::FindByTag(std::string_view tag) const {
  Object* found = nullptr;
  stage->Walk(Inactive::Skip, [&](Object& object) {
    if (!found && object.Tag() == tag) found = &object;
  });
  return found;
}

int World::ObjectCount() const {
  // Starts at -1 because the walk counts the stage itself.
  int count = -1;
  stage->Walk(Inactive::Include, [&](Object&) { ++count; });
  return count;
}

void World::Broadcast(const std::function<void(Component&)>& notice) {
  std::vector<Component*> listeners = FindAll<Component>();
  std::ranges::stable_sort(listeners, {}, [](const Component* component) { return component->GetType().order; });
  for (Component* component : listeners) {
    if (component->Has(Component::kAwake)) Guarded([&] { notice(*component); });
  }
}

void World::SetFocused(bool now) {
  // A repeated call with the same state does nothing, so components hear of changes only.
  if (std::exchange(focused, now) == now) return;
  // Nothing stays held, and nothing that was pressed while no frames ran is played back.
  Input::Instance().Cancel();
  Broadcast([now](Component& component) { component.OnFocus(now); });
}

void World::SetPaused(bool now) {
  if (std::exchange(paused, now) != now) Broadcast([now](Component& component) { component.OnPause(now); });
}

void World::NotifyQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

}  // namespace engine
