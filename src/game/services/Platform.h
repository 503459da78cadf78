#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "platform/Services.h"

namespace Tolvane {

// The phone and its services.
inline platform::Services& Platform() { return engine::Service<platform::Services>(); }

// Wraps a callback that is handed to a service. It does nothing once its owner is gone, and what it throws is logged
// and ends only that call.
template <class Call>
auto Answer(const engine::Tracked& owner, Call call) {
  return [life = owner.Life(), call = std::move(call)](const auto&... values) {
    if (life.Alive()) engine::Guarded([&] { call(values...); });
  };
}

}  // namespace Tolvane
