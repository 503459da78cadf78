/*
 * Hands the navigation a box under the object's id when enabled and withdraws it when disabled;
 * moving or turning the object in between leaves the box where it was.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/core/Fields.h"
#include "engine/navigation/Navigation.h"

namespace engine {

void NavObstacle::Describe(Fields<NavObstacle>& fields) { ENGINE_FIELDS(fields, size); }

ENGINE_REGISTER(NavObstacle);

void NavObstacle::OnEnable() {
  const Object& object = GetObject();
  Navigation::Instance().SetObstacle(object.Id(),
                                     Volume{Shape::Box, object.Position(), object.Rotation(), size / 2.0f});
}

void NavObstacle::OnDisable() { Navigation::Instance().SetObstacle(GetObject().Id(), std::nullopt); }

}  // namespace engine
