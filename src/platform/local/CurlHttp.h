#pragma once

#include <list>

#include "platform/Http.h"
#include "platform/local/Switchboard.h"

namespace platform::local {

class CurlHttp final : public Http {
 public:
  explicit CurlHttp(Switchboard& switchboard);
  ~CurlHttp() override;

  std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) override;
  // Moves every transfer on as far as it goes without waiting.
  void Pump();

 private:
  class Transfer;

  Switchboard& switchboard;
  void* multi = nullptr;  // Made by the first request: a game that contacts nobody does not pay for it.
  std::list<Transfer> transfers;
};

}  // namespace platform::local
