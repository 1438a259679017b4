#pragma once

#include <memory>

namespace lockmere {

template <auto destroy>
struct DestroyWith {
  void operator()(auto* object) const { destroy(object); }
};

/// Owns an object of a C library, and hands it to that library's own function in the end.
template <typename T, auto destroy>
using Owned = std::unique_ptr<T, DestroyWith<destroy>>;

}  // namespace lockmere
