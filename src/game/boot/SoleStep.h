#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace Tolvane {

// Registers the one step of its kind. The registration ends with that step, and a refused second one leaves it alone.
template <class Step>
class SoleStep {
 public:
  static engine::Ref<Step> Instance() { return engine::State<SoleStep>().step; }

  static void Register(Step& newcomer) {
    if (Instance()) {
      newcomer.GetObject().Destroy();
      throw engine::InvalidOperation("Instance of " + newcomer.GetType().name + " already exists, removing " +
                                     newcomer.ToString());
    }
    engine::State<SoleStep>().step = newcomer;
  }

 private:
  engine::Ref<Step> step;
};

}  // namespace Tolvane
