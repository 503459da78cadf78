#include "engine/core/Blueprint.h"
#include "engine/core/Content.h"
#include "engine/core/Object.h"
#include "fuzz/Fuzzing.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStage.h"

using namespace Quenby::TUTORIAL_SYSTEM;

namespace {

// The store's scene with the lessons in the place of its own, for their stages name the scene's objects from its root.
engine::Json SceneWith(const engine::Json& lessons) {
  const engine::Json* with = lessons.IsObject() ? lessons.Find("with") : nullptr;
  const engine::Json* key = with && with->IsObject() ? with->Find("saveKey") : nullptr;
  const std::string store = key && key->IsString() && key->AsString() == "Store1" ? "1" : "0";
  engine::Json objects = engine::Content::Instance().Document("scenes/Store" + store + ".json").At("objects");
  for (engine::Json& object : objects.Items()) {
    const engine::Json* address = object.Find("template");
    if (address && address->IsString() && address->AsString() == "tutorial/store" + store) object = lessons;
  }
  engine::Json scene = engine::Json::Object({{"name", "Store"}});
  scene.Set("children", std::move(objects));
  return scene;
}

}  // namespace

// A store's lessons as its template lists them, read as the store's scene reads them.
void Try(const std::string& input) {
  std::unique_ptr<engine::Object> store;
  if (!Accepts([&] {
        const engine::Json scene = SceneWith(AuthoredJson(engine::Json::Parse(input)));
        store = engine::Blueprint::Build(engine::Reader(scene, engine::Reader::Source{"fuzzed"}));
      })) {
    return;
  }
  for (const Tutorial* lesson : store->GetAllInChildren<Tutorial>(engine::Inactive::Include)) {
    for (const auto& stage : lesson->Stages) Require(stage.Get() != nullptr, "each listed stage is one");
  }
}
