/*
 * Hides and queues objects that come back, and hands them out again before it copies the template
 * anew. The queue belongs to one scene: an informer object placed there empties it when destroyed.
 */
#include "game/gameplay/pickables/ObjectPool.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"

namespace Tolvane::Brimwork {

void ObjectPoolBase::Describe(engine::Fields<ObjectPoolBase>& fields) { ENGINE_FIELDS(fields, MaxSize, Behaviour); }

void ObjectPoolBase::OnLoaded() {
  if (!Behaviour) throw engine::ArgumentError("a pool needs a Behaviour to make copies of");
}

engine::Object& ObjectPoolBase::Take() {
  WatchScene();
  while (!_pooledObjectQueue.empty()) {
    engine::Object* idle = _pooledObjectQueue.front();
    _pooledObjectQueue.pop_front();
    // An idle object may have been destroyed meanwhile; its entry then reads as null and is
    // dropped.
    if (!idle) continue;
    idle->SetActive(true);
    return *idle;
  }
  return Behaviour.Instantiate();
}

void ObjectPoolBase::PutBack(engine::Object& object) {
  object.SetActive(false);
  // Left under its last holder, it would be hidden or destroyed with it.
  object.SetParent(nullptr);
  if (IdleCount() > MaxSize) return object.Destroy();
  _pooledObjectQueue.emplace_back(object);
}

void ObjectPoolBase::WatchScene() {
  // A destroyed informer reads as null, so the next Take creates one in the new scene.
  if (_poolInformer) return;
  _poolInformer = engine::Object::Create("PoolInformer").Add<PoolInformer>();
  _poolInformer->Destroyed.Add(*this, [this] { _pooledObjectQueue.clear(); });
}

}  // namespace Tolvane::Brimwork
