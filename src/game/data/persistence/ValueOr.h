#pragma once

namespace Tolvane {

// Looks a key up without giving it an entry.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto entry = map.find(key);
  return entry == map.end() ? fallback : entry->second;
}

}  // namespace Tolvane
