/*
 * Reads the fields that typeInfo declares into the most derived object.
 */
#include "engine/core/Asset.h"

#include "engine/core/FieldTable.h"

namespace engine {

void Asset::Read(const Reader& from) { typeInfo->fields().Read(from, dynamic_cast<void*>(this), {"name", "class"}); }

}  // namespace engine
