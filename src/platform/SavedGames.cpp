/*
 * Turns each status enum into the spelling of its enumerator. InternalError breaks out to the
 * final return, which also answers for a number outside the enum, so every call gives a text.
 */
#include "platform/SavedGames.h"

namespace platform {

std::string_view NameOf(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success:
      return "Success";
    case SignInStatus::Canceled:
      return "Canceled";
    case SignInStatus::InternalError:
      break;
  }
  return "InternalError";
}

std::string_view NameOf(SavedGameStatus status) {
  switch (status) {
    case SavedGameStatus::Success:
      return "Success";
    case SavedGameStatus::AuthenticationError:
      return "AuthenticationError";
    case SavedGameStatus::BadInputError:
      return "BadInputError";
    case SavedGameStatus::InternalError:
      break;
  }
  return "InternalError";
}

}  // namespace platform
