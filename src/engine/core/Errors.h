#pragma once

#include <stdexcept>

namespace engine {

// Raised out of a hook, routine, timer or handler, each of these is logged and ends only that call.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
  using Error::Error;
};

struct FormatError : Error {
  using Error::Error;
};

struct IndexError : Error {
  using Error::Error;
};

struct InvalidOperation : Error {
  using Error::Error;
};

struct KeyNotFound : Error {
  using Error::Error;
};

struct NullReference : Error {
  using Error::Error;
};

struct OverflowError : Error {
  using Error::Error;
};

// Authored content that cannot be loaded. The message names the file, the place and what was expected.
struct ContentError : Error {
  using Error::Error;
};

}  // namespace engine
