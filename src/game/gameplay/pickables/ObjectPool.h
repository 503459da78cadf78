#pragma once

#include <deque>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "game/gameplay/Brimwork.h"

namespace Tolvane::Brimwork {

// Tells a pool that the scene holding its idle objects is going.
class PoolInformer final : public engine::Component {
 public:
  engine::Signal<> Destroyed;

 private:
  void OnDestroy() override { Destroyed.Emit(); }
};

// Recycles the copies of one template, oldest first.
class ObjectPoolBase : public engine::Asset {
 public:
  static void Describe(engine::Fields<ObjectPoolBase>& fields);

  int IdleCount() const { return static_cast<int>(_pooledObjectQueue.size()); }

  // One more than this may lie idle; further objects are destroyed when they come back.
  int MaxSize = 100;
  engine::Template Behaviour;

 protected:
  engine::Object& Take();
  void PutBack(engine::Object& object);

 private:
  void OnLoaded() override;
  void WatchScene();

  std::deque<engine::Ref<engine::Object>> _pooledObjectQueue;
  engine::Ref<PoolInformer> _poolInformer;
};

template <class T>
class ObjectPool : public ObjectPoolBase {
 public:
  // Active and without a parent.
  T& TakeFromPool() { return Take().template Require<T>(); }
  void PutBackToPool(T& component) { PutBack(component.GetObject()); }
};

}  // namespace Tolvane::Brimwork
